#pragma once

#include <string>
#include <vector>

#include "platform/posix/FileSystem.h"
#include "records/RecordsList.h"

namespace quorvane {

// A List file of the earlier format (".rex"): a text file of one entry per non-empty line, the path of a
// Records file, a blank and its title.

// What an old List file may hold: eleven lines of a path and a title with room for empty lines between
// them. A longer line or file is a read error. The parts of a line that fits also fit the lines of a List
// file, so a converted list always reads back.
inline constexpr TextLimits kOldListFileLimits{4096, 128 * 1024};

// Splits one line. The path ends at the first blank after the first "." of the line (the dot of its
// extension, so dots and blanks in folder names before it stay in the path); the title is the rest with
// blanks trimmed at both ends. A line without a blank after its dot is a path with an empty title. A line
// without any dot ends its path at its first blank.
RecordsList::Entry splitOldListLine(const std::string& line);

struct OldListRead {
    bool ok = false;
    std::vector<RecordsList::Entry> entries;  // at most eleven; those read before a failure stay
    std::string message;                      // shown in an OK box when not ok
};

// Reads an old List file: lines until the end or until eleven entries were taken, skipping empty lines
// (and lines of blanks alone, which name no file). Opened without blocking; a FIFO, a device or a folder
// is refused at once.
OldListRead readOldListFile(FileSystem& files, const std::string& path);

}  // namespace quorvane
