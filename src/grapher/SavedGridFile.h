#pragma once

#include <optional>
#include <string>

#include "grapher/SavedGridRecord.h"
#include "platform/posix/FileSystem.h"

namespace quorvane {

class Dialogs;

// What File > "&Open..." makes of a chosen name, by its last four characters in upper case.
enum class SavedFileType { Grid, Game, NotSavedWork };
SavedFileType SavedFileTypeOf(const std::string& path);

// The system's words about saved grid files.
inline constexpr const char* FileTypeMismatchTitle = "File Type Mismatch";
inline constexpr const char* SavingCompletedText = "Saving completed.";
inline constexpr const char* SaveGridTitle = "Save";
inline constexpr const char* SaveGridFilter = "Vivadada Derared (*.zoe)";
inline constexpr const char* SavedGridExtension = ".zoe";
std::string NotSavedWorkMessage(const std::string& path);
std::string NotSavedGridMessage(const std::string& path);
// A file that could not be written or read, with the system's reason.
std::string SaveFailedMessage(const std::string& path, const std::string& reason);
std::string OpenFailedMessage(const std::string& path, const std::string& reason);
inline constexpr const char* SaveFailedTitle = "Saving";
inline constexpr const char* OpenFailedTitle = "Opening a Saved Grid";

enum class SavedGridReadStatus {
    Ok,
    // No mark (a short file reads as zeros where it ends, so it fails here unless the mark is there).
    NotSavedGrid,
    // The mark is there but the record cannot be a Grapher window's (detail in reason).
    Damaged,
    // The file could not be opened or read (the system's reason).
    Unreadable,
};

struct SavedGridReadResult {
    SavedGridReadStatus status = SavedGridReadStatus::Unreadable;
    SavedGridRecord record;  // as read, whatever the status (zeros when unreadable)
    std::string reason;

    bool ok() const { return status == SavedGridReadStatus::Ok; }
};

// Reads record 1 of a saved grid file for shared reading; never throws.
SavedGridReadResult ReadSavedGrid(FileSystem& files, const std::string& path);

// Writes the record as the whole file: the file appears or is replaced complete or not at all, and
// nothing of a longer old file stays after the record. An existing file is held under the whole-file
// write lock meanwhile. Returns the system's reason on failure.
FileStatus WriteSavedGrid(FileSystem& files, const std::string& path, const SavedGridRecord& record);

// The open side of File > "&Open..." for a name already known to be a saved grid: reads it; on a
// missing mark or a damaged record shows the "File Type Mismatch" box (the Open dialog should come
// back); on a read failure shows the reason (the command should end). record is set when Accepted.
enum class SavedGridOpenCheck { Accepted, WrongKind, Failed };
SavedGridOpenCheck CheckSavedGridForOpening(FileSystem& files, Dialogs& dialogs, const std::string& path,
                                            SavedGridRecord& record);

// The save side: the Save dialog (nullopt when cancelled or failed), then the writing, then the box
// that says how it went ("Saving completed." with an empty title, or the reason). The screen shows
// the busy pointer around WriteSavedGrid.
std::optional<std::string> AskSavedGridPath(Dialogs& dialogs, const std::string& startPath);
void ReportSavedGridWrite(Dialogs& dialogs, const std::string& path, const FileStatus& status);

}  // namespace quorvane
