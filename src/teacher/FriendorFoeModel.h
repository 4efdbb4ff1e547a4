#pragma once

#include <string>

#include "teacher/PasswordBox.h"
#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// The screens that ask for a password already set: FriendorFoe, where the regular or the master password
// lets a teacher into Teacher Options, and FriendorFoeMaster, where the master password lets the
// pending master action go on. There is no limit on tries.
class FriendorFoeModel {
public:
    enum class Kind {
        Entry,   // FriendorFoe
        Master,  // FriendorFoeMaster
    };

    FriendorFoeModel(TeacherContext& context, Kind kind) : context_(context), kind_(kind) {}

    Kind kind() const { return kind_; }
    // "Before you can use these options, ..." or "Before you can change the master password, ...".
    std::string instruction() const;
    // "Type the password here:" or "Type the master password here:".
    std::string prompt() const;
    // The message shown after a wrong password, until the next key.
    std::string wrongPasswordText() const;

    // A key typed anywhere on the screen: filtered (refused keys beep), then given to the box; a key
    // that passes hides the message.
    void key(int key);
    std::string maskedText() const { return box_.masked(); }
    bool okEnabled() const { return !box_.empty(); }
    bool wrongPasswordShown() const { return wrongShown_; }

    // Checks the typed password against the passwords of the file as they are now. Wrong: the message,
    // an empty box, Stay. FriendorFoe: OTMainMenu. FriendorFoeMaster: ChooseMaster (set the master
    // password), or the master password made blank and Passwds with its notice (OTMainMenu when that
    // store failed). The welcome screen when the passwords cannot be read. The box is emptied (and
    // wiped) whatever the outcome.
    TeacherStep ok();

private:
    TeacherContext& context_;
    Kind kind_;
    PasswordBox box_;
    bool wrongShown_ = false;
};

}  // namespace quorvane
