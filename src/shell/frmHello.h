#pragma once

#include "shell/PictureScreen.h"

namespace quorvane {

// The welcome screen: the suite's title picture and where to begin. The main window opens it at
// start and closes it as soon as another screen becomes active.
class frmHello : public PictureScreen {
    Q_OBJECT

public:
    explicit frmHello(const SessionSettings& settings, QWidget* parent = nullptr);

    static QString hintText();
};

}  // namespace quorvane
