#pragma once

#include <string>

namespace quorvane {

// A number in a digit pattern such as "###.00": "#" is a digit shown only when needed, "0" a
// digit always shown, "." the decimal point (always shown when the pattern has one). The value is
// rounded to the pattern's decimals; the integer part is never cut, and a whole part of 0 is left
// out unless the pattern asks for a "0" there (0.5 in "###.00" is ".50"). A value that rounds to
// zero carries no minus sign.
std::string FormatNumber(double value, const std::string& pattern);

}  // namespace quorvane
