/*
 * Draws the fixed game grid, its axis labels and three figures around the pen position. Every
 * drawing function holds a SavedPen, so pen colour, width and position return to the caller's
 * values when it ends. The figures read their centre from that saved position. The glob is a row
 * of vertical columns with fixed half-heights, the splat is a chain of single dots each placed
 * relative to the last, and the absorber is a polyline through outline offsets.
 */
#include "engine/figures/GameFigures.h"

#include <cmath>

#include "engine/figures/SavedPen.h"

namespace quorvane {

namespace {

constexpr int GridRight = 600;
constexpr int GridBottom = 480;
constexpr int Unit = 30;

// The game grid's world-to-pixel mapping in single precision, halves to even.
int StandardPixelX(float x) {
    // The grid's left edge, x = -10, is pixel 0. For y = 8.25, (8 - 8.25) * 30 = -7.5, which
    // rounds to the even -8.
    return static_cast<int>(std::nearbyint((x - (-10.0f)) * 30.0f));
}
int StandardPixelY(float y) {
    return static_cast<int>(std::nearbyint((8.0f - y) * 30.0f));
}

// Half-heights of the glob's columns, from 10 pixels left of the centre to 10 right.
constexpr std::array<int, 21> GlobHalfHeights = {4,  5,  6,  7,  8, 9, 10, 10, 10, 10, 10,
                                                 10, 10, 10, 10, 9, 8, 7,  6,  5,  4};

struct Offset {
    int dx;
    int dy;
};

// The splat's pixels, each a move from the one before (the first from the centre).
constexpr std::array<Offset, 11> SplatMoves = {{
    {-6, 6},
    {-6, 3},
    {6, 6},
    {9, -3},
    {9, -6},
    {3, -6},
    {-9, -3},
    {3, -9},
    {-12, -3},
    {-6, 3},
    {-3, 9},
}};

// The absorber's outline, in drawing order; the last stretches double the left side.
constexpr std::array<Offset, 62> AbsorberOutline = {{
    {-12, 0}, {-12, 3},  {-11, 4},  {-11, 5},  {-10, 5},  {-9, 6},  {-8, 7},  {-8, 8},   {-7, 8},
    {-6, 9},  {-5, 10},  {-5, 11},  {-4, 11},  {-3, 12},  {3, 12},  {4, 11},  {6, 11},   {5, 11},
    {5, 10},  {6, 9},    {7, 8},    {9, 8},    {8, 8},    {8, 7},   {9, 6},   {10, 5},   {12, 5},
    {11, 5},  {11, 4},   {12, 3},   {12, -3},  {11, -4},  {11, -6}, {11, -5}, {10, -5},  {9, -6},
    {8, -7},  {8, -9},   {8, -8},   {7, -8},   {6, -9},   {5, -10}, {5, -12}, {5, -11},  {4, -11},
    {3, -12}, {-3, -12}, {-4, -11}, {-5, -11}, {-5, -10}, {-6, -9}, {-7, -8}, {-8, -8},  {-8, -7},
    {-9, -6}, {-10, -5}, {-11, -5}, {-11, -4}, {-12, -3}, {-12, 3}, {-11, 3}, {-11, -3},
}};

}  // namespace

GridOrigin DrawGameGrid(PlotSurface& surface, int keep) {
    SavedPen saved(surface);
    if (keep == 0) surface.clear();

    // The x axis runs along pixel row 240 and the y axis up pixel column 300.
    surface.line(0, GameGridOriginY, GridRight, GameGridOriginY);
    surface.line(GameGridOriginX, GridBottom, GameGridOriginX, 0);
    // These are unit ticks across the y axis, each drawn once in each direction.
    for (int y = 0; y <= GridBottom; y += Unit) {
        surface.line(294, y, 305, y);
        surface.line(305, y, 294, y);
    }
    for (int x = 0; x <= GridRight; x += Unit)
        surface.line(x, 235, x, 245);
    // These are the longer ticks at x = -5 and 5, and below them y = -5 and 5 (pixel rows 390 and
    // 90).
    for (int x : {150, 450})
        surface.line(x, 230, x, 250);
    for (int y : {390, 90}) {
        surface.line(289, y, 310, y);
        surface.line(310, y, 289, y);
    }
    // The lattice has 21 by 17 dots, each set one pixel above its lattice pixel, so the top row
    // lands at y = -1.
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j <= 16; ++j)
            surface.point(Unit * i, Unit * j - 1);
    }
    return {GameGridOriginX, GameGridOriginY};
}

