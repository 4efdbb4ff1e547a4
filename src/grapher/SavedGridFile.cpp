/*
 * Reads, checks and writes saved grid files, and words the message boxes about them. ReadSavedGrid
 * opens the file for shared reading, reads one record's bytes and decodes them. It tests the mark
 * before SavedGridDamage, so a file without the mark is reported as not a grid rather than as
 * damaged, and a std::exception anywhere becomes Unreadable. CheckSavedGridForOpening turns that
 * status into a dialog and an outcome, and copies the record out only when it is accepted. On the
 * save side, AskSavedGridPath comes first, then WriteSavedGrid, then ReportSavedGridWrite with the
 * status the write returned.
 */
#include "grapher/SavedGridFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <exception>
#include <memory>
#include <utility>

#include "platform/Dialogs.h"
#include "platform/posix/LockedReplace.h"

namespace quorvane {

namespace {

// Gives the message boxes a reason even when the status carries no text, so a box never ends in
// "could not be read: .".
std::string reasonOf(const FileStatus& status) {
    return status.text.empty() ? std::string("unknown error") : status.text;
}

}  // namespace

SavedFileType SavedFileTypeOf(const std::string& path) {
    // A name shorter than four characters is compared whole: "a.zoe" gives ".ZOE", while "x.z"
    // gives "X.Z" and so is not saved work.
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    // The cast to unsigned char keeps std::toupper defined for bytes above 127.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
    if (tail == ".ZOE" || tail == ".EZO") return SavedFileType::Grid;
    if (tail == ".ZOM") return SavedFileType::Game;
    return SavedFileType::NotSavedWork;
}

std::string NotSavedWorkMessage(const std::string& path) {
    return "File " + path + " is not saved work.  Try another file.";
}

std::string NotSavedGridMessage(const std::string& path) {
    return "File " + path + " is not a saved Vivadada Derared grid.  Try another file.";
}

std::string SaveFailedMessage(const std::string& path, const std::string& reason) {
    return "File " + path + " could not be saved: " + reason + ".";
}

std::string OpenFailedMessage(const std::string& path, const std::string& reason) {
    return "File " + path + " could not be read: " + reason + ".";
}

SavedGridReadResult ReadSavedGrid(FileSystem& files, const std::string& path) {
    SavedGridReadResult result;
    try {
        // On failure the result keeps its default Unreadable status and takes the system's reason.
        OpenResult opened = files.open(path, OpenMode::SharedRead);
        if (!opened.status.ok()) {
            result.reason = reasonOf(opened.status);
            return result;
        }
        // Zero-filled, so bytes past the end of a short file stay zero and the mark test below
        // rejects it unless the mark itself was read.
        SavedGridBytes bytes{};
        const FileStatus read = opened.file->readAt(0, bytes);
        // The file is closed before the read status is tested, so the early return below also
        // leaves it closed.
        opened.file->close();
        if (!read.ok()) {
            result.reason = reasonOf(read);
            return result;
        }
        // The record is kept even when a later test fails, as the result's record field promises.
        result.record = DecodeSavedGrid(bytes);
        if (result.record.mark != SavedGridRecord::Mark) {
            result.status = SavedGridReadStatus::NotSavedGrid;
            result.reason = "no saved grid mark";
            return result;
        }
        // Runs only on marked records; the first problem found becomes the reason.
        if (auto damage = SavedGridDamage(result.record)) {
            result.status = SavedGridReadStatus::Damaged;
            result.reason = *damage;
            return result;
        }
        result.status = SavedGridReadStatus::Ok;
    } catch (const std::exception& e) {
        result.status = SavedGridReadStatus::Unreadable;
        result.reason = e.what();
    }
    return result;
}

FileStatus WriteSavedGrid(FileSystem& files, const std::string& path, const SavedGridRecord& record) {
    try {
        const SavedGridBytes bytes = EncodeSavedGrid(record);
        return ReplaceFileHoldingLock(files, path, bytes);
    } catch (const std::exception& e) {
        // A std::exception from encoding or replacing becomes an EIO status carrying the
        // exception's text, so the caller still gets a FileStatus.
        FileStatus status = FileStatus::fromErrno(EIO);
        status.text = e.what();
        return status;
    }
}

SavedGridOpenCheck CheckSavedGridForOpening(FileSystem& files, Dialogs& dialogs, const std::string& path,
                                            SavedGridRecord& record) {
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    switch (read.status) {
        case SavedGridReadStatus::Ok:
            record = read.record;
            return SavedGridOpenCheck::Accepted;
        case SavedGridReadStatus::NotSavedGrid:
        case SavedGridReadStatus::Damaged:
            dialogs.message(NotSavedGridMessage(path), FileTypeMismatchTitle, DialogButtons::Ok,
                            DialogIcon::Warning);
            return SavedGridOpenCheck::WrongKind;
        // Unreadable leaves the switch for the shared failure box below, as would any status the
        // switch does not list.
        case SavedGridReadStatus::Unreadable:
            break;
    }
    dialogs.message(OpenFailedMessage(path, read.reason), OpenFailedTitle, DialogButtons::Ok,
                    DialogIcon::Critical);
    return SavedGridOpenCheck::Failed;
}

std::optional<std::string> AskSavedGridPath(Dialogs& dialogs, const std::string& startPath) {
    std::optional<std::string> path = dialogs.saveFile(SaveGridTitle, SaveGridFilter, startPath);
    // An empty name from the dialog counts as cancelled, so callers get either nullopt or a
    // non-empty path.
    if (path && path->empty()) return std::nullopt;
    return path;
}

void ReportSavedGridWrite(Dialogs& dialogs, const std::string& path, const FileStatus& status) {
    if (status.ok())
        dialogs.message(SavingCompletedText, "", DialogButtons::Ok, DialogIcon::None);
    else
        dialogs.message(SaveFailedMessage(path, reasonOf(status)), SaveFailedTitle, DialogButtons::Ok,
                        DialogIcon::Critical);
}

}  // namespace quorvane
