/*
 * Decides Teacher Options access from the stored fields that the visit's typed password has
 * matched, and turns a typed password into those matches through the hasher.
 */
#include "teacher/VisitAccess.h"

#include <algorithm>

#include "records/PasswordStore.h"

namespace quorvane {

namespace {

// A blank field never counts as known, so no list entry can match a blank stored field.
bool known(const std::vector<PasswordField>& entered, const PasswordField& field) {
    return !isBlankPassword(field) && std::find(entered.begin(), entered.end(), field) != entered.end();
}

}  // namespace

bool hasVisitAccess(AccessCheck check, const std::vector<PasswordField>& entered,
                    const StoredPasswords& stored) {
    const bool regularBlank = isBlankPassword(stored.regular);
    const bool masterBlank = isBlankPassword(stored.master);
    if (check == AccessCheck::Regular)
        return regularBlank || known(entered, stored.regular) || known(entered, stored.master);
    // Example: with the master password blank and the regular one set and matched, master access
    // is given; with the master password set and only the regular one matched, it is not.
    return known(entered, stored.master) || (masterBlank && (regularBlank || known(entered, stored.regular)));
}

std::vector<PasswordField> matchingFields(const PasswordHasher& hasher, const StoredPasswords& stored,
                                          const SecretText& typed) {
    std::vector<PasswordField> matches;
    // An empty typed password matches nothing and never reaches the hasher.
    if (typed.empty()) return matches;
    // One password stored in both fields adds both, which then grants both kinds of access.
    for (const PasswordField* field : {&stored.regular, &stored.master}) {
        if (!isBlankPassword(*field) && hasher.verify(*field, typed.text())) matches.push_back(*field);
    }
    return matches;
}

std::optional<StoredPasswords> loadTeacherPasswords(TeacherContext& context) {
    return loadPasswords(context.access, context.teacherFile().path);
}

AccessAnswer checkVisitAccess(TeacherContext& context, AccessCheck check) {
    const std::optional<StoredPasswords> stored = loadTeacherPasswords(context);
    if (!stored) return AccessAnswer::Unreadable;
    return hasVisitAccess(check, context.visit().enteredMatches, *stored) ? AccessAnswer::Allowed
                                                                          : AccessAnswer::Refused;
}

}  // namespace quorvane
