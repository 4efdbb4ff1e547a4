#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

struct NormalisedEquation {
    std::int16_t errorCode = 0;  // 0, or the message code of the rejection
    std::string text;            // the normal form (valid when errorCode is 0)
    int equalsCount = 0;
    int xCount = 0;
    int yCount = 0;
};

// Longest equation text the engine takes; longer texts are refused with code 1. Every box of the
// program holds far less, and the limit keeps the normal form well inside the compiler's tables.
inline constexpr std::size_t MaxEquationLength = 80;

// Upper-cases and normalises a typed equation (entry form: "^" and one digit for an exponent,
// "\" for pi): explicit multiplications, "-1*" for negations, collapsed sign runs, function powers
// moved behind their argument; then checks parentheses, numbers, the equals sign and the variables.
NormalisedEquation NormaliseEquation(std::string_view equation, std::int16_t mode);

}  // namespace quorvane
