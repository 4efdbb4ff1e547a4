#pragma once

#include <cstddef>
#include <string>

#include "records/PasswordRules.h"
#include "teacher/PasswordBox.h"
#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// ChoosePasswd and ChooseMaster, one design for the regular and the master password: the new password
// is typed twice, compared, and stored once both agree and access is still allowed.
class ChoosePasswdModel {
public:
    enum class Stage {
        First,     // the first box and its OK
        Second,    // the first box disabled; the second prompt, box and OK
        Mismatch,  // the two differ: the mismatch text and Start Over
        Done,      // stored: the success text and Continue; Cancel hidden
    };

    ChoosePasswdModel(TeacherContext& context, PasswordKind which) : context_(context), which_(which) {}

    PasswordKind which() const { return which_; }
    // ChoosePasswd must be finished: it has no window button (ChooseMaster has one, which is Cancel).
    bool hasWindowButton() const { return which_ == PasswordKind::Master; }

    std::string explanation() const;
    std::string maskingNote() const;
    std::string firstPrompt() const;
    std::string secondPrompt() const;
    std::string mismatchText() const;
    std::string successText() const;

    Stage stage() const { return stage_; }
    std::string firstMasked() const { return std::string(firstShown(), 'X'); }
    std::string secondMasked() const { return std::string(secondShown(), 'X'); }
    bool firstBoxEnabled() const { return stage_ == Stage::First; }
    bool firstOkVisible() const { return stage_ == Stage::First; }
    bool firstOkEnabled() const { return stage_ == Stage::First && !first_.empty(); }
    bool secondPartVisible() const { return stage_ != Stage::First; }  // the second prompt and box
    bool secondBoxEnabled() const { return stage_ == Stage::Second; }
    bool secondOkVisible() const { return stage_ == Stage::Second; }
    bool secondOkEnabled() const { return stage_ == Stage::Second && !second_.empty(); }
    bool mismatchShown() const { return stage_ == Stage::Mismatch; }
    bool startOverVisible() const { return stage_ == Stage::Mismatch; }
    bool successShown() const { return stage_ == Stage::Done; }
    bool continueVisible() const { return stage_ == Stage::Done; }
    bool cancelVisible() const { return stage_ != Stage::Done; }

    // A key typed anywhere on the screen: filtered (refused keys beep), then given to the box in use.
    void key(int key);
    // The first OK: keeps the first password and asks for it again.
    void firstOk();
    // The second OK: a mismatch shows its text and Start Over; otherwise the passwords are read afresh
    // and, while access (regular for the password, master for the master password) is still allowed,
    // the new one is stored and becomes the entered password (and, for the password of the games'
    // Records file, the home password). Gateway when access was refused, OTMainMenu when the store
    // failed, the welcome screen when the passwords could not be read. Both boxes are wiped.
    TeacherStep secondOk();
    // Start Over: both boxes emptied, back to the first.
    void startOver();
    TeacherStep continueOn() { return goTo(TeacherScreen::MainMenu); }
    // Cancel, and ChooseMaster's window button.
    TeacherStep cancel() { return goTo(TeacherScreen::MainMenu); }

private:
    std::size_t firstShown() const {
        return stage_ == Stage::First || stage_ == Stage::Second ? first_.size() : firstShown_;
    }
    std::size_t secondShown() const { return stage_ == Stage::Second ? second_.size() : secondShown_; }
    void wipeBoth();

    TeacherContext& context_;
    PasswordKind which_;
    Stage stage_ = Stage::First;
    PasswordBox first_;
    PasswordBox second_;
    // How many X's the disabled boxes go on showing once their passwords are wiped.
    std::size_t firstShown_ = 0;
    std::size_t secondShown_ = 0;
};

}  // namespace quorvane
