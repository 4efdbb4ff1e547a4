#pragma once

#include <cstddef>
#include <string>

#include "records/PasswordField.h"

namespace quorvane {

// Hashes passwords into their 100-byte field and checks a typed password against a field.
class PasswordHasher {
public:
    struct Limits {
        unsigned long long opsLimit;
        std::size_t memLimit;  // bytes
    };
    // libsodium's interactive limits: a fraction of a second for each check.
    static Limits interactiveLimits();

    explicit PasswordHasher(Limits limits = interactiveLimits());

    // A fresh salted hash of the password, which must not be blank. False only when hashing itself
    // failed (out of memory).
    bool hash(const std::string& password, PasswordField& field) const;
    // True when the field holds a hash of exactly this password. A blank field, an empty password, a
    // field this version cannot read, and a field asking for far more work than any this program writes
    // all give false.
    bool verify(const PasswordField& field, const std::string& password) const;

private:
    Limits limits_;
};

}  // namespace quorvane
