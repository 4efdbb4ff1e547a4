/*
 * Reads, checks and writes saved Zoglets games, and turns each outcome into the dialog the user
 * sees. ReadSavedGame gets the raw bytes through ReadSavedGameBytes and hands them to
 * CheckSavedGameBytes. That check runs DecodeSavedGame's length, mark and format tests, then
 * recordDamage, the tamper test and a replay of the stored shots, stopping at the first failure.
 * Every step reports through a SavedGameRead whose status picks the box CheckSavedGameForOpening
 * shows. Exceptions on either the read or the write path are caught and reported as a failed
 * status rather than escaping.
 */
#include "games/zoglets/SavedGameFile.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>
#include <utility>

#include "games/zoglets/GlobTable.h"
#include "games/zoglets/ZogletsReplay.h"
#include "records/RecordBytes.h"
#include "records/TamperCode.h"
#include "platform/posix/LockedReplace.h"

namespace quorvane {

namespace {

// Falls back to a fixed phrase so a message box never ends with an empty reason.
std::string reasonOf(const FileStatus& status) {
    return status.text.empty() ? std::string("unknown error") : status.text;
}

// Takes the read by value so whatever it already holds (the decoded record, the level) stays with
// the refusal.
SavedGameRead refused(SavedGameRead read, SavedGameStatus status, std::string reason) {
    read.status = status;
    read.reason = std::move(reason);
    return read;
}

// A record no game writes: an unknown level, more than 13 shots, or globs (and an Expert game's
// absorbers) off the board or two on one point. Such a record would make the restore reach outside
// the board or never end the game, so it is refused whatever its tamper code says.
std::optional<std::string> recordDamage(const GlobGameRecord& record) {
    const std::optional<GameLevel> level = levelFromNumber(record.saveInfo[1]);
    if (!level) return "unknown level " + std::to_string(record.saveInfo[1]);
    if (record.shotCount < 0 || record.shotCount > GlobGameRecord::kShots)
        return "shot count " + std::to_string(record.shotCount);
    const GlobTable table = GlobTable::of(record);
    // A Novice game leaves entries 14..18 at 0, so only an Expert game's table is checked as far
    // as the absorbers.
    const int entries = hasAbsorbers(*level) ? GlobTable::kEntries : GlobTable::kGlobs;
    for (int k = 1; k <= entries; ++k) {
        const BoardPoint p = table.entry(k);
        if (!isOnBoard(p)) return "entry " + std::to_string(k) + " of the glob table is off the board";
        // Each entry is compared with every earlier one, at most 153 pairs for 18 entries. The
        // first clash found wins: if entries 3 and 7 are equal, the reason names "entries 3 and
        // 7".
        for (int j = 1; j < k; ++j) {
            if (table.entry(j) == p)
                return "entries " + std::to_string(j) + " and " + std::to_string(k) + " share a point";
        }
    }
    return std::nullopt;
}

}  // namespace

std::string NotSavedGameMessage(const std::string& name) {
    return "File " + name +
           " is not a saved Zoglets game, or it is in an earlier format no longer supported.  Try another "
           "file.";
}

std::string ChangedGameMessage(const std::string& name) {
    return "File " + name + " appears to have been changed since it was saved.  Please select another file.";
}

std::string SavingFailedMessage(const std::string& reason) {
    return "Saving was not completed due to:  " + reason;
}

std::string SavedGameUnreadableMessage(const std::string& name, const std::string& reason) {
    return "File " + name + " could not be read: " + reason + ".";
}

SavedGameRead DecodeSavedGame(std::span<const std::uint8_t> bytes) {
    SavedGameRead read;
    // The exact length is what keeps the copy below inside the fixed-size RecordBytes.
    if (bytes.size() != kRecordLength)
        return refused(read, SavedGameStatus::NotSavedGame,
                       "the file is " + std::to_string(bytes.size()) + " bytes long, not " +
                           std::to_string(kRecordLength));
    RecordBytes record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    read.record = GlobGameRecord::fromBytes(record);
    if (read.record.saveMark != GlobGameRecord::kSaveMark)
        return refused(read, SavedGameStatus::NotSavedGame, "no saved game mark");
    // Only older formats are refused; a number above kSavedGameFormat passes this test.
    if (read.record.saveInfo[2] < kSavedGameFormat)
        return refused(read, SavedGameStatus::NotSavedGame,
                       "format " + std::to_string(read.record.saveInfo[2]) + " is no longer supported");
    // An unknown level is not refused here and reads as Novice, so `game show` can still display
    // the file; CheckSavedGameBytes refuses it through recordDamage.
    read.level = levelFromNumber(read.record.saveInfo[1]).value_or(GameLevel::Novice);
    read.status = SavedGameStatus::Ok;
    return read;
}

SavedGameRead CheckSavedGameBytes(std::span<const std::uint8_t> bytes) {
    SavedGameRead read = DecodeSavedGame(bytes);
    if (!read.ok()) return read;
    // Damage is tested before the tamper code and the replay. A broken record is then refused as
    // not a saved game whatever its code, and the replay only ever sees entries that are on the
    // board and distinct.
    if (auto damage = recordDamage(read.record)) return refused(read, SavedGameStatus::NotSavedGame, *damage);
    if (!passesTamperTest(read.record))
        return refused(read, SavedGameStatus::Changed, "the tamper test fails");
    // The shot count lies outside the tamper code: shots that do not replay as a game stores them mean
    // the record was changed all the same.
    if (!ShotsReplayAsStored(ReplayAllShots(read.record, read.level)))
        return refused(read, SavedGameStatus::Changed, "the stored shots do not replay as they were played");
    return read;
}

SavedGameRead ReadSavedGameBytes(FileSystem& files, const std::string& path,
                                 std::vector<std::uint8_t>& bytes) {
    SavedGameRead read;
    // The length limit handed to readFile is what lets a longer file be noticed instead of being
    // read in full.
    ReadResult file = files.readFile(path, kRecordLength);
    if (file.status.ok()) {
        // The record is left unfilled here; the caller decodes the bytes itself.
        bytes = std::move(file.bytes);
        read.status = SavedGameStatus::Ok;
        return read;
    }
    // Not a file of data, or longer than a saved game: not one, whatever it holds.
    if (file.status.failure == FileFailure::NotRegularFile || file.status.code == EFBIG)
        return refused(read, SavedGameStatus::NotSavedGame, reasonOf(file.status));
    return refused(read, SavedGameStatus::Unreadable, reasonOf(file.status));
}

SavedGameRead ReadSavedGame(FileSystem& files, const std::string& path) {
    // Any std::exception from reading or checking becomes Unreadable, with the exception's text as
    // the reason.
    try {
        std::vector<std::uint8_t> bytes;
        SavedGameRead read = ReadSavedGameBytes(files, path, bytes);
        if (!read.ok()) return read;
        // The checked read replaces the one above; only its bytes were needed.
        return CheckSavedGameBytes(bytes);
    } catch (const std::exception& e) {
        SavedGameRead read;
        return refused(read, SavedGameStatus::Unreadable, e.what());
    }
}

FileStatus WriteSavedGame(FileSystem& files, const std::string& path, const GlobGameRecord& record) {
    try {
        const RecordBytes bytes = record.toBytes();
        return ReplaceFileHoldingLock(files, path, bytes);
    } catch (const std::exception& e) {
        // A thrown exception has no errno of its own, so it is reported as EIO, with its text as
        // the reason.
        FileStatus status = FileStatus::fromErrno(EIO);
        status.text = e.what();
        return status;
    }
}

SavedGameOpenCheck CheckSavedGameForOpening(FileSystem& files, Dialogs& dialogs, const std::string& path,
                                            GlobGameRecord& record) {
    const SavedGameRead read = ReadSavedGame(files, path);
    switch (read.status) {
        case SavedGameStatus::Ok:
            // The caller's record is written only when the file is accepted.
            record = read.record;
            return SavedGameOpenCheck::Accepted;
        case SavedGameStatus::NotSavedGame:
            dialogs.message(NotSavedGameMessage(path), kFileTypeMismatchTitle, DialogButtons::Ok,
                            DialogIcon::Warning);
            return SavedGameOpenCheck::TryAnother;
        case SavedGameStatus::Changed:
            return dialogs.message(ChangedGameMessage(path), kOpenSavedGameTitle, DialogButtons::RetryCancel,
                                   DialogIcon::Warning) == DialogAnswer::Retry
                       ? SavedGameOpenCheck::TryAnother
                       : SavedGameOpenCheck::Cancelled;
        case SavedGameStatus::Unreadable:
            // Unreadable falls through to the critical box below the switch.
            break;
    }
    dialogs.message(SavedGameUnreadableMessage(path, read.reason), kOpenSavedGameTitle, DialogButtons::Ok,
                    DialogIcon::Critical);
    return SavedGameOpenCheck::Cancelled;
}

std::optional<std::string> AskSavedGamePath(Dialogs& dialogs, const std::string& startPath) {
    std::optional<std::string> path = dialogs.saveFile(kSaveGameTitle, kSaveGameFilter, startPath);
    // A blank path from the dialog counts as a cancel, the same as no path.
    if (path && path->empty()) return std::nullopt;
    return path;
}

void ReportSavedGameWrite(Dialogs& dialogs, const FileStatus& status) {
    // Success gets a plain box with no title; failure gets a critical box carrying the file
    // system's reason.
    if (status.ok())
        dialogs.message(kSavingCompletedText, "", DialogButtons::Ok, DialogIcon::None);
    else
        dialogs.message(SavingFailedMessage(reasonOf(status)), "", DialogButtons::Ok, DialogIcon::Critical);
}

}  // namespace quorvane
