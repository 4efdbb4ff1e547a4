/*
 * Turns zoomed bounds into the short text a bound box shows and back into the float that text
 * stands for, working in multiples of pi on a pi axis. SnapBoundToText sizes a FormatNumber
 * pattern to the value's integer digits, trims the result and reads it back with ReadBoundsNumber,
 * so value and text agree; the label decimals then follow from what the text kept.
 */
#include "grapher/BoundsText.h"

#include <cmath>
#include <cstdlib>

#include "grapher/GridScale.h"
#include "platform/NumberFormat.h"

namespace quorvane {

namespace {

// The single-precision threshold below which a zoomed bound is 0 (0.000005 as a single).
constexpr float ZeroBound = 4.999999873689376e-6f;

float toPiUnits(float value, bool inPi) {
    return inPi ? value / GrapherPi : value;
}

float fromPiUnits(double value, bool inPi) {
    const float v = static_cast<float>(value);
    return inPi ? v * GrapherPi : v;
}

}  // namespace

double ReadBoundsNumber(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0.0;
    const std::string s(text.substr(start));
    const char c = s[0];
    // Only a sign, a dot or a digit may start the number, so words strtod would read, such as
    // "inf", give 0, as does a leading tab; an overflow like "1e999" also gives 0.
    if (!(c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'))) return 0.0;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(value) ? 0.0 : value;
}

SnappedBound SnapBoundToText(float value, bool inPi, int digits) {
    SnappedBound bound;
    if (std::fabs(value) < ZeroBound) {
        bound.text = "0";
        return bound;
    }
    const float v = toPiUnits(value, inPi);
    const float magnitude = std::fabs(v);
    // e counts integer digits and i the decimals left of digits. With 12.34 and 5 digits, e is 2
    // and i is 3, giving the pattern "####.###"; an integer value gets no decimals.
    const int e = magnitude >= 1.0f ? 1 + static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    int i = v != std::floor(v) ? digits - e : 0;
    if (i < 0) i = 0;  // as many integer digits as digits leave no room for decimals
    std::string format(static_cast<std::size_t>(e + 2), '#');
    if (i > 0) format += "." + std::string(static_cast<std::size_t>(i), '#');
    std::string text = FormatNumber(v, format);
    // shown is read before the trims below, which only shorten the look of the text ("0.25" to
    // ".25").
    const double shown = ReadBoundsNumber(text);

    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text = "-" + text.substr(2);
    // i is lowered once for each trailing zero and for a bare dot removed.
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
    // On a pi axis the text takes the entry form's "\" for pi, and 1 and -1 become "\" and "-\"
    // alone.
    if (inPi) {
        if (text == "1" || text == " 1")
            text = "\\";
        else if (text == "-1" || text == " -1")
            text = "-\\";
        else
            text += "\\";
    }
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    // The value is rebuilt from the shown number, so a bound of 2π reads back as exactly 2 times
    // GrapherPi.
    bound.value = fromPiUnits(shown, inPi);
    bound.text = text;
    bound.decimals = i;
    return bound;
}

int SnappedLabelDecimals(const SnappedBound& bound, bool inPi) {
    const int i = bound.decimals;
    if (i == 0) return 0;
    // Labels get one decimal more, up to 7 places (6 on a pi axis): 3 gives 4, and 7 stays 7.
    return i < (inPi ? 6 : 7) ? i + 1 : i;
}

float RoundToAxisFormat(float value, const std::string& format, bool inPi) {
    if (value == 0.0f) return 0.0f;
    const float v = toPiUnits(value, inPi);
    return fromPiUnits(ReadBoundsNumber(FormatNumber(v, format)), inPi);
}

}  // namespace quorvane
