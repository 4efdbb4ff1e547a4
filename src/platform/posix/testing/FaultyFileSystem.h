#pragma once

#include <cerrno>
#include <memory>
#include <optional>

#include "platform/posix/FileSystem.h"

namespace quorvane {

// Wraps a real file system for tests: can make one chosen write stop halfway with an I/O error, refuse
// exclusive opens as a file system without locks would, and counts the files still open.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

    // The n-th write from now on (1 = the next one) writes only the first half of its bytes and fails.
    void failWrite(int n) { failAt_ = writes_ + n; }
    // The n-th read from now on fails with an I/O error.
    void failRead(int n) { failReadAt_ = reads_ + n; }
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
        if (++writes_ == failAt_) return FileStatus::fromErrno(EIO);
        return real_.replaceFile(path, bytes);
    }
    TextOpenResult openText(const std::string& path) override { return real_.openText(path); }
    FileStatus writeTextFile(const std::string& path, const std::vector<std::string>& lines) override {
        return real_.writeTextFile(path, lines);
    }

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
            if (++owner_.writes_ == owner_.failAt_) {
                real_->writeAt(offset, bytes.first(bytes.size() / 2));
                real_->sync();
                return FileStatus::fromErrno(EIO);
            }
            return real_->writeAt(offset, bytes);
        }
        FileStatus sync() override { return real_->sync(); }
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
    int reads_ = 0;
    int failReadAt_ = -1;
    std::optional<FileFailure> refuseExclusive_;
    std::shared_ptr<int> openFiles_ = std::make_shared<int>(0);
    int opens_[3] = {0, 0, 0};
};

}  // namespace quorvane
