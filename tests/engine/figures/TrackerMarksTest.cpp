/*
 * Tests the four tracker marks (a large X, a large O and their small forms) by drawing each on a
 * RecordingSurface around a centre and comparing the recorded line and point calls with the
 * expected coordinates, colour and pen width. Each mark must draw in the surface's current raster
 * mode. After drawing, the pen colour, pen width, raster mode and current position must be as they
 * were before.
 */
#include "engine/figures/TrackerMarks.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;
using Seg = std::tuple<int, int, int, int>;

// Keeps only the Line and Point calls, so pen, colour and move calls made by the marks do not
// affect the comparisons.
std::vector<Call> drawn(const RecordingSurface& s) {
    std::vector<Call> out;
    for (const Call& c : s.calls()) {
        if (c.kind == Kind::Line || c.kind == Kind::Point) out.push_back(c);
    }
    return out;
}

// The lines of closed outlines around (x, y): each corner to the next, the last back to the first.
std::vector<Seg> closed(int x, int y, const std::vector<std::pair<int, int>>& corners) {
    std::vector<Seg> out;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const auto& a = corners[k];
        // The modulo closes the outline: with eight corners, segment 7 runs from corner 7 back to
        // corner 0.
        const auto& b = corners[(k + 1) % corners.size()];
        out.emplace_back(x + a.first, y + a.second, x + b.first, y + b.second);
    }
    return out;
}

void expectLines(const std::vector<Call>& calls, const std::vector<Seg>& segs, Colour colour, int width) {
    // Checks the count first, so the loop never indexes past the end of calls and a missing or
    // extra line fails as one clear error.
    ASSERT_EQ(calls.size(), segs.size());
    for (std::size_t k = 0; k < segs.size(); ++k) {
        const auto [x1, y1, x2, y2] = segs[k];
        EXPECT_EQ(calls[k], RecordingSurface::lineCall(x1, y1, x2, y2, colour, width)) << "line " << k;
    }
}

TEST(FiguresMarks, XMarkIsTwoDarkGreenDiagonalsTwoPixelsWide) {
    RecordingSurface s;
    DrawXMark(s, 100, 50);
    // Both diagonals span 9 pixels each side of the centre: (100, 50) gives x and y from 91 to 109
    // and from 41 to 59.
    expectLines(drawn(s), {{91, 41, 109, 59}, {109, 41, 91, 59}}, 0x008000, 2);
}

TEST(FiguresMarks, OMarkPlacesThePenInTheBackgroundThenTwoBlueOctagons) {
    RecordingSurface s;
    s.setBackColour(0x00EEEEEE);
    DrawOMark(s, 100, 50);
    const auto calls = drawn(s);
    // 17 calls is one point for the pen placement plus eight lines for each of the two octagons.
    ASSERT_EQ(calls.size(), 17u);
    // The point sits at (100-9, 50-3), the outer octagon's first corner, in the background colour
    // set above, so nothing visible appears there.
    EXPECT_EQ(calls[0], RecordingSurface::pointCall(91, 47, 0x00EEEEEE, 1));
    std::vector<Seg> segs =
        closed(100, 50, {{-9, -3}, {-9, 3}, {-3, 9}, {3, 9}, {9, 3}, {9, -3}, {3, -9}, {-3, -9}});
    const auto inner =
        closed(100, 50, {{-8, -3}, {-8, 3}, {-3, 8}, {3, 8}, {8, 3}, {8, -3}, {3, -8}, {-3, -8}});
    segs.insert(segs.end(), inner.begin(), inner.end());
    expectLines({calls.begin() + 1, calls.end()}, segs, 0xFF0000, 1);
}

TEST(FiguresMarks, SmallXMarkLinesInOrder) {
    RecordingSurface s;
    DrawSmallXMark(s, 20, 30);
    // Offsets from the centre, in the exact order the lines must be drawn. Some lines stop at the
    // centre and continue from it, so the order is checked as well as the shape.
    const std::vector<Seg> rel = {{-6, -6, 7, 7}, {6, -6, 0, 0}, {-6, 6, 0, 0}, {-5, -6, 0, -1},
                                  {0, -1, 6, -7}, {-5, 6, 0, 1}, {0, 1, 6, 7},  {-4, -6, 0, -2},
                                  {0, -2, 5, -7}, {-4, 6, 0, 2}, {0, 2, 5, 7}};
    std::vector<Seg> segs;
    for (const auto& [a, b, c, d] : rel)
        segs.emplace_back(20 + a, 30 + b, 20 + c, 30 + d);
    expectLines(drawn(s), segs, 0x008000, 1);
}

TEST(FiguresMarks, SmallOMarkTwoBlueOctagons) {
    RecordingSurface s;
    DrawSmallOMark(s, 20, 30);
    std::vector<Seg> segs =
        closed(20, 30, {{-7, -2}, {-7, 2}, {-3, 6}, {3, 6}, {7, 2}, {7, -2}, {3, -6}, {-3, -6}});
    const auto inner =
        closed(20, 30, {{-6, -2}, {-6, 2}, {-3, 5}, {3, 5}, {6, 2}, {6, -2}, {3, -5}, {-3, -5}});
    segs.insert(segs.end(), inner.begin(), inner.end());
    expectLines(drawn(s), segs, 0xFF0000, 1);
}

TEST(FiguresMarks, MarksKeepTheRasterModeAndRestoreThePen) {
    const std::vector<std::function<void(RecordingSurface&)>> marks = {
        [](RecordingSurface& s) { DrawXMark(s, 50, 50); },
        [](RecordingSurface& s) { DrawOMark(s, 50, 50); },
        [](RecordingSurface& s) { DrawSmallXMark(s, 50, 50); },
        [](RecordingSurface& s) { DrawSmallOMark(s, 50, 50); },
    };
    for (std::size_t k = 0; k < marks.size(); ++k) {
        RecordingSurface s;
        // Non-default pen, width, mode and position are set first, so a mark that reset or forgot
        // to restore any of them would show up below.
        s.setPenColour(colours::Red);
        s.setPenWidth(4);
        s.setRasterMode(PlotSurface::RasterMode::NotXorPen);
        s.moveTo(7, 8);
        marks[k](s);
        for (const Call& c : drawn(s))
            EXPECT_EQ(c.mode, PlotSurface::RasterMode::NotXorPen) << k;
        EXPECT_EQ(s.penColour(), colours::Red) << k;
        EXPECT_EQ(s.penWidth(), 4) << k;
        EXPECT_EQ(s.rasterMode(), PlotSurface::RasterMode::NotXorPen) << k;
        // The current position is checked as well, because the marks draw with line-to moves that
        // change it.
        EXPECT_EQ(std::pair(s.currentX(), s.currentY()), std::pair(7, 8)) << k;
    }
}

}  // namespace
}  // namespace quorvane
