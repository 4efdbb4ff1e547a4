#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/posix/FileStatus.h"
#include "platform/posix/RandomAccessFile.h"
#include "platform/posix/TextLineReader.h"

namespace quorvane {

enum class OpenMode {
    // Read access; others may read and write meanwhile.
    SharedRead,
    // Read and write access under a whole-file write lock; others may still read.
    ExclusiveWrite,
    // Read and write access without a lock, for file systems that cannot lock.
    PlainWrite,
};

struct OpenResult {
    FileStatus status;
    std::unique_ptr<RandomAccessFile> file;  // set when status.ok()
};

struct LengthResult {
    FileStatus status;
    std::uint64_t length = 0;
};

struct TextOpenResult {
    FileStatus status;
    std::unique_ptr<TextLineReader> reader;
};

// How much of a text file a reader takes: a longer line, or more bytes in all, is a read error.
struct TextLimits {
    std::size_t maxLineBytes = 64 * 1024;
    std::size_t maxTotalBytes = 16 * 1024 * 1024;
};

struct ReadResult {
    FileStatus status;
    std::vector<std::uint8_t> bytes;  // the whole file when status.ok()
};

// The files the program touches: Records files, List files and saved work. Tests put a double in its
// place to make a write fail halfway.
//
// Every open of a file a person names is made without waiting (a FIFO or a device would block it) and
// refuses what is not a regular file (FileFailure::NotRegularFile), so no reader can be made to hang.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path) = 0;
    virtual LengthResult length(const std::string& path) = 0;
    // True when the file may not be written: no write permission bit is set, or this user cannot write it.
    virtual bool isReadOnly(const std::string& path) = 0;

    virtual OpenResult open(const std::string& path, OpenMode mode) = 0;

    // Creates a file that must not exist yet with exactly these bytes, durably and all at once: the
    // file appears complete or not at all.
    virtual FileStatus createFile(const std::string& path, std::span<const std::uint8_t> bytes) = 0;

    // Makes the file hold exactly these bytes, whether or not it exists and however long it was: the
    // old content stays whole until the new content is complete on disk, and an existing file keeps
    // its permissions. File systems that cannot do this say so (ENOTSUP).
    virtual FileStatus replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
        (void)path;
        (void)bytes;
        return FileStatus::fromErrno(ENOTSUP);
    }

    // Reads a text file line by line, within the limits: a longer line or a longer file reads as an error.
    virtual TextOpenResult openText(const std::string& path, TextLimits limits = {}) = 0;
    // Writes (or replaces) a text file, each line ended by CR LF; the old content stays whole until the
    // new content is complete on disk.
    virtual FileStatus writeTextFile(const std::string& path, const std::vector<std::string>& lines) = 0;

    // Reads a whole file of at most maxBytes bytes; a longer one is refused (EFBIG), unread.
    virtual ReadResult readFile(const std::string& path, std::size_t maxBytes) {
        (void)path;
        (void)maxBytes;
        return {FileStatus::fromErrno(ENOTSUP), {}};
    }
    // Writes the file in place, created or cut to exactly these bytes, then flushes it and its folder to
    // disk. Not all at once: after a crash the file may hold only part of the bytes, so what is written
    // this way must tell a whole copy from a torn one itself. A symbolic link is never followed.
    virtual FileStatus writeFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
        (void)path;
        (void)bytes;
        return FileStatus::fromErrno(ENOTSUP);
    }
    // Removes the file (never a folder) and flushes its folder to disk.
    virtual FileStatus removeFile(const std::string& path) {
        (void)path;
        return FileStatus::fromErrno(ENOTSUP);
    }
    // The path with its symbolic links followed, or the path as given when it cannot be resolved.
    virtual std::string resolvedPath(const std::string& path) { return path; }
};

}  // namespace quorvane
