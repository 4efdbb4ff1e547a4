#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// The number at the start of a text ("-.5" is -0.5, "12." is 12); 0 when there is none.
double ReadBoundsNumber(std::string_view text);

// A bound after a zoom: its value snapped to the text that shows it, the text (entry form, "\" for pi)
// and the decimals left in it. The text keeps `digits` digits (integer digits and decimals together,
// five as a rule; more where five cannot tell an axis's two bounds apart).
struct SnappedBound {
    float value = 0.0f;
    std::string text;
    int decimals = 0;
};
SnappedBound SnapBoundToText(float value, bool inPi, int digits = 5);

// Label decimals of a snapped bound: one more than its decimals (none when it has none).
int SnappedLabelDecimals(const SnappedBound& bound, bool inPi);

// A coordinate rounded to what its axis format shows: 0 stays 0; otherwise the value (in units of pi
// on a pi axis) is formatted, read back and multiplied by pi again on a pi axis.
float RoundToAxisFormat(float value, const std::string& format, bool inPi);

}  // namespace quorvane
