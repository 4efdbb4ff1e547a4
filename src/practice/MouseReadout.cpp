/*
 * Converts grid pixels into world coordinates for the practice's mouse read-out and builds a new
 * line only when the pixel changes.
 */
#include "practice/MouseReadout.h"

#include "platform/NumberFormat.h"
#include "practice/PracticeTexts.h"

namespace quorvane {

namespace {

constexpr float XMin = -10.0f, XMax = 10.0f, YMin = -8.0f, YMax = 8.0f;
constexpr float PixelsPerUnit = 30.0f;

std::string Coordinate(float v, const char* pattern) {
    // An exact zero prints as "0" instead of going through the pattern.
    return v == 0.0f ? "0" : FormatNumber(v, pattern);
}

}  // namespace

MouseReadout::MouseReadout(int gridWidth, int gridHeight, int axisColumn, int axisRow)
    : right_(gridWidth - 1), bottom_(gridHeight - 1), axisColumn_(axisColumn), axisRow_(axisRow) {}

// Edge and axis columns snap to exact values, so the read-out shows -10, 10 and 0 there; other
// columns count 30 pixels a unit from -10, e.g. column 15 gives -10 + 0.5 = -9.5.
float MouseReadout::x(int column) const {
    if (column == 0) return XMin;
    if (column == right_) return XMax;
    if (column == axisColumn_) return 0.0f;
    return XMin + static_cast<float>(column) / PixelsPerUnit;
}

float MouseReadout::y(int row) const {
    if (row == 0) return YMax;
    if (row == bottom_) return YMin;
    if (row == axisRow_) return 0.0f;
    return YMax - static_cast<float>(row) / PixelsPerUnit;
}

std::optional<std::string> MouseReadout::moved(int column, int row) {
    // A repeat on the same pixel returns nothing; cleared() resets the last pixel to -1 so the
    // next move prints.
    if (column == lastColumn_ && row == lastRow_) return std::nullopt;
    lastColumn_ = column;
    lastRow_ = row;
    return practice_text::MouseLead + Coordinate(x(column), "###.00") + practice_text::MouseMiddle +
           Coordinate(y(row), "##.00");
}

}  // namespace quorvane
