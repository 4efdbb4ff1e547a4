#pragma once

#include "engine/GraphRequest.h"
#include "games/zoglets/GameLevel.h"
#include "games/zoglets/GlobTable.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The board of a game, as the engine keeps it in the request and as the game grid shows it. Entries
// of the glob table that lie off the board are passed over, so a damaged table never reaches outside
// the board; the glob table itself is taken as it is.

// The value of a Board cell of the request.
inline std::int16_t& cellOf(GraphRequest& request, BoardPoint p) {
    return request.Board[static_cast<std::size_t>(boardCell(p))];
}
inline std::int16_t cellOf(const GraphRequest& request, BoardPoint p) {
    return request.Board[static_cast<std::size_t>(boardCell(p))];
}

// A fresh board in the request from the glob table: the globs (entries 1..13) live, the absorbers of
// an Expert game (entries 14..18) in place, the column and row counts, 13 globs left and no score.
void SetUpBoard(GraphRequest& request, const GlobTable& table, GameLevel level);

// Draws a fresh board: the game grid on a cleared surface, the globs in table order, the absorbers.
void DrawBoard(PlotSurface& surface, const GlobTable& table, GameLevel level);

// The absorbers of an Expert game (each over a glob-erase disc); nothing in a Novice game.
void DrawAbsorbers(PlotSurface& surface, const GlobTable& table, GameLevel level);

// Both of the above: what a new game, a restart, a restored game and a replay start from.
inline void RebuildBoard(GraphRequest& request, PlotSurface& surface, const GlobTable& table,
                         GameLevel level) {
    SetUpBoard(request, table, level);
    DrawBoard(surface, table, level);
}

// Puts the pen at the lattice point's pixel.
void MovePenTo(PlotSurface& surface, BoardPoint p);

}  // namespace quorvane
