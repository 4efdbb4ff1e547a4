/*
 * Holds an existing file open under the write lock, or opened plainly where locking is
 * unsupported, while replaceFile puts the new bytes in place, then closes it.
 */
#include "platform/posix/LockedReplace.h"

#include <memory>

#include "platform/posix/FileSystem.h"

namespace quorvane {

FileStatus ReplaceFileHoldingLock(FileSystem& files, const std::string& path,
                                  std::span<const std::uint8_t> bytes) {
    std::unique_ptr<RandomAccessFile> held;
    // A file that does not exist yet is written with no lock held.
    if (files.exists(path)) {
        OpenResult opened = files.open(path, OpenMode::ExclusiveWrite);
        // A file system that cannot lock still lets the save go on, unlocked.
        if (opened.status.failure == FileFailure::LockingUnsupported)
            opened = files.open(path, OpenMode::PlainWrite);
        if (!opened.status.ok()) return opened.status;
        held = std::move(opened.file);
    }
    const FileStatus written = files.replaceFile(path, bytes);
    if (held) held->close();
    return written;
}

}  // namespace quorvane
