#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/posix/FileSystem.h"
#include "platform/posix/TextLineReader.h"

namespace quorvane {

// Reads lines from an open file within its limits: a line longer than maxLineBytes, or more than
// maxTotalBytes in all, is a read error, so an endless or enormous file cannot take the memory.
class PosixTextLineReader : public TextLineReader {
public:
    PosixTextLineReader(std::FILE* file, TextLimits limits) : file_(file), limits_(limits) {}
    ~PosixTextLineReader() override;
    PosixTextLineReader(const PosixTextLineReader&) = delete;
    PosixTextLineReader& operator=(const PosixTextLineReader&) = delete;

    bool atEnd() override;
    FileStatus readLine(std::string& line) override;

private:
    std::FILE* file_;
    TextLimits limits_;
    std::size_t total_ = 0;  // bytes taken from the file so far
};

}  // namespace quorvane
