#include "games/common/MouseReadout.h"

#include "platform/NumberFormat.h"

namespace quorvane {

namespace {

std::string coordinate(double value, const char* pattern) {
    return value == 0.0 ? std::string("0") : FormatNumber(value, pattern);
}

}  // namespace

MouseReadout MouseReadoutAt(int px, int py, bool twoLines) {
    // Whole pixels over 30 a unit: the axes' column and row come out exactly 0.
    const double x = -10.0 + px / 30.0;
    const double y = 8.0 - py / 30.0;
    const std::string xText = coordinate(x, "###.00");
    const std::string yText = coordinate(y, "##.00");
    if (twoLines) return {"Mouse is at", "x = " + xText + ", y = " + yText};
    return {"Mouse is at  x = " + xText + "   y = " + yText, ""};
}

}  // namespace quorvane
