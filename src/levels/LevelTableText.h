#pragma once

#include <string_view>

namespace quorvane {

// The constant level table: pool counts, the pool codes (tens digit the lowest value, units digit the
// highest), the slope fractions of the steep lines, the section and type names and Tracker's points
// and level ranges per type. Every field ends with a comma, the last one too.
inline constexpr std::string_view LevelTableText =
    "3,6,6,9,4,3,24,17,16,14,17,34,12,24,13,25,14,25,89,67,35,79,67,35,68,25,24,23,56,34,14,13,14,14,15,25,"
    "14,"
    "1,2,1,3,2,3,4,3,1,4,3,4,5,4,Lines,Parabolas,Circles,Ellipses,Hyperbolas,Mixed Graphs,X^2/4-Y^2/9=1,XY=4,"
    "Line,Parabola,Circle,Ellipse,Hyperbola,Hyperbola,30,4,17,35,6,15,40,1,9,45,1,8,50,2,9,50,1,10,";

}  // namespace quorvane
