/*
 * Checks a typed password on the two FriendorFoe screens. Keys pass through filterKey into the
 * box. ok() reads the file's stored passwords, matches the box against them and picks the next
 * screen. The matching fields are kept on the visit for later screens, and the first accepted
 * entry also fixes the visit's home matches.
 */
#include "teacher/FriendorFoeModel.h"

#include <algorithm>

#include "records/FileSettingsChange.h"
#include "teacher/PasswordTexts.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

namespace texts = password_texts;

std::string FriendorFoeModel::instruction() const {
    return kind_ == Kind::Entry ? texts::kMustTypePassword : texts::kMustTypeMaster;
}

std::string FriendorFoeModel::prompt() const {
    return kind_ == Kind::Entry ? texts::kTypePasswordHere : texts::kTypeMasterHere;
}

std::string FriendorFoeModel::wrongPasswordText() const {
    return kind_ == Kind::Entry ? texts::kWrongPassword : texts::kWrongMaster;
}

void FriendorFoeModel::key(int key) {
    const int passed = filterKey(key, context_.tones);
    // filterKey gives 0 for a refused key, so that key leaves both the box and the wrong-password
    // message as they are.
    if (passed == 0) return;
    wrongShown_ = false;
    box_.type(passed);
}

TeacherStep FriendorFoeModel::ok() {
    if (box_.empty()) return stay();
    const std::optional<StoredPasswords> stored = loadTeacherPasswords(context_);
    if (!stored) {
        box_.clear();
        return goTo(TeacherScreen::Welcome);
    }
    std::vector<PasswordField> matches = matchingFields(context_.hasher, *stored, box_.secret());
    box_.clear();
    // Entry accepts a match on any field; Master accepts only when the stored master field is
    // among the matches.
    const bool accepted = kind_ == Kind::Entry
                              ? !matches.empty()
                              : std::find(matches.begin(), matches.end(), stored->master) != matches.end();
    if (!accepted) {
        wrongShown_ = true;
        return stay();
    }
    TeacherVisit& visit = context_.visit();
    visit.enteredMatches = std::move(matches);
    if (kind_ == Kind::Entry) {
        // homeMatches is filled once per visit, by the first accepted entry, and later entries
        // leave it alone.
        if (visit.homeMatches.empty()) visit.homeMatches = visit.enteredMatches;
        return goTo(TeacherScreen::MainMenu);
    }
    if (visit.pendingMasterAction == 1) return goTo(TeacherScreen::ChooseMaster);
    if (visit.pendingMasterAction == 2) {
        // Action 2 blanks the master password. A nonzero result means the store failed, so
        // OTMainMenu follows without the Passwds notice flag.
        if (storePasswordField(context_.access, context_.teacherFile().path, PasswordKind::Master,
                               blankPasswordField()) != 0) {
            return goTo(TeacherScreen::MainMenu);
        }
        return {TeacherScreen::Passwds, true};
    }
    return goTo(TeacherScreen::Passwds);
}

}  // namespace quorvane
