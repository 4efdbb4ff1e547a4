/*
 * Gets a new password in one of two ways. A stream is read as one line, and a closing carriage
 * return is dropped. At a terminal the password is read twice with echo off, and the two lines are
 * compared. Any copy that is not returned is zero-filled. EchoOff is a scope guard around both
 * prompts, and readLine reads raw bytes from the descriptor.
 */
#include "records/cli/PasswordInput.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <istream>
#include <ostream>

namespace quorvane {

namespace {

void dropCarriageReturn(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

// Echo off while a line is typed (the newline still shows); the terminal's settings come back
// however the reading ends.
class EchoOff {
public:
    explicit EchoOff(int fd) : fd_(fd) {
        // If tcgetattr fails, for example on a descriptor that is not a terminal, nothing is
        // changed and the destructor restores nothing.
        if (tcgetattr(fd_, &saved_) != 0) return;
        termios quiet = saved_;
        // Echo of characters and of erase and kill is turned off, while ECHONL still echoes the
        // newline. TCSAFLUSH first discards input typed ahead.
        quiet.c_lflag &= static_cast<tcflag_t>(~(ECHO | ECHOE | ECHOK));
        quiet.c_lflag |= ECHONL;
        active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (active_) tcsetattr(fd_, TCSANOW, &saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

// One line from the descriptor, byte by byte so that nothing after it is taken; nothing at the end of
// input.
std::optional<std::string> readLine(int fd) {
    std::string line;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        // A read interrupted by a signal is retried. Zero or an error ends the input, and a last
        // line without a newline is still returned.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return line.empty() ? std::nullopt : std::optional<std::string>(line);
        if (c == '\n') return line;
        // Bytes beyond 4096 are dropped, but reading continues up to the newline so the rest of
        // the line is still used up.
        if (line.size() < 4096) line += c;
    }
}

void wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
}

}  // namespace

std::optional<std::string> StreamPasswordInput::newPassword(std::ostream&) {
    std::string line;
    std::getline(in_, line);
    dropCarriageReturn(line);
    return line;
}

std::optional<std::string> TerminalPasswordInput::newPassword(std::ostream& err) {
    std::optional<std::string> first, second;
    {
        // The block ends EchoOff before the messages below, so echo is back on when they are
        // written.
        EchoOff quiet(terminal_);
        err << "New password: " << std::flush;
        first = readLine(terminal_);
        if (first) {
            err << "Type it again: " << std::flush;
            second = readLine(terminal_);
        }
    }
    if (!first || !second) {
        err << "records set-password: no password was typed\n";
        if (first) wipe(*first);
        return std::nullopt;
    }
    dropCarriageReturn(*first);
    dropCarriageReturn(*second);
    const bool same = *first == *second;
    // The second copy is zero-filled whether or not the two match; the first is zero-filled only
    // when it is refused.
    wipe(*second);
    if (!same) {
        wipe(*first);
        err << "records set-password: the two passwords differ; nothing was changed\n";
        return std::nullopt;
    }
    return first;
}

}  // namespace quorvane
