#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/PasswordField.h"
#include "records/PasswordHasher.h"

namespace quorvane {

enum class PasswordKind { Regular = 1, Master = 2 };
enum class AccessCheck { Regular = 1, Master = 2 };

// The two password fields of a Records file's record 1.
struct StoredPasswords {
    PasswordField regular{};
    PasswordField master{};
};

inline constexpr std::size_t kMaxPasswordLength = 25;
// The text that asks storePassword for a blank password; it cannot be typed.
inline constexpr const char* kBlankPasswordText = ">";

// Typed letters count in upper case: "abc1" is the password "ABC1".
std::string normaliseTypedPassword(const std::string& typed);
// 1 to 25 characters, each a letter A..Z or a digit, after upper-casing.
bool isAcceptablePassword(const std::string& typed);

// Regular access: R is blank, or E matches R or M. Master access: E matches M; or M is blank and
// R is blank or E matches R. A blank password is never matched by any typed text.
bool checkAccess(AccessCheck check, const std::string& entered, const StoredPasswords& stored,
                 const PasswordHasher& hasher);

// What a password box does with a key: digits and upper-case letters pass, lower-case letters become
// upper-case, Backspace (8) and 127 pass; anything else is dropped with a beep.
struct PasswordKey {
    bool accepted = false;
    int key = 0;
};
PasswordKey filterPasswordKey(int key);
inline constexpr int kRefusedKeyToneHz = 261;
inline constexpr int kRefusedKeyToneMs = 160;

}  // namespace quorvane
