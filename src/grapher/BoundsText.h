#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// The pi by which a bound or a coordinate on a pi axis is divided and multiplied again (single
// precision, as the grid's 2 pi is twice it).
inline constexpr float BoundsPi = 3.14159265358979f;

// A number in a format of "#" (a digit when there is one), "0" (always a digit) and one ".":
// "###.00" shows 0.5 as ".50" and 12.345 as "12.35"; "##.###" shows 3 as "3." (the point stays) and
// 2.5 as "2.5". Rounds halves away from zero; more integer digits than the format has are all shown;
// a value that rounds to zero has no minus sign.
std::string FormatBoundsNumber(double value, std::string_view format);

// The number at the start of a text ("-.5" is -0.5, "12." is 12); 0 when there is none.
double ReadBoundsNumber(std::string_view text);

// Label decimals of a bound text: 0 without "."; otherwise the characters from the "." to the end,
// the "." included, less 1 when the text ends with "\" (pi).
int BoundTextLabelDecimals(std::string_view text);

// A bound after a zoom: its value snapped to the text that shows it, the text (entry form, "\" for pi)
// and the decimals left in it.
struct SnappedBound {
    float value = 0.0f;
    std::string text;
    int decimals = 0;
};
SnappedBound SnapBoundToText(float value, bool inPi);

// Label decimals of a snapped bound: one more than its decimals (none when it has none).
int SnappedLabelDecimals(const SnappedBound& bound, bool inPi);

// A coordinate rounded to what its axis format shows: 0 stays 0; otherwise the value (in units of pi
// on a pi axis) is formatted, read back and multiplied by pi again on a pi axis.
float RoundToAxisFormat(float value, std::string_view format, bool inPi);

// A coordinate as shown beside the grid: "0" when it is 0 (in units of pi on a pi axis), else
// formatted with the axis format. The pi sign, when shown, comes after it.
std::string AxisValueText(float value, std::string_view format, bool inPi);

}  // namespace quorvane
