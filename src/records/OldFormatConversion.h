#pragma once

#include <string>
#include <vector>

#include "platform/BusyPointer.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/posix/FileSystem.h"
#include "records/PasswordHasher.h"
#include "records/RecordsList.h"
#include "records/RecordsSection.h"

namespace quorvane {

// The words of the two conversion screens.
namespace conversion_texts {
inline constexpr const char* kMessageTitle = "Quorvane";
inline constexpr const char* kOpenOldRecordsTitle =
    "Select an old format Records File to convert to the new format";
inline constexpr const char* kOldRecordsFilter = "Old Format Records Files (*.rec)";
inline constexpr const char* kSaveRecordsTitle =
    "Enter the file name for the converted new format Records File";
inline constexpr const char* kNewRecordsFilter = "New Format Records Files (*.zog)";
inline constexpr const char* kOpenOldListTitle =
    "Select an old format List File to convert to the new format";
inline constexpr const char* kOldListFilter = "Old Format List Files (*.rex)";
inline constexpr const char* kSaveListTitle = "Enter the file name for the converted new format List File";
inline constexpr const char* kNewListFilter = "New Format List Files (*.zox)";
inline constexpr const char* kCompleted =
    "Conversion completed. Click OK to convert another file, or Cancel to exit.";
inline constexpr const char* kCompletedTitle = "Conversion successful";
}  // namespace conversion_texts

// The name proposed for a converted file: the old path without its last four characters (its
// extension), followed by the new extension (".zog" or ".zox").
std::string proposedConvertedName(const std::string& oldPath, const std::string& newExtension);

// What a conversion did, or why it did not.
struct ConversionResult {
    enum class Stage { Done, Source, Target };
    Stage stage = Stage::Source;  // which file refused, when not done
    std::string message;          // the words of the box when not done
    FileStatus status;

    bool ok() const { return stage == Stage::Done; }
};

// One section of a converted Records file as the records verify command would find it.
struct ConvertedSection {
    RecordsSection section = RecordsSection::ZogletsNovice;
    int count = 0;                      // games stored (0 when the index cannot be ranked)
    std::vector<std::string> problems;  // empty when the section holds every rule
};

struct RecordsConversion {
    ConversionResult result;
    std::string title;  // of record 1, trailing blanks removed
    std::vector<ConvertedSection> sections;
    bool verifies = false;  // every section holds its rules and every ranked game matches its index
};

// Converts an old Records file into a new Records file. The source is only read. The target is created
// whole or not at all (written beside it, flushed, renamed); an existing file is never replaced.
RecordsConversion convertRecordsFile(FileSystem& files, Random& random, const PasswordHasher& hasher,
                                     const std::string& source, const std::string& target);

struct ListConversion {
    ConversionResult result;
    std::vector<RecordsList::Entry> entries;
};

// Converts an old List file into a List file of the same entries, created whole or not at all; an
// existing file is never replaced.
ListConversion convertListFile(FileSystem& files, const std::string& source, const std::string& target);

// What the conversion screens work with.
struct ConversionServices {
    FileSystem& files;
    Dialogs& dialogs;
    Random& random;
    const PasswordHasher& hasher;
    BusyPointer& busy;
};

// "Convert an old format Records file to new format", without widgets: the open dialog, the save dialog
// with the proposed name, the conversion and "Conversion successful", again and again until a dialog is
// cancelled. A source that cannot be read is reported and the open dialog comes back; a target that
// cannot be made is reported and the save dialog comes back. Returns when the main screen is to open.
// Answers the number of files converted.
int runConvertRecFile(ConversionServices& services);

// "Convert an old format List file to new format": the same for List files, except that an old List file
// that cannot be opened or read ends the conversion (after its message).
int runConvertListFile(ConversionServices& services);

}  // namespace quorvane
