/*
 * Turns a password into the Argon2id form of PasswordField and checks a typed password against
 * such a field, using libsodium. hash fills a local field with version, kind, both limits, a
 * random salt and the hash, and copies it out only on success. verify reads the limits and salt
 * back from the field, refuses limits outside a fixed range, then recomputes the hash and
 * compares. The memory limit is stored in KiB, so both sides hash with the same whole number of
 * KiB.
 */
#include "records/PasswordHasher.h"

#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace quorvane {

namespace {

namespace pf = password_field;

// Little-endian: 0x01020304 is stored as bytes 04 03 02 01 at offset to offset + 3.
void putUint32(PasswordField& field, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        field[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t getUint32(const PasswordField& field, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(field[offset + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

// sodium_init answers 1 when libsodium is already set up, which is not below 0, so each
// PasswordHasher may call it.
void ensureSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

}  // namespace

PasswordHasher::Limits PasswordHasher::interactiveLimits() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHasher::PasswordHasher(Limits limits) : limits_(limits) {
    ensureSodium();
}

bool PasswordHasher::hash(const std::string& password, PasswordField& field) const {
    PasswordField out{};
    out[0] = pf::kVersion;
    out[1] = pf::kKindArgon2id;
    putUint32(out, pf::kOpsOffset, static_cast<std::uint32_t>(limits_.opsLimit));
    // The field keeps whole KiB and the hash below uses the same rounded value, so verify rebuilds
    // it exactly: a limit of 1000000 bytes is stored as 976 and hashed with 999424 bytes.
    putUint32(out, pf::kMemOffset, static_cast<std::uint32_t>(limits_.memLimit / 1024));
    randombytes_buf(out.data() + pf::kSaltOffset, pf::kSaltSize);
    if (crypto_pwhash(out.data() + pf::kHashOffset, pf::kHashSize, password.data(), password.size(),
                      out.data() + pf::kSaltOffset, limits_.opsLimit, (limits_.memLimit / 1024) * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return false;
    }
    // On failure the caller's field is left as it was.
    field = out;
    return true;
}

bool PasswordHasher::verify(const PasswordField& field, const std::string& password) const {
    // An empty password is refused before any hashing, so it never verifies, whatever the field
    // holds.
    if (password.empty() || field[0] != pf::kVersion || field[1] != pf::kKindArgon2id) return false;
    unsigned long long ops = getUint32(field, pf::kOpsOffset);
    std::size_t mem = static_cast<std::size_t>(getUint32(field, pf::kMemOffset)) * 1024;
    // A copied or edited file must not make a station work for minutes or exhaust its memory.
    if (ops < crypto_pwhash_OPSLIMIT_MIN || ops > crypto_pwhash_OPSLIMIT_SENSITIVE) return false;
    // Memory is capped at the moderate limit, a tighter bound than the sensitive cap allowed for
    // operations.
    if (mem < crypto_pwhash_MEMLIMIT_MIN || mem > crypto_pwhash_MEMLIMIT_MODERATE) return false;
    unsigned char computed[pf::kHashSize];
    if (crypto_pwhash(computed, sizeof computed, password.data(), password.size(),
                      field.data() + pf::kSaltOffset, ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return false;
    }
    // sodium_memcmp takes the same time wherever the bytes differ; the computed hash is wiped
    // before either answer is returned.
    bool same = sodium_memcmp(computed, field.data() + pf::kHashOffset, pf::kHashSize) == 0;
    sodium_memzero(computed, sizeof computed);
    return same;
}

}  // namespace quorvane
