#pragma once

#include "platform/posix/RandomAccessFile.h"

namespace quorvane {

// Owns one file descriptor; a lock taken on it ends with the descriptor.
class PosixRandomAccessFile : public RandomAccessFile {
public:
    explicit PosixRandomAccessFile(int fd) : fd_(fd) {}
    ~PosixRandomAccessFile() override;
    PosixRandomAccessFile(const PosixRandomAccessFile&) = delete;
    PosixRandomAccessFile& operator=(const PosixRandomAccessFile&) = delete;

    FileStatus readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override;
    FileStatus writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
    FileStatus sync() override;
    FileStatus close() override;

private:
    int fd_;
    bool written_ = false;
};

}  // namespace quorvane
