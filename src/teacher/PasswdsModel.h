#pragma once

#include <string>

#include "records/PasswordRules.h"
#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// Passwds ("Password Change Options"): four options for the two passwords of the Teacher Options file.
// The options are set from the passwords as they are on disk each time the screen opens and after each
// change.
class PasswdsModel {
public:
    enum class Option { None, SetPassword, MakePasswordBlank, SetMaster, MakeMasterBlank };

    // masterNowBlank: opened right after the master password was made blank (its notice shows).
    PasswdsModel(TeacherContext& context, bool masterNowBlank = false)
        : context_(context), masterNoticeShown_(masterNowBlank) {}

    // Reads the passwords and sets the options; the welcome screen when they cannot be read.
    TeacherStep open();

    std::string caption(Option option) const;
    bool enabled(Option option) const;
    Option chosen() const { return chosen_; }
    bool okEnabled() const { return chosen_ != Option::None && !context_.records.teacherFile.readOnly; }
    bool passwordNoticeShown() const { return passwordNoticeShown_; }
    bool masterNoticeShown() const { return masterNoticeShown_; }

    // Choosing an option enables OK and hides the notices; "Make the master password blank" while the
    // password is not blank first shows the Caution box.
    void choose(Option option);
    // What the chosen option leads to, after the passwords are read afresh: ChoosePasswd, ChooseMaster,
    // FriendorFoeMaster for a master action that needs the master password first, a password made blank
    // (Stay, with its notice and the options refreshed), the gateway when access is refused, OTMainMenu
    // when a store failed, the welcome screen when the passwords cannot be read.
    TeacherStep ok();
    TeacherStep cancel() { return goTo(TeacherScreen::MainMenu); }

private:
    TeacherStep refresh();
    TeacherStep makeBlank(PasswordKind which);

    TeacherContext& context_;
    bool regularBlank_ = true;
    bool masterBlank_ = true;
    Option chosen_ = Option::None;
    bool passwordNoticeShown_ = false;
    bool masterNoticeShown_ = false;
};

}  // namespace quorvane
