#include "platform/posix/PosixTextLineReader.h"

#include <cerrno>
#include <string>

namespace quorvane {

PosixTextLineReader::~PosixTextLineReader() {
    if (file_ != nullptr) std::fclose(file_);
}

bool PosixTextLineReader::atEnd() {
    int c = std::getc(file_);
    if (c == EOF) return !std::ferror(file_);  // an error is not the end: the next read reports it
    std::ungetc(c, file_);
    return false;
}

FileStatus PosixTextLineReader::readLine(std::string& line) {
    line.clear();
    errno = 0;
    for (;;) {
        int c = std::getc(file_);
        if (c == EOF) {
            if (std::ferror(file_)) return FileStatus::fromErrno(errno != 0 ? errno : EIO);
            break;
        }
        if (++total_ > limits_.maxTotalBytes) {
            return FileStatus::tooLong("the file is longer than " + std::to_string(limits_.maxTotalBytes) +
                                       " bytes");
        }
        if (c == '\n') break;
        // The carriage return of a CR LF line end is not part of the line, nor of its length.
        if (line.size() >= limits_.maxLineBytes && !(line.size() == limits_.maxLineBytes && c == '\r')) {
            return FileStatus::tooLong("a line is longer than " + std::to_string(limits_.maxLineBytes) +
                                       " characters");
        }
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return FileStatus::success();
}

}  // namespace quorvane
