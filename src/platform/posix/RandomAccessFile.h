#pragma once

#include <cstdint>
#include <span>

#include "platform/posix/FileStatus.h"

namespace quorvane {

// An open file read and written at byte offsets. Closing (or destroying) the file flushes what was
// written to disk before it lets go of the file and of any lock it holds.
class RandomAccessFile {
public:
    virtual ~RandomAccessFile() = default;
    // Reads bytes.size() bytes at offset; bytes past the end of the file read as zero.
    virtual FileStatus readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;
    virtual FileStatus writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
    // Makes everything written so far durable (fsync).
    virtual FileStatus sync() = 0;
    // Flushes when something was written, releases the lock and closes. A second call does nothing.
    virtual FileStatus close() = 0;
};

}  // namespace quorvane
