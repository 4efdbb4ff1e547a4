/*
 * Rounds the magnitude with printf to as many decimals as the fraction pattern has placeholders,
 * then reshapes the digits: a lone whole 0 is dropped, the whole part is padded to the pattern's
 * count of 0s, fraction zeros past the fixed run are trimmed, and the sign goes back.
 */
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorvane {

std::string FormatNumber(double value, const std::string& pattern) {
    const auto point = pattern.find('.');
    const std::string wholePattern = pattern.substr(0, point);
    const std::string fractionPattern = point == std::string::npos ? "" : pattern.substr(point + 1);
    const auto decimals = static_cast<int>(std::count_if(fractionPattern.begin(), fractionPattern.end(),
                                                         [](char c) { return c == '#' || c == '0'; }));
    // Counts every '0' in the whole pattern, wherever it sits: "0#0" asks for at least two digits.
    const auto wholeZeros = std::count(wholePattern.begin(), wholePattern.end(), '0');
    // Fraction digits always shown: the leading run of "0" placeholders.
    std::size_t fixedDecimals = 0;
    while (fixedDecimals < fractionPattern.size() && fractionPattern[fixedDecimals] == '0')
        ++fixedDecimals;

    if (!std::isfinite(value)) return "";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    const std::string digits = buffer;
    const auto dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : digits.substr(dot + 1);

    // Tested before the lone 0 is dropped, so -0.004 in "#.00" gives ".00" and not "-.00".
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    if (whole == "0") whole.clear();
    if (static_cast<std::ptrdiff_t>(whole.size()) < wholeZeros)
        whole.insert(0, static_cast<std::size_t>(wholeZeros) - whole.size(), '0');
    // With "#.0#", 2.50 keeps "5" and 2.00 keeps "0": only zeros past the fixed run go.
    while (fraction.size() > fixedDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string text = (value < 0.0 && !zero) ? "-" : "";
    text += whole;
    if (point != std::string::npos) text += "." + fraction;
    return text;
}

}  // namespace quorvane
