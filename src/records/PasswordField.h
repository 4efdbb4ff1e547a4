#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

// A password as the Records file keeps it: a 100-byte field holding a salted slow hash, never the
// password itself. Layout (version 1):
//   byte 0      format version (1)
//   byte 1      kind: 0 = blank password, 2 = Argon2id (libsodium's crypto_pwhash)
//   bytes 2-5   operations limit, unsigned little-endian
//   bytes 6-9   memory limit in KiB, unsigned little-endian
//   bytes 10-25 salt
//   bytes 26-57 hash
//   the rest    zero
// A field of zero bytes (a new file) is a blank password as well.
using PasswordField = std::array<std::uint8_t, 100>;

namespace password_field {
inline constexpr std::uint8_t kVersion = 1;
inline constexpr std::uint8_t kKindBlank = 0;
inline constexpr std::uint8_t kKindArgon2id = 2;
inline constexpr std::size_t kOpsOffset = 2;
inline constexpr std::size_t kMemOffset = 6;
inline constexpr std::size_t kSaltOffset = 10;
inline constexpr std::size_t kSaltSize = 16;
inline constexpr std::size_t kHashOffset = 26;
inline constexpr std::size_t kHashSize = 32;
}  // namespace password_field

inline PasswordField blankPasswordField() {
    PasswordField field{};
    field[0] = password_field::kVersion;
    field[1] = password_field::kKindBlank;
    return field;
}

inline bool isBlankPassword(const PasswordField& field) {
    bool allZero = true;
    for (auto b : field)
        allZero = allZero && b == 0;
    return allZero || (field[0] == password_field::kVersion && field[1] == password_field::kKindBlank);
}

}  // namespace quorvane
