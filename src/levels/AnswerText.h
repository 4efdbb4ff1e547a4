#pragma once

#include <string>

namespace quorvane {

// The pieces the generator writes a target's equation with, in the entry syntax.

// A whole number plainly ("-3"), any other number with one decimal and no leading zero (".5", "-.1").
std::string LevelNumberText(float v);
// The multiplier in front of a term: "" for 1, "-" for -1, else the number.
std::string CoefficientPiece(float v);
// A constant added at the end: "" for 0, "+4" or "-4".
std::string ConstantPiece(float v);
// The square of the letter moved by v: "X^2" for 0, "(X-3)^2" for 3, "(X+3)^2" for -3.
std::string SquarePiece(float v, char letter);

}  // namespace quorvane
