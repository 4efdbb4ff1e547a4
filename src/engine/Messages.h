#pragma once

#include <string>

namespace quorvane {

// The message shown to the student for a check's (or the equation box's) code. Codes 100 + k
// (k the parentheses left open, negative when there are too many closing ones) get the
// "You are missing ..." sentence.
std::string MessageForCode(int code);

}  // namespace quorvane
