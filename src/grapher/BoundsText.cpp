#include "grapher/BoundsText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// The single-precision threshold below which a zoomed bound is 0 (0.000005 as a single).
constexpr float ZeroBound = 4.999999873689376e-6f;

float toPiUnits(float value, bool inPi) {
    return inPi ? value / BoundsPi : value;
}

float fromPiUnits(double value, bool inPi) {
    const float v = static_cast<float>(value);
    return inPi ? v * BoundsPi : v;
}

}  // namespace

std::string FormatBoundsNumber(double value, std::string_view format) {
    const std::size_t point = format.find('.');
    const std::string_view integerFormat = format.substr(0, point);
    const std::string_view fractionFormat =
        point == std::string_view::npos ? std::string_view() : format.substr(point + 1);
    const std::size_t decimals = fractionFormat.size();
    const std::size_t lastZero = fractionFormat.find_last_of('0');
    const std::size_t minimumDecimals = lastZero == std::string_view::npos ? 0 : lastZero + 1;
    std::size_t minimumDigits = 0;
    for (char c : integerFormat)
        if (c == '0') ++minimumDigits;
    if (!std::isfinite(value)) value = 0.0;

    // The exact decimal digits of the value, then rounded by hand so that halves go away from zero.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.60f", std::fabs(value));
    std::string all(buffer);
    const std::size_t dot = all.find('.');
    std::string digits = all.substr(0, dot) + all.substr(dot + 1, decimals);
    const bool roundUp = all[dot + 1 + decimals] >= '5';
    if (roundUp) {
        std::size_t k = digits.size();
        while (k > 0) {
            --k;
            if (digits[k] == '9') {
                digits[k] = '0';
                if (k == 0) digits.insert(digits.begin(), '1');
            } else {
                ++digits[k];
                break;
            }
        }
    }
    const std::string integerDigitsRaw = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    const bool nonZero = digits.find_first_not_of('0') != std::string::npos;

    std::string integerDigits = integerDigitsRaw;
    const std::size_t firstDigit = integerDigits.find_first_not_of('0');
    integerDigits = firstDigit == std::string::npos ? std::string() : integerDigits.substr(firstDigit);
    while (integerDigits.size() < minimumDigits)
        integerDigits.insert(integerDigits.begin(), '0');
    while (fraction.size() > minimumDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string text = (value < 0 && nonZero) ? "-" : "";
    text += integerDigits;
    if (point != std::string_view::npos) text += "." + fraction;
    return text;
}

double ReadBoundsNumber(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0.0;
    const std::string s(text.substr(start));
    const char c = s[0];
    if (!(c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'))) return 0.0;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(value) ? 0.0 : value;
}

int BoundTextLabelDecimals(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return 0;
    int count = static_cast<int>(text.size() - point);
    if (!text.empty() && text.back() == '\\') --count;
    return count;
}

SnappedBound SnapBoundToText(float value, bool inPi) {
    SnappedBound bound;
    if (std::fabs(value) < ZeroBound) {
        bound.text = "0";
        return bound;
    }
    const float v = toPiUnits(value, inPi);
    const float magnitude = std::fabs(v);
    const int e = magnitude >= 1.0f ? 1 + static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    int i = v != std::floor(v) ? 5 - e : 0;
    if (i < 0) i = 0;  // five or more integer digits leave no room for decimals
    std::string format(static_cast<std::size_t>(e + 2), '#');
    if (i > 0) format += "." + std::string(static_cast<std::size_t>(i), '#');
    std::string text = FormatBoundsNumber(v, format);
    const double shown = ReadBoundsNumber(text);

    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text = "-" + text.substr(2);
    if (i > 0) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
            --i;
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
            --i;
        }
    }
    // A value just at the threshold rounds to nothing shown: it is 0.
    if (text.empty() || text == "-" || shown == 0.0) {
        bound.text = "0";
        return bound;
    }
    if (inPi) {
        if (text == "1" || text == " 1")
            text = "\\";
        else if (text == "-1" || text == " -1")
            text = "-\\";
        else
            text += "\\";
    }
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    bound.value = fromPiUnits(shown, inPi);
    bound.text = text;
    bound.decimals = i;
    return bound;
}

int SnappedLabelDecimals(const SnappedBound& bound, bool inPi) {
    const int i = bound.decimals;
    if (i == 0) return 0;
    return i < (inPi ? 6 : 7) ? i + 1 : i;
}

float RoundToAxisFormat(float value, std::string_view format, bool inPi) {
    if (value == 0.0f) return 0.0f;
    const float v = toPiUnits(value, inPi);
    return fromPiUnits(ReadBoundsNumber(FormatBoundsNumber(v, format)), inPi);
}

std::string AxisValueText(float value, std::string_view format, bool inPi) {
    const float v = toPiUnits(value, inPi);
    if (v == 0.0f) return "0";
    return FormatBoundsNumber(v, format);
}

}  // namespace quorvane