std::array<AxisLabel, 4> AxisLabelPositions(bool largeFonts) {
    // With large fonts, d lifts the y axis labels by 3 pixels.
    const int d = largeFonts ? 3 : 0;
    // Some positions fall off the surface: "-10" starts at about StandardPixelX(-10.4) = -12,
    // which is why DrawAxisLabels also prints on the window behind it.
    return {{
        {"-10", StandardPixelX(-10.4f), StandardPixelY(-0.2f)},
        {"10", StandardPixelX(9.8f), StandardPixelY(-0.2f)},
        {"-8", StandardPixelX(-0.7f), StandardPixelY(-7.75f) - d},
        {"8", StandardPixelX(-0.5f), StandardPixelY(8.25f) - d},
    }};
}

void DrawAxisLabels(PlotSurface& window, PlotSurface& surface, int windowLeft, int windowTop,
                    bool largeFonts) {
    SavedPen savedWindow(window);
    SavedPen savedSurface(surface);
    // Each label goes on the window shifted by the surface's corner, and on the surface at its own
    // coordinates.
    for (const AxisLabel& label : AxisLabelPositions(largeFonts)) {
        window.moveTo(windowLeft + label.x, windowTop + label.y);
        window.text(label.text);
        surface.moveTo(label.x, label.y);
        surface.text(label.text);
    }
}

void DrawGlob(PlotSurface& surface, int visible) {
    SavedPen saved(surface);
    // The centre is the pen position saved before any drawing moves the pen.
    const int cx = saved.x();
    const int cy = saved.y();
    // Any nonzero visible draws green; only 0 draws in the background colour.
    surface.setPenColour(visible != 0 ? colours::GlobGreen : surface.backColour());
    surface.setPenWidth(1);
    // Column k stands at cx - 10 + k. A half-height h covers 2h + 1 pixels, so the eleven middle
    // columns are 21 pixels tall.
    for (int k = 0; k < static_cast<int>(GlobHalfHeights.size()); ++k) {
        const int x = cx + k - 10;
        const int h = GlobHalfHeights[k];
        surface.line(x, cy - h, x, cy + h);
    }
    surface.point(cx, cy);
}

void DrawSplat(PlotSurface& surface, int visible) {
    SavedPen saved(surface);
    surface.setPenColour(visible != 0 ? colours::GlobGreen : surface.backColour());
    int x = saved.x();
    int y = saved.y();
    // The moves add up, so the first dot is at (cx - 6, cy + 6) and each later dot is offset from
    // the one before it.
    for (const Offset& move : SplatMoves) {
        x += move.dx;
        y += move.dy;
        surface.point(x, y);
    }
}

void DrawAbsorber(PlotSurface& surface) {
    SavedPen saved(surface);
    const int cx = saved.x();
    const int cy = saved.y();
    surface.setPenColour(colours::Blue);
    // The 62 offsets give 61 lines joining each offset to the next. The outline is not closed: it
    // starts at (-12, 0) and ends at (-11, -3).
    for (std::size_t k = 1; k < AbsorberOutline.size(); ++k) {
        const Offset& a = AbsorberOutline[k - 1];
        const Offset& b = AbsorberOutline[k];
        surface.line(cx + a.dx, cy + a.dy, cx + b.dx, cy + b.dy);
    }
}

}  // namespace quorvane
