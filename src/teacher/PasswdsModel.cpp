/*
 * Runs the Password Change Options screen: refresh reads both stored passwords to set the captions
 * and which blanking options are enabled, and choose records an option. Then ok reads the
 * passwords again and, by what the visit has entered, goes to a password screen, blanks a field in
 * place, asks for the master password first, or sends the visit to the gateway.
 */
#include "teacher/PasswdsModel.h"

#include "records/FileSettingsChange.h"
#include "teacher/PasswordTexts.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

namespace texts = password_texts;

TeacherStep PasswdsModel::open() {
    return refresh();
}

TeacherStep PasswdsModel::refresh() {
    const std::optional<StoredPasswords> stored = loadTeacherPasswords(context_);
    if (!stored) return goTo(TeacherScreen::Welcome);
    regularBlank_ = isBlankPassword(stored->regular);
    masterBlank_ = isBlankPassword(stored->master);
    // Clearing the choice disables OK, so after a blanking the user must pick an option again.
    chosen_ = Option::None;
    return stay();
}

std::string PasswdsModel::caption(Option option) const {
    switch (option) {
        case Option::SetPassword:
            return regularBlank_ ? texts::kSetPasswordBlank : texts::kChangePassword;
        case Option::MakePasswordBlank:
            return texts::kMakePasswordBlank;
        case Option::SetMaster:
            return masterBlank_ ? texts::kSetMasterBlank : texts::kChangeMaster;
        case Option::MakeMasterBlank:
            return texts::kMakeMasterBlank;
        case Option::None:
            break;
    }
    return {};
}

bool PasswdsModel::enabled(Option option) const {
    switch (option) {
        case Option::SetPassword:
        case Option::SetMaster:
            return true;
        case Option::MakePasswordBlank:
            return !regularBlank_;
        case Option::MakeMasterBlank:
            return !masterBlank_;
        case Option::None:
            break;
    }
    return false;
}

void PasswdsModel::choose(Option option) {
    // Disabled options (a blanking option whose password is already blank) and None are ignored,
    // so the earlier choice and notices stay as they were.
    if (option == Option::None || !enabled(option)) return;
    chosen_ = option;
    passwordNoticeShown_ = false;
    masterNoticeShown_ = false;
    // Blanking the master password while the regular one is set is allowed but warned about,
    // because regular access then needs the regular password.
    if (option == Option::MakeMasterBlank && !regularBlank_) {
        context_.dialogs().message(texts::kCautionText, texts::kCautionTitle, DialogButtons::Ok,
                                   DialogIcon::Warning);
    }
}

TeacherStep PasswdsModel::makeBlank(PasswordKind which) {
    if (storePasswordField(context_.access, context_.teacherFile().path, which, blankPasswordField()) != 0)
        return goTo(TeacherScreen::MainMenu);
    const TeacherStep refreshed = refresh();
    // If refresh could not read the passwords back, its step (the welcome screen) is returned and
    // no notice is set.
    if (refreshed.next != TeacherScreen::Stay) return refreshed;
    (which == PasswordKind::Regular ? passwordNoticeShown_ : masterNoticeShown_) = true;
    return stay();
}

TeacherStep PasswdsModel::ok() {
    if (!okEnabled()) return stay();
    // Access is judged on passwords read now, not on the flags from the last refresh, so a change
    // made elsewhere is seen.
    const std::optional<StoredPasswords> stored = loadTeacherPasswords(context_);
    if (!stored) return goTo(TeacherScreen::Welcome);
    const auto& entered = context_.visit().enteredMatches;
    const bool regular = hasVisitAccess(AccessCheck::Regular, entered, *stored);
    const bool master = hasVisitAccess(AccessCheck::Master, entered, *stored);
    switch (chosen_) {
        case Option::SetPassword:
            return goTo(regular ? TeacherScreen::ChoosePasswd : TeacherScreen::Gateway);
        case Option::MakePasswordBlank:
            return regular ? makeBlank(PasswordKind::Regular) : goTo(TeacherScreen::Gateway);
        case Option::SetMaster:
        case Option::MakeMasterBlank: {
            const bool set = chosen_ == Option::SetMaster;
            if (master) return set ? goTo(TeacherScreen::ChooseMaster) : makeBlank(PasswordKind::Master);
            if (!regular) return goTo(TeacherScreen::Gateway);
            // Example: both passwords are set and the visit matched only the regular one, so
            // master is false and regular is true. The pending action (1 to set, 2 to blank) is
            // kept and the master password is asked for first.
            context_.visit().pendingMasterAction = set ? 1 : 2;
            return goTo(TeacherScreen::FriendorFoeMaster);
        }
        case Option::None:
            break;
    }
    return stay();
}

}  // namespace quorvane
