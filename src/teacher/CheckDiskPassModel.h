#pragma once

#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// The gateway of Teacher Options (CheckDiskPass): a screen with nothing of its own that checks the
// Teacher Options Records file and then, 250 ms after it opened, sends the teacher on: to FriendorFoe
// when the file has a password, to OTMainMenu when it has none and is read-only, otherwise to
// IntroMakePasswd to choose one. Any screen whose access was refused comes back here.
class CheckDiskPassModel {
public:
    static constexpr int kActDelayMs = 250;

    explicit CheckDiskPassModel(TeacherContext& context) : context_(context) {}

    // The check: the file must exist (else its message and the welcome screen); a read-only file is
    // announced in an OK box and flagged in the session (the menu then offers its see-only items); its
    // passwords must be readable (else the welcome screen).
    TeacherStep run();

private:
    TeacherContext& context_;
};

}  // namespace quorvane
