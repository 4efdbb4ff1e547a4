#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/PasswordField.h"
#include "records/PasswordRules.h"
#include "records/RecordsAccess.h"
#include "records/SectionIndex.h"
#include "records/SoundSettings.h"

namespace quorvane {

// Changes to the settings of a whole Records file (its title, sound settings and passwords), shared by
// the Teacher Options screens and the command-line tool. Each takes the file's lock, reads what it
// changes afresh, so that whatever another station wrote meanwhile stays, and writes it as one change
// through the rollback journal. 0 done; -1 failed or cancelled (lastFailure() of the access tells a
// busy lock apart), the file as it was.

inline constexpr std::size_t kMaxTitleLength = 60;

// Record 1, which holds the file's title, passwords and sound settings, through a shared open
// (initialised as every read of an index is); nothing when it cannot be read.
std::optional<SectionIndex> readFileSettings(RecordsAccess& access, const std::string& path);

// Puts the title (blanks trimmed at both ends) into all four index records.
std::int16_t storeTitle(RecordsAccess& access, const std::string& path, const std::string& title);

// Sets the sound settings given (one left out stays as it is on disk); stored receives both as written.
std::int16_t storeSoundSettings(RecordsAccess& access, const std::string& path, std::optional<bool> soundOff,
                                std::optional<bool> soundLocked, SoundSettings* stored = nullptr);

// Puts a password field already made (a hash, or blankPasswordField()) into record 1, so that the slow
// hash is never made while the lock is held.
std::int16_t storePasswordField(RecordsAccess& access, const std::string& path, PasswordKind which,
                                const PasswordField& field);

// The text without the blanks at its ends.
std::string trimBlanks(const std::string& text);

}  // namespace quorvane
