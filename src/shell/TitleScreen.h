#pragma once

#include "shell/PictureScreen.h"
#include "ui/Program.h"

namespace quorvane {

// The title screen of a program (EGtitle, LQtitle, ZOtitle, TRtitle), shown when the program is
// chosen in the Programs menu: the program's picture and the hint to use its menu. The main window
// closes it when another screen becomes active.
class TitleScreen : public PictureScreen {
    Q_OBJECT

public:
    // program is one of the four student programs.
    TitleScreen(Program program, const SessionSettings& settings, QWidget* parent = nullptr);

    Program program() const { return program_; }

    // The screen's object name for a program: "EGtitle", "LQtitle", "ZOtitle" or "TRtitle".
    static QString screenName(Program program);
    // Its caption, the program's name.
    static QString caption(Program program);
    // The hint line before it is broken into two lines.
    static QString hintText(Program program);

private:
    Program program_;
};

}  // namespace quorvane
