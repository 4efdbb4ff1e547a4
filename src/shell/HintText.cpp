/*
 * Splits a hint after its first comma and drops the spaces that follow it; for example, "Press
 * Enter, then go" becomes "Press Enter,\nthen go".
 */
#include "shell/HintText.h"

namespace quorvane {

std::string breakAfterFirstComma(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return text;
    auto rest = text.find_first_not_of(' ', comma + 1);
    // When only spaces follow the comma, the result ends in ",\n".
    if (rest == std::string::npos) rest = text.size();
    return text.substr(0, comma + 1) + "\n" + text.substr(rest);
}

}  // namespace quorvane
