#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "games/zoglets/GameLevel.h"
#include "platform/Dialogs.h"
#include "platform/posix/FileSystem.h"
#include "records/GlobGameRecord.h"

namespace quorvane {

// A saved Zoglets game (".zom"): exactly one 1024-byte GlobGameRecord with the save mark, the format
// and the level in saveInfo, the equation being typed and the tamper code.

// The system's words about saved games.
inline constexpr const char* kSavedGameExtension = ".zom";
inline constexpr const char* kSaveGameTitle = "Save";
inline constexpr const char* kSaveGameFilter = "Zoglets (*.zom)";
inline constexpr const char* kSavingCompletedText = "Saving completed.";
inline constexpr const char* kFileTypeMismatchTitle = "File Type Mismatch";
inline constexpr const char* kOpenSavedGameTitle = "Opening a Saved Zoglets game";
inline constexpr int kSavedGameFormat = 3;
std::string NotSavedGameMessage(const std::string& name);
std::string ChangedGameMessage(const std::string& name);
std::string SavingFailedMessage(const std::string& reason);
// A file that could not be read at all, with the system's reason.
std::string SavedGameUnreadableMessage(const std::string& name, const std::string& reason);

enum class SavedGameStatus {
    Ok,
    // Not 1024 bytes, not a regular file, no save mark, a format before 3, or a record no game could
    // have written (an unknown level, a shot count above 13, globs off the board or on one point).
    NotSavedGame,
    // The tamper test fails, or the stored shots do not replay as the game stored them.
    Changed,
    // The file could not be opened or read (reason).
    Unreadable,
};

struct SavedGameRead {
    SavedGameStatus status = SavedGameStatus::Unreadable;
    GlobGameRecord record;  // as read (zeros when unreadable or not 1024 bytes)
    GameLevel level = GameLevel::Novice;
    std::string reason;  // what was wrong, in a few words
    bool ok() const { return status == SavedGameStatus::Ok; }
};

// Everything the reader tests, on the bytes of a file: its length, the mark and format, that the record
// is one a game could have written, the tamper test and the replay of the stored shots.
SavedGameRead CheckSavedGameBytes(std::span<const std::uint8_t> bytes);

// The length, mark and format tests alone: what `game show` needs to show a file's fields.
SavedGameRead DecodeSavedGame(std::span<const std::uint8_t> bytes);

// Reads a saved game without waiting on what is not a regular file, then checks it.
SavedGameRead ReadSavedGame(FileSystem& files, const std::string& path);
// Reads the file's bytes only (up to one more than a record, so a longer file shows); status Unreadable
// or NotSavedGame (not a regular file, too long) when that fails.
SavedGameRead ReadSavedGameBytes(FileSystem& files, const std::string& path,
                                 std::vector<std::uint8_t>& bytes);

// Writes the record as the whole file: it appears or is replaced complete or not at all, and nothing
// of a longer old file stays. An existing file is held under the whole-file write lock meanwhile.
FileStatus WriteSavedGame(FileSystem& files, const std::string& path, const GlobGameRecord& record);

// The `.zom` branch of File > "&Open...": reads and tests the file. A file that is not a saved game
// gets the "File Type Mismatch" box (the dialog comes back: TryAnother); a changed one the Retry/Cancel
// box (Retry: TryAnother; Cancel: Cancelled); one that cannot be read its reason (Cancelled).
enum class SavedGameOpenCheck { Accepted, TryAnother, Cancelled };
SavedGameOpenCheck CheckSavedGameForOpening(FileSystem& files, Dialogs& dialogs, const std::string& path,
                                            GlobGameRecord& record);

// File > "&Save..." on a game screen: the Save dialog (nothing when cancelled), then the writing, then
// the box that says how it went. The screen shows the busy pointer around WriteSavedGame.
std::optional<std::string> AskSavedGamePath(Dialogs& dialogs, const std::string& startPath);
void ReportSavedGameWrite(Dialogs& dialogs, const FileStatus& status);

}  // namespace quorvane
