/*
 * Draws Tracker's X and O marks, large and small, around a given pixel. Each function holds a
 * SavedPen, sets its own pen width and colour, and then draws. The crosses are straight strokes
 * from fixed offsets, and the octagons are closed outlines drawn by the outline template from
 * corner tables, an outer ring and an inner ring one pixel inside it.
 */
#include "engine/figures/TrackerMarks.h"

#include <array>
#include <cstddef>

#include "engine/figures/SavedPen.h"

namespace quorvane {

namespace {

constexpr Colour XMarkColour = colours::DarkGreen;
constexpr Colour OMarkColour = colours::Blue;

struct Offset {
    int dx;
    int dy;
};

struct Stroke {
    Offset from;
    Offset to;
};

// A closed outline: a line from each corner to the next and from the last back to the first.
template <std::size_t N>
void outline(PlotSurface& surface, int x, int y, const std::array<Offset, N>& corners) {
    // The modulus wraps the last corner back to the first, so N corners give N lines and the shape
    // closes.
    for (std::size_t k = 0; k < N; ++k) {
        const Offset& a = corners[k];
        const Offset& b = corners[(k + 1) % N];
        surface.line(x + a.dx, y + a.dy, x + b.dx, y + b.dy);
    }
}

constexpr std::array<Offset, 8> OMarkOuter = {
    {{-9, -3}, {-9, 3}, {-3, 9}, {3, 9}, {9, 3}, {9, -3}, {3, -9}, {-3, -9}}};
constexpr std::array<Offset, 8> OMarkInner = {
    {{-8, -3}, {-8, 3}, {-3, 8}, {3, 8}, {8, 3}, {8, -3}, {3, -8}, {-3, -8}}};
constexpr std::array<Offset, 8> SmallOMarkOuter = {
    {{-7, -2}, {-7, 2}, {-3, 6}, {3, 6}, {7, 2}, {7, -2}, {3, -6}, {-3, -6}}};
constexpr std::array<Offset, 8> SmallOMarkInner = {
    {{-6, -2}, {-6, 2}, {-3, 5}, {3, 5}, {6, 2}, {6, -2}, {3, -5}, {-3, -5}}};

constexpr std::array<Stroke, 11> SmallXMarkStrokes = {{
    {{-6, -6}, {7, 7}},
    {{6, -6}, {0, 0}},
    {{-6, 6}, {0, 0}},
    {{-5, -6}, {0, -1}},
    {{0, -1}, {6, -7}},
    {{-5, 6}, {0, 1}},
    {{0, 1}, {6, 7}},
    {{-4, -6}, {0, -2}},
    {{0, -2}, {5, -7}},
    {{-4, 6}, {0, 2}},
    {{0, 2}, {5, 7}},
}};

}  // namespace

void DrawXMark(PlotSurface& surface, int x, int y) {
    SavedPen saved(surface);
    // The large X is two diagonals from -9 to +9 in a pen 2 wide.
    surface.setPenWidth(2);
    surface.setPenColour(XMarkColour);
    surface.line(x - 9, y - 9, x + 9, y + 9);
    surface.line(x + 9, y - 9, x - 9, y + 9);
}

void DrawOMark(PlotSurface& surface, int x, int y) {
    SavedPen saved(surface);
    surface.setPenWidth(1);
    // The pen is placed at the start of the outline by setting that pixel in the background colour.
    surface.setPenColour(surface.backColour());
    // The background-coloured point moves the pen to the outline's first corner, which is where
    // the first line of the outline starts.
    surface.point(x + OMarkOuter[0].dx, y + OMarkOuter[0].dy);
    surface.setPenColour(OMarkColour);
    outline(surface, x, y, OMarkOuter);
    outline(surface, x, y, OMarkInner);
}

void DrawSmallXMark(PlotSurface& surface, int x, int y) {
    SavedPen saved(surface);
    surface.setPenWidth(1);
    surface.setPenColour(XMarkColour);
    // These eleven strokes in a pen 1 wide build the small X's diagonals thicker than a single
    // line, meeting at the centre.
    for (const Stroke& s : SmallXMarkStrokes) {
        surface.line(x + s.from.dx, y + s.from.dy, x + s.to.dx, y + s.to.dy);
    }
}

void DrawSmallOMark(PlotSurface& surface, int x, int y) {
    SavedPen saved(surface);
    surface.setPenWidth(1);
    surface.setPenColour(OMarkColour);
    // The small octagons reach 7 pixels across the centre horizontally and 6 vertically.
    outline(surface, x, y, SmallOMarkOuter);
    outline(surface, x, y, SmallOMarkInner);
}

}  // namespace quorvane
