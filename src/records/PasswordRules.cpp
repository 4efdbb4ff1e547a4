/*
 * Applies the password rules: typed text is upper-cased, only letters and digits up to
 * kMaxPasswordLength are accepted, and access is decided by checking the upper-cased text against
 * the stored hashes.
 */
#include "records/PasswordRules.h"

namespace quorvane {

// Only ASCII a..z change; every other byte stays as typed.
std::string normaliseTypedPassword(const std::string& typed) {
    std::string text = typed;
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool isAcceptablePassword(const std::string& typed) {
    std::string text = normaliseTypedPassword(typed);
    if (text.empty() || text.size() > kMaxPasswordLength) return false;
    for (char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

bool checkAccess(AccessCheck check, const std::string& entered, const StoredPasswords& stored,
                 const PasswordHasher& hasher) {
    const std::string e = normaliseTypedPassword(entered);
    const bool regularBlank = isBlankPassword(stored.regular);
    const bool masterBlank = isBlankPassword(stored.master);
    auto matches = [&](const PasswordField& field) {
        // Blank fields are skipped before verify, so no slow hash runs for them.
        return !isBlankPassword(field) && hasher.verify(field, e);
    };
    if (check == AccessCheck::Regular)
        return regularBlank || matches(stored.regular) || matches(stored.master);
    // With M blank and R set, master access needs E to match R; with both blank it is granted.
    return matches(stored.master) || (masterBlank && (regularBlank || matches(stored.regular)));
}

PasswordKey filterPasswordKey(int key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || key == 8 || key == 127)
        return {true, key};
    // Lower-case letters are shifted to upper case: 'b' becomes 'B'.
    if (key >= 'a' && key <= 'z') return {true, key - 'a' + 'A'};
    return {false, key};
}

}  // namespace quorvane
