#pragma once

#include <cerrno>
#include <memory>
#include <optional>

#include "platform/posix/FileSystem.h"

namespace quorvane {

// Wraps a real file system for tests: can make one chosen write stop halfway with an I/O error, stop
// every write after the n-th as a killed process would, refuse exclusive opens as a file system without
// locks would, and counts the files still open.
//
// Writes are counted one by one: a record written at an offset, a whole file replaced or written in
// place, a file removed.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

    // The n-th write from now on (1 = the next one) writes only the first half of its bytes and fails.
    void failWrite(int n) { failAt_ = writes_ + n; }
    // The n-th read from now on fails with an I/O error.
    void failRead(int n) { failReadAt_ = reads_ + n; }
    // After n more writes the process is as good as killed: the next write and everything after it
    // never reach the disk, and every later write, flush and removal fails. With tearNext that next
    // write leaves its first half behind (a kill, or a power cut, in the middle of it).
    void dieAfterWrites(int n, bool tearNext = false) {
        dieAfter_ = writes_ + n;
        tearNext_ = tearNext;
    }
    bool dead() const { return killed_; }
    // Exclusive opens fail with this failure (LockingUnsupported, say) until cleared.
    void refuseExclusive(std::optional<FileFailure> failure) { refuseExclusive_ = failure; }
    int writes() const { return writes_; }
    int openFiles() const { return *openFiles_; }
    int opens(OpenMode mode) const { return opens_[static_cast<int>(mode)]; }

    bool exists(const std::string& path) override { return real_.exists(path); }
    LengthResult length(const std::string& path) override { return real_.length(path); }
    bool isReadOnly(const std::string& path) override { return real_.isReadOnly(path); }
    FileStatus createFile(const std::string& path, std::span<const std::uint8_t> bytes) override {
        return real_.createFile(path, bytes);
    }
    // Counts as one write; the failing one leaves the file as it was, as a replacement that never
    // completes does.
    FileStatus replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) override {
        if (nextWrite() != Fate::Done) return FileStatus::fromErrno(EIO);
        return real_.replaceFile(path, bytes);
    }
    TextOpenResult openText(const std::string& path, TextLimits limits = {}) override {
        return real_.openText(path, limits);
    }
    FileStatus writeTextFile(const std::string& path, const std::vector<std::string>& lines) override {
        return real_.writeTextFile(path, lines);
    }
    ReadResult readFile(const std::string& path, std::size_t maxBytes) override {
        return real_.readFile(path, maxBytes);
    }
    FileStatus writeFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) override {
        const Fate fate = nextWrite();
        if (fate == Fate::Done) return real_.writeFileDurably(path, bytes);
        if (fate == Fate::Half) real_.writeFileDurably(path, bytes.first(bytes.size() / 2));
        return FileStatus::fromErrno(EIO);
    }
    FileStatus removeFile(const std::string& path) override {
        if (nextWrite() != Fate::Done) return FileStatus::fromErrno(EIO);
        return real_.removeFile(path);
    }
    std::string resolvedPath(const std::string& path) override { return real_.resolvedPath(path); }

    OpenResult open(const std::string& path, OpenMode mode) override {
        ++opens_[static_cast<int>(mode)];
        if (mode == OpenMode::ExclusiveWrite && refuseExclusive_) {
            FileStatus status =
                FileStatus::fromErrno(*refuseExclusive_ == FileFailure::LockHeld ? EAGAIN : ENOLCK);
            status.failure = *refuseExclusive_;
            return {status, nullptr};
        }
        OpenResult result = real_.open(path, mode);
        if (result.status.ok()) result.file = std::make_unique<File>(*this, std::move(result.file));
        return result;
    }

private:
    // What becomes of the next write: done, half done and failed, or lost with the process.
    enum class Fate { Done, Half, Lost };
    Fate nextWrite() {
        if (killed_) return Fate::Lost;
        ++writes_;
        if (dieAfter_ >= 0 && writes_ > dieAfter_) {
            killed_ = true;
            return tearNext_ ? Fate::Half : Fate::Lost;
        }
        return writes_ == failAt_ ? Fate::Half : Fate::Done;
    }

    class File : public RandomAccessFile {
    public:
        File(FaultyFileSystem& owner, std::unique_ptr<RandomAccessFile> real)
            : owner_(owner), real_(std::move(real)), open_(owner.openFiles_) {
            ++*open_;
        }
        ~File() override { close(); }
        FileStatus readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
            if (++owner_.reads_ == owner_.failReadAt_) return FileStatus::fromErrno(EIO);
            return real_->readAt(offset, bytes);
        }
        FileStatus writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
            const Fate fate = owner_.nextWrite();
            if (fate == Fate::Done) return real_->writeAt(offset, bytes);
            if (fate == Fate::Half) {
                real_->writeAt(offset, bytes.first(bytes.size() / 2));
                real_->sync();
            }
            return FileStatus::fromErrno(EIO);
        }
        FileStatus sync() override {
            if (owner_.dead()) return FileStatus::fromErrno(EIO);
            return real_->sync();
        }
        FileStatus close() override {
            if (closed_) return FileStatus::success();
            closed_ = true;
            --*open_;
            return real_->close();
        }

    private:
        FaultyFileSystem& owner_;
        std::unique_ptr<RandomAccessFile> real_;
        std::shared_ptr<int> open_;
        bool closed_ = false;
    };

    FileSystem& real_;
    int writes_ = 0;
    int failAt_ = -1;
    int dieAfter_ = -1;
    bool tearNext_ = false;
    bool killed_ = false;
    int reads_ = 0;
    int failReadAt_ = -1;
    std::optional<FileFailure> refuseExclusive_;
    std::shared_ptr<int> openFiles_ = std::make_shared<int>(0);
    int opens_[3] = {0, 0, 0};
};

}  // namespace quorvane
