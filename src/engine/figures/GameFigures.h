#pragma once

#include <array>
#include <string>

#include "platform/PlotSurface.h"

namespace quorvane {

// The fixed grid of the games and of the levelled practice: x -10..10 and y -8..8 at 30 pixels a
// unit on a 600 x 480 surface, with the world origin at pixel (300, 240).
inline constexpr int GameGridOriginX = 300;
inline constexpr int GameGridOriginY = 240;

struct GridOrigin {
    int x = 0;
    int y = 0;
    bool operator==(const GridOrigin&) const = default;
};

// The pixel of the lattice point (i, j) of the game grid.
inline constexpr int LatticePixelX(int i) {
    return GameGridOriginX + 30 * i;
}
inline constexpr int LatticePixelY(int j) {
    return GameGridOriginY - 30 * j;
}

// Draws the axes, the ticks and the lattice dots in the surface's pen colour and returns the origin
// pixel (300, 240). keep = 0 clears the surface first; any other value (-1) draws over what is
// there, which puts back grid pixels that erasing a graph or a glyph took away.
GridOrigin DrawGameGrid(PlotSurface& surface, int keep);

struct AxisLabel {
    std::string text;
    int x = 0;  // the label's top-left corner on the surface
    int y = 0;
};

// The four end labels of the axes and where they go; a large-font display lifts the two labels
// of the y axis by 3 pixels.
std::array<AxisLabel, 4> AxisLabelPositions(bool largeFonts);

// Prints each end label twice, in each surface's own pen colour and font: on the window behind the
// surface (whose top-left corner is at windowLeft, windowTop in the window) and on the surface, so
// a label that runs past the surface's edge stays whole.
void DrawAxisLabels(PlotSurface& window, PlotSurface& surface, int windowLeft, int windowTop,
                    bool largeFonts);

// The figures below are drawn around the pen position, with the surface's raster mode, and leave
// the pen colour, pen width and pen position as they were.

// visible = -1: the glob, a dark green disc 21 pixels across. visible = 0: the same disc in the
// background colour, which erases a glob.
void DrawGlob(PlotSurface& surface, int visible);
// visible = -1: the eleven dark green pixels a burst glob leaves, each a dot of the pen's width.
// visible = 0: the same in the background colour.
void DrawSplat(PlotSurface& surface, int visible);
// The shot absorber: a blue ring of radius 12 with a doubled left side, in the pen's width.
void DrawAbsorber(PlotSurface& surface);

}  // namespace quorvane
