/*
 * Chooses and draws the picture on the first page of the Novice rules. RandomRulesGlobs draws
 * distinct lattice points from the generator and rejects any under the heading. DrawRulesBoard
 * paints the grid, the heading and a glob at each point. Both take the same largeFonts, so the
 * area kept free of globs matches the heading actually drawn.
 */
#include "help/RulesBoard.h"

#include <algorithm>

#include "engine/figures/GameFigures.h"
#include "platform/Random.h"

namespace quorvane {

namespace {

// A whole number from 0 to count - 1.
int Pick(Random& random, int count) {
    // The generator's value is scaled by count and truncated; the clamp keeps the result in
    // 0..count-1 even at the ends of the range, e.g. count 19 and 0.5 give 9.
    const int n = static_cast<int>(random.next() * count);
    return std::clamp(n, 0, count - 1);
}

}  // namespace

bool UnderRulesHeading(BoardPoint point, bool largeFonts) {
    return point.x < 0 && point.y > (largeFonts ? 1 : 4);
}

std::vector<BoardPoint> RandomRulesGlobs(Random& random, bool largeFonts) {
    std::vector<BoardPoint> globs;
    // The loop retries until it has 13 points. Of the 19 × 15 = 285 lattice points, 27 are under
    // the heading (x -9..-1, y 5..7), or 54 with large fonts (y 2..7). At least 231 remain, so the
    // loop always ends.
    while (static_cast<int>(globs.size()) < RulesGlobCount) {
        const BoardPoint p{Pick(random, 19) - 9, Pick(random, 15) - 7};
        if (UnderRulesHeading(p, largeFonts)) continue;
        if (std::find(globs.begin(), globs.end(), p) != globs.end()) continue;
        globs.push_back(p);
    }
    return globs;
}

void DrawRulesBoard(PlotSurface& board, const std::vector<BoardPoint>& globs, bool largeFonts) {
    board.setBackColour(colours::White);
    board.setPenColour(colours::Black);
    board.setPenWidth(1);
    DrawGameGrid(board, 0);

    // The heading stands on white over the upper left of the grid, clear of the axes and of the
    // globs nearest to it.
    const int headingBottom = LatticePixelY(largeFonts ? 1 : 4) - 16;
    board.fillBox(0, 0, LatticePixelX(-1) + 14, headingBottom, colours::White);
    const FontSpec saved = board.font();
    board.setFont(FontSpec{"Arial", largeFonts ? 24 : 20, true, false});
    board.moveTo(16, 10);
    board.text("Zoglets");
    // The subtitle's top is measured with the title font still set, before the font is switched.
    const int below = 10 + board.textHeight("Zoglets");
    board.setFont(FontSpec{"Arial", largeFonts ? 16 : 14, true, false});
    board.moveTo(18, below);
    board.text("Novice Game");
    // Restoring the saved font leaves the surface as the caller set it.
    board.setFont(saved);

    for (const BoardPoint& p : globs) {
        board.moveTo(LatticePixelX(p.x), LatticePixelY(p.y));
        DrawGlob(board, -1);
    }
}

}  // namespace quorvane
