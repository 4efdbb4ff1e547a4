#pragma once

#include <optional>
#include <vector>

#include "records/PasswordField.h"
#include "records/PasswordHasher.h"
#include "records/PasswordRules.h"
#include "teacher/SecretText.h"
#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// The access rules of Teacher Options, applied to what the visit knows of the entered password E: the
// stored fields E matched. Regular access: R is blank, or E matches R or M. Master access: E matches M;
// or M is blank and R is blank or E matches R. A field is a salted hash, so a field found again in the
// file is the very password E was checked against; a password set anew (elsewhere too) is a new field
// and asks for the password again.
bool hasVisitAccess(AccessCheck check, const std::vector<PasswordField>& entered,
                    const StoredPasswords& stored);

// The non-blank stored fields (regular, then master) that the typed password matches.
std::vector<PasswordField> matchingFields(const PasswordHasher& hasher, const StoredPasswords& stored,
                                          const SecretText& typed);

enum class AccessAnswer { Allowed, Refused, Unreadable };

// The passwords of the Teacher Options file as they are now (nothing when it cannot be read; the
// access has reported why).
std::optional<StoredPasswords> loadTeacherPasswords(TeacherContext& context);

// What every change asks just before it writes: the passwords read afresh and checked against the
// visit's entered password.
AccessAnswer checkVisitAccess(TeacherContext& context, AccessCheck check);

// Where a change goes when access was not allowed: the gateway when refused, the welcome screen when the
// passwords could not be read.
inline TeacherStep stepWithoutAccess(AccessAnswer answer) {
    return goTo(answer == AccessAnswer::Refused ? TeacherScreen::Gateway : TeacherScreen::Welcome);
}

}  // namespace quorvane
