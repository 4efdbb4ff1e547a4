#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/posix/LockErrors.h"
#include "platform/posix/PosixRandomAccessFile.h"
#include "platform/posix/PosixTextLineReader.h"

namespace quorvane {

namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileStatus writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileStatus::fromErrno(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return FileStatus::success();
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems refuse to sync a folder; the file itself is already on disk
    ::close(fd);
}

// A new file beside the target holding the given bytes, flushed to disk. Created with the usual
// permissions (0666 less the umask) so that other stations can use the final file.
struct TempFile {
    std::string path;
    FileStatus status;
};

TempFile writeTempFileBeside(const std::string& target, std::span<const std::uint8_t> bytes) {
    static std::atomic<unsigned> counter{0};
    TempFile temp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        temp.path = folderOf(target) + "/." + baseNameOf(target) + ".tmp-" + std::to_string(::getpid()) +
                    "-" + std::to_string(counter.fetch_add(1)) + "-" + std::to_string(stamp % 100000);
        int fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            temp.status = FileStatus::fromErrno(errno);
            return temp;
        }
        temp.status = writeAll(fd, bytes.data(), bytes.size());
        if (temp.status.ok() && ::fsync(fd) != 0) temp.status = FileStatus::fromErrno(errno);
        if (::close(fd) != 0 && temp.status.ok()) temp.status = FileStatus::fromErrno(errno);
        if (!temp.status.ok()) ::unlink(temp.path.c_str());
        return temp;
    }
    temp.status = FileStatus::fromErrno(EEXIST);
    return temp;
}

}  // namespace

bool PosixFileSystem::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

LengthResult PosixFileSystem::length(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {FileStatus::fromErrno(errno), 0};
    return {FileStatus::success(), static_cast<std::uint64_t>(st.st_size)};
}

bool PosixFileSystem::isReadOnly(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // The permission bits are the file's read-only attribute; access() adds what this user may do
    // (it says yes to root whatever the bits are, hence both).
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

OpenResult PosixFileSystem::open(const std::string& path, OpenMode mode) {
    int flags = (mode == OpenMode::SharedRead ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return {FileStatus::fromErrno(errno), nullptr};
    if (mode == OpenMode::ExclusiveWrite) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0;
        lock.l_len = 0;  // the whole file, however long
        lock.l_pid = 0;  // required for open-file-description locks
        if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
            int code = errno;
            ::close(fd);
            FileStatus status = FileStatus::fromErrno(code);
            status.failure = classifyLockError(code);
            return {status, nullptr};
        }
    }
    return {FileStatus::success(), std::make_unique<PosixRandomAccessFile>(fd)};
}

FileStatus PosixFileSystem::createFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (exists(path)) return FileStatus::fromErrno(EEXIST);
    TempFile temp = writeTempFileBeside(path, bytes);
    if (!temp.status.ok()) return temp.status;
    // Never replace a file that appeared meanwhile (another station creating the same name).
    if (::renameat2(AT_FDCWD, temp.path.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        int code = errno;
        if (code == EINVAL || code == ENOSYS || code == EOPNOTSUPP) {
            // File systems without the no-replace rename: a hard link fails just as well on an existing name.
            code = ::link(temp.path.c_str(), path.c_str()) == 0 ? 0 : errno;
        }
        ::unlink(temp.path.c_str());
        if (code != 0) return FileStatus::fromErrno(code);
    }
    syncFolder(folderOf(path));
    return FileStatus::success();
}

FileStatus PosixFileSystem::replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    // A link is followed, so that the file it names is replaced and the link stays.
    std::string target = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return FileStatus::fromErrno(EISDIR);
    TempFile temp = writeTempFileBeside(target, bytes);
    if (!temp.status.ok()) return temp.status;
    if (existed) ::chmod(temp.path.c_str(), old.st_mode & 07777);  // as it was; best effort
    if (::rename(temp.path.c_str(), target.c_str()) != 0) {
        FileStatus status = FileStatus::fromErrno(errno);
        ::unlink(temp.path.c_str());
        return status;
    }
    syncFolder(folderOf(target));
    return FileStatus::success();
}

TextOpenResult PosixFileSystem::openText(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) return {FileStatus::fromErrno(errno), nullptr};
    return {FileStatus::success(), std::make_unique<PosixTextLineReader>(file)};
}

FileStatus PosixFileSystem::writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    auto bytes =
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    TempFile temp = writeTempFileBeside(path, bytes);
    if (!temp.status.ok()) return temp.status;
    if (::rename(temp.path.c_str(), path.c_str()) != 0) {
        FileStatus status = FileStatus::fromErrno(errno);
        ::unlink(temp.path.c_str());
        return status;
    }
    syncFolder(folderOf(path));
    return FileStatus::success();
}

}  // namespace quorvane
