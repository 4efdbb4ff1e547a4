#pragma once

#include <string>

namespace quorvane {

// What went wrong with a file operation, as far as the Records code needs to tell cases apart.
enum class FileFailure {
    None,
    NotFound,
    // Another process (another station) holds the write lock.
    LockHeld,
    // The file system cannot lock files at all (some network shares).
    LockingUnsupported,
    AlreadyExists,
    // A FIFO, a device, a folder or a socket where a file of data was expected: never read or written.
    NotRegularFile,
    Other,
};

struct FileStatus {
    FileFailure failure = FileFailure::None;
    int code = 0;      // errno, or 0
    std::string text;  // the platform's own words for the error

    bool ok() const { return failure == FileFailure::None; }

    static FileStatus success() { return {}; }
    static FileStatus fromErrno(int code);
    static FileStatus notRegularFile();
    // A file (or a line of a text file) longer than its format allows; text says what was too long.
    static FileStatus tooLong(const std::string& text);
};

}  // namespace quorvane
