#pragma once

#include <limits>

namespace quorvane::testing {

// Bounds at the edges of what a grid can show, for the saved grid's check and for the drawing that
// any bounds may still reach (the command-line tool's --bounds): refused by a saved grid, or drawn
// with a sound number of ticks; drawn in any case with a bounded number of ticks and marks.
struct ExtremeBounds {
    const char* what;
    float xMin, xMax, yMin, yMax;
    bool savedGridTakesThem;
};

inline constexpr float Denormal = std::numeric_limits<float>::denorm_min();

inline constexpr ExtremeBounds ExtremeBoundsTable[] = {
    {"the standard grid", -10, 10, -8, 8, true},
    {"1e-39 wide", 0, 1e-39f, -8, 8, false},
    {"1e-39 high", -10, 10, 0, 1e-39f, false},
    {"denormals both", Denormal, 3 * Denormal, -8, 8, false},
    {"denormals around 0", -Denormal, Denormal, -Denormal, Denormal, false},
    {"equal bounds", 2, 2, -8, 8, false},
    {"equal at 0", 0, 0, 0, 0, false},
    {"upside down", 3, -3, -8, 8, false},
    {"a millionth wide at 0", 0, 1e-6f, -8, 8, true},
    {"half a millionth wide at 0", 0, 5e-7f, -8, 8, false},
    {"as narrow as Set Bounds goes", 0, 1e-5f, 0, 1e-5f, true},
    {"nine wide near 99999", 99990, 99999, -8, 8, true},
    {"one wide at five million", 5e6f, 5e6f + 1, -8, 8, false},
    {"two wide at a million", 1e6f, 1e6f + 2, -8, 8, true},
    {"as far as a window goes", -3.2e6f, 3.2e6f, -99999, 99999, true},
    {"beyond ten million", 2e7f, 3e7f, -8, 8, false},
    {"1e30 each way", -1e30f, 1e30f, -1e30f, 1e30f, false},
    {"1e38 each way", -1e38f, 1e38f, -8, 8, false},
    {"a width past the largest float", -3e38f, 3e38f, -8, 8, false},
    {"largest floats", std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(),
     std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), false},
    {"not a number", std::numeric_limits<float>::quiet_NaN(), 10, -8, 8, false},
    {"infinite", -std::numeric_limits<float>::infinity(), 10, -8, 8, false},
};

}  // namespace quorvane::testing
