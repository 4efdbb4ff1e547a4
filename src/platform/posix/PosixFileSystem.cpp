#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

struct CheckedOpen {
    FileStatus status;
    int fd = -1;
};

// Opens without waiting: a FIFO would block the open itself until someone writes to it, and a device
// could block or answer without end. Anything but a regular file is refused before a byte is read.
CheckedOpen openRegularFile(const std::string& path, int flags, mode_t mode = 0) {
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) return {FileStatus::fromErrno(errno), -1};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        FileStatus status = FileStatus::fromErrno(errno);
        ::close(fd);
        return {status, -1};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        FileStatus status = FileStatus::notRegularFile();
        if (S_ISDIR(st.st_mode)) status.text = FileStatus::fromErrno(EISDIR).text;
        return {status, -1};
    }
    // Reads and writes of a regular file never wait anyway; the flag goes so nothing can tell.
    int current = ::fcntl(fd, F_GETFL);
    if (current >= 0) ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK);
    return {FileStatus::success(), fd};
}

// The hidden temporary name of a file being written beside its target: "." + name + ".tmp-" and three
// numbers joined by "-" (process, counter, time).
std::string tempPrefixOf(const std::string& target) {
    return "." + baseNameOf(target) + ".tmp-";
}

bool isTempNameOf(const std::string& entry, const std::string& prefix) {
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return false;
    int numbers = 1;
    bool digitBefore = false;
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else if (c == '-' && digitBefore) {
            ++numbers;
            digitBefore = false;
        } else {
            return false;
        }
    }
    return digitBefore && numbers == 3;
}

// A temporary file of an earlier write of the same target that was stopped before it could rename or
// remove it (a process killed at its flush). Only regular files of exactly this name pattern that have
// not changed for a long time go: a station writing the same file right now is never disturbed.
void removeStaleTempFiles(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = tempPrefixOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isTempNameOf(name, prefix)) continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < PosixFileSystem::kStaleTempSeconds) continue;
        ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// A new file beside the target holding the given bytes, flushed to disk. Created with the usual
// permissions (0666 less the umask) so that other stations can use the final file.
struct TempFile {
    std::string path;
    FileStatus status;
};

TempFile writeTempFileBeside(const std::string& target, std::span<const std::uint8_t> bytes) {
    static std::atomic<unsigned> counter{0};
    removeStaleTempFiles(target);
    TempFile temp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        temp.path = folderOf(target) + "/" + tempPrefixOf(target) + std::to_string(::getpid()) + "-" +
                    std::to_string(counter.fetch_add(1)) + "-" + std::to_string(stamp % 100000);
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
    CheckedOpen opened = openRegularFile(path, mode == OpenMode::SharedRead ? O_RDONLY : O_RDWR);
    if (!opened.status.ok()) return {opened.status, nullptr};
    const int fd = opened.fd;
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
    if (existed && !S_ISREG(old.st_mode)) return FileStatus::notRegularFile();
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

TextOpenResult PosixFileSystem::openText(const std::string& path, TextLimits limits) {
    CheckedOpen opened = openRegularFile(path, O_RDONLY);
    if (!opened.status.ok()) return {opened.status, nullptr};
    std::FILE* file = ::fdopen(opened.fd, "rb");
    if (file == nullptr) {
        FileStatus status = FileStatus::fromErrno(errno);
        ::close(opened.fd);
        return {status, nullptr};
    }
    return {FileStatus::success(), std::make_unique<PosixTextLineReader>(file, limits)};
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

ReadResult PosixFileSystem::readFile(const std::string& path, std::size_t maxBytes) {
    CheckedOpen opened = openRegularFile(path, O_RDONLY);
    if (!opened.status.ok()) return {opened.status, {}};
    ReadResult result;
    // One byte more than allowed tells a file that is too long, even one that grows meanwhile.
    std::vector<std::uint8_t> bytes(maxBytes + 1);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(opened.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileStatus::fromErrno(errno);
            ::close(opened.fd);
            return result;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(opened.fd);
    if (done > maxBytes) {
        result.status = FileStatus::tooLong("the file is longer than " + std::to_string(maxBytes) + " bytes");
        return result;
    }
    bytes.resize(done);
    result.bytes = std::move(bytes);
    return result;
}

FileStatus PosixFileSystem::writeFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Not cut when opened: whatever sits at that name must first prove to be a regular file of ours.
    CheckedOpen opened = openRegularFile(path, O_WRONLY | O_CREAT | O_NOFOLLOW, 0666);
    if (!opened.status.ok()) return opened.status;
    FileStatus status;
    if (::ftruncate(opened.fd, 0) != 0) status = FileStatus::fromErrno(errno);
    if (status.ok()) status = writeAll(opened.fd, bytes.data(), bytes.size());
    if (status.ok() && ::fsync(opened.fd) != 0) status = FileStatus::fromErrno(errno);
    if (::close(opened.fd) != 0 && status.ok()) status = FileStatus::fromErrno(errno);
    if (status.ok()) syncFolder(folderOf(path));
    return status;
}

FileStatus PosixFileSystem::removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return FileStatus::fromErrno(errno);
    syncFolder(folderOf(path));
    return FileStatus::success();
}

std::string PosixFileSystem::resolvedPath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string result = resolved;
    std::free(resolved);
    return result;
}

}  // namespace quorvane
