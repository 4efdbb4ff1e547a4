#pragma once

namespace quorvane::entry_messages {

// The box's own messages; the equation check shares the same table for its codes.
inline constexpr const char* Exponent =
    "In this program, exponents must be one digit positive whole numbers.";                     // 2
inline constexpr const char* FunctionArgument = "Use parentheses around a function argument.";  // 4
inline constexpr const char* NoMoreRoom = "No more room";                                       // 7

}  // namespace quorvane::entry_messages
