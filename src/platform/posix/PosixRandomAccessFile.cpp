/*
 * Reads and writes one POSIX descriptor at explicit offsets with pread and pwrite, retrying after
 * signal interruptions and short transfers. written_ records a write since the last successful
 * fsync. sync clears it, and close fsyncs only when it is set, then sets the descriptor to -1 so
 * later calls report EBADF and a second close does nothing. The destructor calls close, so a file
 * dropped unclosed still flushes its writes.
 */
#include "platform/posix/PosixRandomAccessFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorvane {

PosixRandomAccessFile::~PosixRandomAccessFile() {
    close();
}

FileStatus PosixRandomAccessFile::readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    if (fd_ < 0) return FileStatus::fromErrno(EBADF);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Each pass asks only for what is still missing, at offset plus done; a 100-byte read that
        // gets 60 asks next for 40 at offset + 60.
        ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileStatus::fromErrno(errno);
        }
        if (n == 0) break;  // end of file: the rest reads as zero
        done += static_cast<std::size_t>(n);
    }
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(done), bytes.end(), std::uint8_t{0});
    return FileStatus::success();
}

FileStatus PosixRandomAccessFile::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) return FileStatus::fromErrno(EBADF);
    // Set before the loop, so even a failed or partial write makes close fsync.
    written_ = true;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileStatus::fromErrno(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return FileStatus::success();
}

FileStatus PosixRandomAccessFile::sync() {
    if (fd_ < 0) return FileStatus::fromErrno(EBADF);
    if (::fsync(fd_) != 0) return FileStatus::fromErrno(errno);
    written_ = false;
    return FileStatus::success();
}

FileStatus PosixRandomAccessFile::close() {
    if (fd_ < 0) return FileStatus::success();
    FileStatus status;
    // The data must be on disk before the lock goes with the descriptor.
    if (written_ && ::fsync(fd_) != 0) status = FileStatus::fromErrno(errno);
    // A close error is kept only when fsync did not fail first; the descriptor is marked closed
    // either way.
    if (::close(fd_) != 0 && status.ok()) status = FileStatus::fromErrno(errno);
    fd_ = -1;
    return status;
}

}  // namespace quorvane
