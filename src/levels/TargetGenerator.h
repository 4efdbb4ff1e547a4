#pragma once

#include "levels/LevelTarget.h"

namespace quorvane {

class LevelTable;

// A graph of type 1..6 at level 1..LevelCountOf(type), drawn from the table's pools (which it
// advances). Every value of a level's row is drawn from left to right, then the random signs are
// applied. A type or level out of range throws std::out_of_range.
LevelTarget GenerateTarget(LevelTable& table, int type, int level);

// The end points of the asymptotes of a type-5 hyperbola with these coefficients on the standard
// grid (x -10..10, y -8..8). Each asymptote meets the border in two points; a point within the
// grid's tolerance of a bound counts as on it, and a corner is taken once.
AsymptoteEnds HyperbolaAsymptoteEnds(const TermSet& terms);

}  // namespace quorvane
