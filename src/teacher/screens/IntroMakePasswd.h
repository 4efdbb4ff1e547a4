#pragma once

#include "teacher/screens/TeacherPage.h"

namespace quorvane {

// IntroMakePasswd: what the password of a new file is for, before it is chosen; Continue goes on to
// ChoosePasswd. Closing it leaves Teacher Options.
class IntroMakePasswd : public TeacherPage {
    Q_OBJECT

public:
    explicit IntroMakePasswd(TeacherFrame& frame);

    bool menuEnabled() const override { return false; }
    TeacherStep windowClosed() override { return goTo(TeacherScreen::Close); }
};

}  // namespace quorvane
