#pragma once

#include <cstdio>

#include "platform/posix/TextLineReader.h"

namespace quorvane {

class PosixTextLineReader : public TextLineReader {
public:
    explicit PosixTextLineReader(std::FILE* file) : file_(file) {}
    ~PosixTextLineReader() override;
    PosixTextLineReader(const PosixTextLineReader&) = delete;
    PosixTextLineReader& operator=(const PosixTextLineReader&) = delete;

    bool atEnd() override;
    FileStatus readLine(std::string& line) override;

private:
    std::FILE* file_;
};

}  // namespace quorvane
