#pragma once

#include <string>

#include "platform/posix/FileStatus.h"

namespace quorvane {

// Reads a text file line by line; lines may end in CR LF or in LF alone.
class TextLineReader {
public:
    virtual ~TextLineReader() = default;
    virtual bool atEnd() = 0;
    // The next line without its line end.
    virtual FileStatus readLine(std::string& line) = 0;
};

}  // namespace quorvane
