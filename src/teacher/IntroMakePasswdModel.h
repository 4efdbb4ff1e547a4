#pragma once

#include "teacher/TeacherScreen.h"

namespace quorvane {

// IntroMakePasswd: what the password of a file is for, before it is chosen (password_texts::
// kAccessAllowedOnly, kNotChosenYet, kWhenYouChoose); Continue goes on to ChoosePasswd.
struct IntroMakePasswdModel {
    static TeacherStep continueOn() { return goTo(TeacherScreen::ChoosePasswd); }
};

}  // namespace quorvane
