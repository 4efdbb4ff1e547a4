#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/PasswordHasher.h"
#include "records/PasswordRules.h"
#include "records/RecordsAccess.h"

namespace quorvane {

// Stores a password in record 1 of a Records file (the Teacher Options file): hashes it first, then
// under the exclusive lock reads record 1, replaces the chosen 100-byte field and writes it back.
// text is the typed password (upper-cased here) or ">" (or empty) for a blank password. 0 done, -1
// failed, cancelled, or not an acceptable password.
std::int16_t storePassword(RecordsAccess& access, const PasswordHasher& hasher, const std::string& path,
                           PasswordKind which, const std::string& text);

// Reads both password fields of record 1 through a shared open; nothing when the file cannot be read.
std::optional<StoredPasswords> loadPasswords(RecordsAccess& access, const std::string& path);

}  // namespace quorvane
