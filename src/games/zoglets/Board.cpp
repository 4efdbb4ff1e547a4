/*
 * Sets up and draws a game board from the glob table. Entries 1 to kGlobs are globs, and the
 * entries after them, up to kEntries, are absorbers, which are used only at levels where
 * hasAbsorbers holds. SetUpBoard and the drawing functions both skip entries that lie off the
 * board, and both walk the table in the same order.
 */
#include "games/zoglets/Board.h"

#include "engine/figures/GameFigures.h"

namespace quorvane {

namespace {

int lastEntry(GameLevel level) {
    return hasAbsorbers(level) ? GlobTable::kEntries : GlobTable::kGlobs;
}

}  // namespace

void SetUpBoard(GraphRequest& request, const GlobTable& table, GameLevel level) {
    request.RerodLeft = GlobTable::kGlobs;
    request.Score = 0;
    request.Board.fill(0);
    request.ColumnRerod.fill(0);
    request.RowRerod.fill(0);
    for (int k = 1; k <= lastEntry(level); ++k) {
        const BoardPoint p = table.entry(k);
        if (!isOnBoard(p)) continue;
        // A cell holds 1 for a glob and 2 for an absorber, and every other cell stays 0; each
        // entry placed adds one to its column's count and one to its row's count.
        cellOf(request, p) = k <= GlobTable::kGlobs ? 1 : 2;
        ++request.ColumnRerod[static_cast<std::size_t>(p.column)];
        ++request.RowRerod[static_cast<std::size_t>(p.row)];
    }
}

void MovePenTo(PlotSurface& surface, BoardPoint p) {
    surface.moveTo(LatticePixelX(p.x()), LatticePixelY(p.y()));
}

void DrawBoard(PlotSurface& surface, const GlobTable& table, GameLevel level) {
    DrawGameGrid(surface, 0);
    for (int k = 1; k <= GlobTable::kGlobs; ++k) {
        const BoardPoint p = table.entry(k);
        if (!isOnBoard(p)) continue;
        MovePenTo(surface, p);
        DrawGlob(surface, -1);
    }
    DrawAbsorbers(surface, table, level);
}

void DrawAbsorbers(PlotSurface& surface, const GlobTable& table, GameLevel level) {
    if (!hasAbsorbers(level)) return;
    for (int k = GlobTable::kGlobs + 1; k <= GlobTable::kEntries; ++k) {
        const BoardPoint p = table.entry(k);
        if (!isOnBoard(p)) continue;
        MovePenTo(surface, p);
        DrawGlob(surface, 0);
        DrawAbsorber(surface);
    }
}

}  // namespace quorvane
