/*
 * Drives the choose-password screen for either the regular or the master password through the
 * First, Second, Mismatch and Done stages. Keys go to the box the current stage uses. Only the
 * second OK reaches the file: it compares the entries, hashes, rereads the stored passwords,
 * rechecks access, stores the field and updates the visit's matches. Every path past its first
 * guard wipes both boxes, while the saved X counts remain for display.
 */
#include "teacher/ChoosePasswdModel.h"

#include "records/FileSettingsChange.h"
#include "teacher/PasswordTexts.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

namespace texts = password_texts;

std::string ChoosePasswdModel::explanation() const {
    return which_ == PasswordKind::Regular ? texts::kChooseExplanation : texts::kMasterExplanation;
}
std::string ChoosePasswdModel::maskingNote() const {
    return which_ == PasswordKind::Regular ? texts::kChooseMaskingNote : texts::kMasterMaskingNote;
}
std::string ChoosePasswdModel::firstPrompt() const {
    return which_ == PasswordKind::Regular ? texts::kChooseFirstPrompt : texts::kMasterFirstPrompt;
}
std::string ChoosePasswdModel::secondPrompt() const {
    return which_ == PasswordKind::Regular ? texts::kChooseSecondPrompt : texts::kMasterSecondPrompt;
}
std::string ChoosePasswdModel::mismatchText() const {
    return which_ == PasswordKind::Regular ? texts::kChooseMismatch : texts::kMasterMismatch;
}
std::string ChoosePasswdModel::successText() const {
    return which_ == PasswordKind::Regular ? texts::kChooseSuccess : texts::kMasterSuccess;
}

void ChoosePasswdModel::key(int key) {
    const int passed = filterKey(key, context_.tones);
    // A refused key comes back as 0 and is dropped; in Mismatch or Done no box takes keys.
    if (passed == 0) return;
    if (stage_ == Stage::First) first_.type(passed);
    if (stage_ == Stage::Second) second_.type(passed);
}

void ChoosePasswdModel::firstOk() {
    if (stage_ != Stage::First || first_.empty()) return;
    stage_ = Stage::Second;
}

void ChoosePasswdModel::wipeBoth() {
    firstShown_ = first_.size();
    secondShown_ = second_.size();
    first_.clear();
    second_.clear();
}

TeacherStep ChoosePasswdModel::secondOk() {
    if (stage_ != Stage::Second || second_.empty()) return stay();
    if (!first_.secret().sameAs(second_.secret())) {
        wipeBoth();
        stage_ = Stage::Mismatch;
        return stay();
    }
    if (context_.teacherFile().readOnly) {
        wipeBoth();
        return goTo(TeacherScreen::MainMenu);
    }
    // The slow hash is made before the file is locked.
    PasswordField field{};
    // Hashing before the reread and the store means a failure leaves the file untouched and
    // returns to the main menu.
    if (!context_.hasher.hash(first_.secret().text(), field)) {
        wipeBoth();
        return goTo(TeacherScreen::MainMenu);
    }
    const std::optional<StoredPasswords> stored = loadTeacherPasswords(context_);
    if (!stored) {
        wipeBoth();
        return goTo(TeacherScreen::Welcome);
    }
    const AccessCheck check = which_ == PasswordKind::Regular ? AccessCheck::Regular : AccessCheck::Master;
    // Access is judged against the passwords just read from the file, not those read when the
    // screen opened.
    if (!hasVisitAccess(check, context_.visit().enteredMatches, *stored)) {
        wipeBoth();
        return goTo(TeacherScreen::Gateway);
    }
    if (storePasswordField(context_.access, context_.teacherFile().path, which_, field) != 0) {
        wipeBoth();
        return goTo(TeacherScreen::MainMenu);
    }
    // The new password is the entered one now; it may be the other password's text as well.
    std::vector<PasswordField> matches{field};
    const PasswordField& other = which_ == PasswordKind::Regular ? stored->master : stored->regular;
    // For example, choosing a regular password whose text equals the existing master password
    // leaves both fields in matches, so the visit counts as having entered both.
    if (!isBlankPassword(other) && context_.hasher.verify(other, first_.secret().text()))
        matches.push_back(other);
    wipeBoth();
    TeacherVisit& visit = context_.visit();
    visit.enteredMatches = matches;
    // The home matches change only for a regular password on the games' Records file.
    if (which_ == PasswordKind::Regular && context_.teacherFileIsGamesFile()) visit.homeMatches = matches;
    stage_ = Stage::Done;
    return stay();
}

void ChoosePasswdModel::startOver() {
    // Start Over works only from Mismatch; it also zeroes the kept X counts so both boxes show
    // empty again.
    if (stage_ != Stage::Mismatch) return;
    first_.clear();
    second_.clear();
    firstShown_ = secondShown_ = 0;
    stage_ = Stage::First;
}

}  // namespace quorvane
