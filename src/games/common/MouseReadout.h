#pragma once

#include <string>

namespace quorvane {

// What the games' mouse read-out shows for the board pixel (px, py) of the fixed grid: x = -10 + px/30
// as "###.00" and y = 8 - py/30 as "##.00", exactly 0 as "0". One line, "Mouse is at  x = X   y = Y";
// in the small-display layout "Mouse is at" and, 20 pixels lower, "x = X, y = Y".
struct MouseReadout {
    std::string firstLine;
    std::string secondLine;  // empty in the one-line layout
};

MouseReadout MouseReadoutAt(int px, int py, bool twoLines);

}  // namespace quorvane
