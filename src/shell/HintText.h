#pragma once

#include <string>

namespace quorvane {

// A hint line set on two lines: the text up to and including its first comma, then the rest
// (without the blanks that followed the comma). Text without a comma stays on one line.
std::string breakAfterFirstComma(const std::string& text);

}  // namespace quorvane
