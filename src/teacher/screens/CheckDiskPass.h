#pragma once

#include "teacher/CheckDiskPassModel.h"
#include "teacher/screens/TeacherPage.h"

namespace quorvane {

// The gateway of Teacher Options: a screen with nothing of its own. 250 ms after it shows it checks the
// Teacher Options Records file and sends the teacher on (FriendorFoe, OTMainMenu or IntroMakePasswd),
// or back to the welcome screen when the file cannot be used.
class CheckDiskPass : public TeacherPage {
    Q_OBJECT

public:
    explicit CheckDiskPass(TeacherFrame& frame);

    bool menuEnabled() const override { return false; }
    bool controlBox() const override { return false; }
    TeacherStep shown() override;
    TeacherStep windowClosed() override { return goTo(TeacherScreen::Close); }

private:
    CheckDiskPassModel model_;
};

}  // namespace quorvane
