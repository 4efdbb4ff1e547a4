#pragma once

#include <vector>

#include "platform/PlotSurface.h"

namespace quorvane {

class Random;

// The picture on the first page of the Novice rules: the game grid with thirteen globs at random
// lattice points, and the picture's heading in its upper left corner, where no glob is put.
struct BoardPoint {
    int x = 0;
    int y = 0;
    bool operator==(const BoardPoint&) const = default;
};

inline constexpr int RulesGlobCount = 13;
inline constexpr int RulesBoardWidth = 601;
inline constexpr int RulesBoardHeight = 481;

// True for the lattice points under the heading: x below 0 and y above 4 (above 1 with large fonts,
// whose heading is taller).
bool UnderRulesHeading(BoardPoint point, bool largeFonts);

// Thirteen different lattice points with x from -9 to 9 and y from -7 to 7, none under the heading,
// drawn from the generator.
std::vector<BoardPoint> RandomRulesGlobs(Random& random, bool largeFonts);

// Clears the board and draws the grid, the heading and a glob at each point.
void DrawRulesBoard(PlotSurface& board, const std::vector<BoardPoint>& globs, bool largeFonts);

}  // namespace quorvane
