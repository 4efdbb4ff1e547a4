#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace quorvane {

// Where records set-password gets the new password.
class PasswordInput {
public:
    virtual ~PasswordInput() = default;
    // The new password as typed; nothing (and the reason on err) when there is none to take.
    virtual std::optional<std::string> newPassword(std::ostream& err) = 0;
};

// One line of a stream, as a script pipes it in (a closing carriage return is dropped).
class StreamPasswordInput : public PasswordInput {
public:
    explicit StreamPasswordInput(std::istream& in) : in_(in) {}
    std::optional<std::string> newPassword(std::ostream& err) override;

private:
    std::istream& in_;
};

// A person at a terminal: asked on err, typed twice on the terminal without echo; refused when the two
// differ.
class TerminalPasswordInput : public PasswordInput {
public:
    // terminal: the file descriptor of the terminal the lines are read from.
    explicit TerminalPasswordInput(int terminal) : terminal_(terminal) {}
    std::optional<std::string> newPassword(std::ostream& err) override;

private:
    int terminal_;
};

}  // namespace quorvane
