#pragma once

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace quorvane {

// Where a command writes: one JSON object or array on out, messages on err; exitCode is what
// quorvane-cli returns (0 done, 1 failed/refused, 2 bad arguments, others as a command documents).
struct CommandIo {
    std::ostream& out;
    std::ostream& err;
    int exitCode = 0;
};

// Prints the value on one line and a newline. Reals are written as %.9g, with more digits only when a
// double needs them to read back the same (no ".0" on whole values); -0 as 0, a value that is not finite as
// null; texts that are not valid UTF-8 are escaped as JsonText does.
void PrintJson(CommandIo& io, const nlohmann::ordered_json& value);

// A single-precision value as the tool prints reals: rounded to 9 significant digits, -0 as 0
// (a value that is not finite is null).
nlohmann::ordered_json JsonReal(float value);

// Text for JSON: invalid UTF-8 bytes are escaped, never thrown on. Each byte that is not part of a
// valid UTF-8 sequence becomes the four characters \xHH (HH its value in lower-case hex).
std::string JsonText(const std::string& bytes);

// A usage error: message on err, exitCode 2.
void UsageError(CommandIo& io, const std::string& message);

}  // namespace quorvane
