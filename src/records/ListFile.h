#pragma once

#include <string>

#include "platform/posix/FileSystem.h"
#include "records/RecordsList.h"

namespace quorvane {

// A List file (".zox"): a text file of entries of two lines each, the path of a Records file and its
// title, lines ended by CR LF (LF alone is read as well).

struct ListReadResult {
    bool ok = false;
    std::string message;  // shown in an OK box when not ok
};

// What a List file may hold: a line is at most a path's length, and the file no more than eleven entries
// of two such lines with room for skipped empty pairs between them. A longer line or file is a read error.
inline constexpr TextLimits kListFileLimits{4096, 128 * 1024};

// Appends the file's entries to the list up to index 10; an entry whose path line is empty is skipped,
// a path without a title line gets an empty title. A failure keeps the entries read so far. A FIFO, a
// device or a folder is refused at once, never waited on.
ListReadResult readListFile(FileSystem& files, const std::string& path, RecordsList& list);

// Writes the list's entries, two lines each; the file on disk is replaced only once the new one is whole.
FileStatus writeListFile(FileSystem& files, const std::string& path, const RecordsList& list);

}  // namespace quorvane
