#pragma once

#include <cerrno>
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

// The files the program touches: Records files, List files and saved work. Tests put a double in its
// place to make a write fail halfway.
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

    virtual TextOpenResult openText(const std::string& path) = 0;
    // Writes (or replaces) a text file, each line ended by CR LF; the old content stays whole until the
    // new content is complete on disk.
    virtual FileStatus writeTextFile(const std::string& path, const std::vector<std::string>& lines) = 0;
};

}  // namespace quorvane
