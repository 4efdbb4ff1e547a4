/*
 * Checks the game-figure functions against a RecordingSurface, which logs each call with its kind,
 * coordinates, colour and pen width, so call order and arguments can be compared exactly. The
 * lattice mapping puts unit (i, j) at pixel (300 + 30i, 240 - 30j), and the grid, glob, splat and
 * absorber are checked call by call against it. Axis labels go to a window surface, shifted by an
 * offset, and to the plot surface. A final test requires each figure to leave pen colour, width,
 * raster mode and position unchanged.
 */
#include "engine/figures/GameFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;
using Line = std::tuple<int, int, int, int>;

// Reduces the Line calls to coordinate tuples so they can be compared with ==, or as a multiset
// where order does not matter.
std::vector<Line> linesOf(const RecordingSurface& s) {
    std::vector<Line> out;
    for (const Call& c : s.callsOf(Kind::Line))
        out.emplace_back(c.x1, c.y1, c.x2, c.y2);
    return out;
}

TEST(FiguresLattice, LatticePixels) {
    // The mapping is x = 300 + 30*i and y = 240 - 30*j, so Y(3) = 240 - 90 = 150, and i from -10
    // to 10 and j from -8 to 8 span the 600 by 480 picture edge to edge.
    EXPECT_EQ(LatticePixelX(0), 300);
    EXPECT_EQ(LatticePixelX(-10), 0);
    EXPECT_EQ(LatticePixelX(10), 600);
    EXPECT_EQ(LatticePixelY(0), 240);
    EXPECT_EQ(LatticePixelY(8), 0);
    EXPECT_EQ(LatticePixelY(-8), 480);
    EXPECT_EQ(LatticePixelY(3), 150);
}

TEST(FiguresGameGrid, ClearsThenDrawsAxesTicksAndDotsInThePenColour) {
    RecordingSurface s;
    s.setPenColour(colours::Blue);
    s.setPenWidth(2);
    s.moveTo(17, 23);
    // forgetCalls drops the setup calls, so the first recorded call belongs to the grid, which
    // must draw with the pen set above.
    s.forgetCalls();
    // DrawGameGrid returns the origin's pixel, (300, 240).
    EXPECT_EQ(DrawGameGrid(s, 0), (GridOrigin{300, 240}));

    ASSERT_FALSE(s.calls().empty());
    EXPECT_EQ(s.calls().front().kind, Kind::Clear);
    const std::vector<Line> lines = linesOf(s);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], Line(0, 240, 600, 240)) << "x axis first";
    // The y axis is drawn from the bottom, (300, 480), to the top.
    EXPECT_EQ(lines[1], Line(300, 480, 300, 0)) << "then the y axis";

    std::multiset<Line> expected = {{0, 240, 600, 240}, {300, 480, 300, 0}};
    // Each of the 17 y ticks, at rows 0 to 480, is drawn twice, once in each direction: 34 lines.
    for (int y = 0; y <= 480; y += 30) {
        expected.insert({294, y, 305, y});
        expected.insert({305, y, 294, y});
    }
    // There are 21 x ticks at columns 0 to 600. The long ticks at 150 and 450 are drawn on top of
    // the short ones there, as are the long y ticks at rows 90 and 390.
    for (int x = 0; x <= 600; x += 30)
        expected.insert({x, 235, x, 245});
    expected.insert({150, 230, 150, 250});
    expected.insert({450, 230, 450, 250});
    for (int y : {390, 90}) {
        expected.insert({289, y, 310, y});
        expected.insert({310, y, 289, y});
    }
    // After the first two lines, order is free, so the rest is compared as a multiset, which still
    // counts duplicates.
    EXPECT_EQ(std::multiset<Line>(lines.begin(), lines.end()), expected);

    const auto points = s.callsOf(Kind::Point);
    std::set<std::pair<int, int>> dots;
    for (const Call& p : points)
        dots.insert({p.x1, p.y1});
    // 21 by 17 dots, one per lattice point with no duplicates, each at (30i, 30j-1).
    EXPECT_EQ(points.size(), 21u * 17u);
    EXPECT_EQ(dots.size(), 21u * 17u);
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j <= 16; ++j)
            EXPECT_TRUE(dots.count({30 * i, 30 * j - 1})) << i << "," << j;
    }
    // The dots come after every line.
    const auto& calls = s.calls();
    const auto firstPoint =
        std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.kind == Kind::Point; });
    EXPECT_TRUE(std::none_of(firstPoint, calls.end(), [](const Call& c) { return c.kind == Kind::Line; }));

    for (const Call& c : calls) {
        if (c.kind != Kind::Line && c.kind != Kind::Point) continue;
        EXPECT_EQ(c.colour, colours::Blue);
        EXPECT_EQ(c.penWidth, 2);
    }
    // The grid must put the current position back where the caller left it, (17, 23).
    EXPECT_EQ(s.currentX(), 17);
    EXPECT_EQ(s.currentY(), 23);
}

TEST(FiguresGameGrid, KeepDrawsOverWithoutClearing) {
    RecordingSurface s;
    DrawGameGrid(s, -1);
    EXPECT_TRUE(s.callsOf(Kind::Clear).empty());
    // The lines are the two axes, 34 y-tick lines, 21 x ticks, 2 long x ticks and 4 long y-tick
    // lines: 63 in all.
    EXPECT_EQ(s.callsOf(Kind::Line).size(), 2u + 34u + 21u + 2u + 4u);
}

TEST(FiguresAxisLabels, PositionsFromTheGameGridMapping) {
    struct Expected {
        std::string text;
        int x, y;
    };
    // Normal and large fonts share x positions. With large fonts the two y labels sit 3 pixels
    // higher: 472 becomes 469 and -8 becomes -11.
    const std::vector<Expected> normal = {
        {"-10", -12, 246}, {"10", 594, 246}, {"-8", 279, 472}, {"8", 285, -8}};
    const std::vector<Expected> large = {
        {"-10", -12, 246}, {"10", 594, 246}, {"-8", 279, 469}, {"8", 285, -11}};
    for (bool largeFonts : {false, true}) {
        const auto& want = largeFonts ? large : normal;
        const auto got = AxisLabelPositions(largeFonts);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(got[k].text, want[k].text);
            EXPECT_EQ(got[k].x, want[k].x) << want[k].text;
            EXPECT_EQ(got[k].y, want[k].y) << want[k].text << (largeFonts ? " large" : "");
        }
    }
}

TEST(FiguresAxisLabels, PrintsEachLabelOnTheWindowBehindAndOnTheSurface) {
    RecordingSurface window(800, 700);
    RecordingSurface surface;
    window.setPenColour(colours::Red);
    surface.setPenColour(colours::Blue);
    window.moveTo(1, 2);
    surface.moveTo(3, 4);
    window.forgetCalls();
    surface.forgetCalls();

    // The offset (40, 70) is added only on the window; the surface gets the raw positions.
    DrawAxisLabels(window, surface, 40, 70, false);

    const auto onWindow = window.callsOf(Kind::Text);
    const auto onSurface = surface.callsOf(Kind::Text);
    ASSERT_EQ(onWindow.size(), 4u);
    ASSERT_EQ(onSurface.size(), 4u);
    const auto positions = AxisLabelPositions(false);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(onWindow[k].text, positions[k].text);
        EXPECT_EQ(onWindow[k].x1, 40 + positions[k].x);
        EXPECT_EQ(onWindow[k].y1, 70 + positions[k].y);
        // Each surface prints in its own pen colour: red on the window, blue on the surface.
        EXPECT_EQ(onWindow[k].colour, colours::Red);
        EXPECT_EQ(onSurface[k].text, positions[k].text);
        EXPECT_EQ(onSurface[k].x1, positions[k].x);
        EXPECT_EQ(onSurface[k].y1, positions[k].y);
        EXPECT_EQ(onSurface[k].colour, colours::Blue);
    }
    // Neither current position moves.
    EXPECT_EQ(std::pair(window.currentX(), window.currentY()), std::pair(1, 2));
    EXPECT_EQ(std::pair(surface.currentX(), surface.currentY()), std::pair(3, 4));
}

TEST(FiguresGlob, TwentyOneColumnsThenTheCentreInDarkGreenOrTheBackground) {
    // The same half heights as the pixel test: column k is a vertical line at x = 360+k-10 from
    // 270-h to 270+h.
    const int halfHeights[21] = {4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9, 8, 7, 6, 5, 4};
    for (int visible : {-1, 0}) {
        RecordingSurface s;
        // A non-white background shows that erasing uses the surface's background colour.
        s.setBackColour(0x00C0C0C0);
        // The glob draws at width 1 whatever the pen width, here 3.
        s.setPenWidth(3);
        // Lattice (2, -1) is pixel (360, 270).
        s.moveTo(LatticePixelX(2), LatticePixelY(-1));
        DrawGlob(s, visible);
        const Colour colour = visible ? colours::GlobGreen : 0x00C0C0C0;
        const auto& calls = s.calls();
        std::vector<Call> drawn;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(drawn),
                     [](const Call& c) { return c.kind == Kind::Line || c.kind == Kind::Point; });
        // Exactly 21 column lines plus one centre point are drawn.
        ASSERT_EQ(drawn.size(), 22u);
        for (int k = 0; k < 21; ++k) {
            EXPECT_EQ(drawn[k], RecordingSurface::lineCall(360 + k - 10, 270 - halfHeights[k], 360 + k - 10,
                                                           270 + halfHeights[k], colour, 1))
                << "column " << k - 10;
        }
        EXPECT_EQ(drawn[21], RecordingSurface::pointCall(360, 270, colour, 1));
    }
}

TEST(FiguresSplat, ElevenPixelsByRelativeMovesWithThePenWidth) {
    // Offsets from the current position; they are the same 11 as in the pixel test.
    const std::pair<int, int> offsets[11] = {{-6, 6}, {-12, 9}, {-6, 15},  {3, 12},   {12, 6},  {15, 0},
                                             {6, -3}, {9, -12}, {-3, -15}, {-9, -12}, {-12, -3}};
    for (int visible : {-1, 0}) {
        RecordingSurface s;
        s.setPenWidth(2);
        s.moveTo(100, 200);
        DrawSplat(s, visible);
        const auto points = s.callsOf(Kind::Point);
        ASSERT_EQ(points.size(), 11u);
        // Splat points keep the pen width 2, and erasing paints them White.
        for (int k = 0; k < 11; ++k) {
            EXPECT_EQ(points[k],
                      RecordingSurface::pointCall(100 + offsets[k].first, 200 + offsets[k].second,
                                                  visible ? colours::GlobGreen : colours::White, 2))
                << k;
        }
        // The splat is points only, with no lines.
        EXPECT_TRUE(s.callsOf(Kind::Line).empty());
    }
}

TEST(FiguresAbsorber, BlueOutlineThroughEveryPointInOrder) {
    // The 62 vertices give 61 lines, each from vertex k to k+1, relative to the current position.
    // The last three vertices close the ring up the x -12 side and then draw a second column at x
    // -11.
    const std::pair<int, int> outline[] = {
        {-12, 0}, {-12, 3},  {-11, 4},  {-11, 5},  {-10, 5},  {-9, 6},  {-8, 7},  {-8, 8},   {-7, 8},
        {-6, 9},  {-5, 10},  {-5, 11},  {-4, 11},  {-3, 12},  {3, 12},  {4, 11},  {6, 11},   {5, 11},
        {5, 10},  {6, 9},    {7, 8},    {9, 8},    {8, 8},    {8, 7},   {9, 6},   {10, 5},   {12, 5},
        {11, 5},  {11, 4},   {12, 3},   {12, -3},  {11, -4},  {11, -6}, {11, -5}, {10, -5},  {9, -6},
        {8, -7},  {8, -9},   {8, -8},   {7, -8},   {6, -9},   {5, -10}, {5, -12}, {5, -11},  {4, -11},
        {3, -12}, {-3, -12}, {-4, -11}, {-5, -11}, {-5, -10}, {-6, -9}, {-7, -8}, {-8, -8},  {-8, -7},
        {-9, -6}, {-10, -5}, {-11, -5}, {-11, -4}, {-12, -3}, {-12, 3}, {-11, 3}, {-11, -3},
    };
    RecordingSurface s;
    // The outline must come out blue at the pen width 2.
    s.setPenWidth(2);
    s.moveTo(300, 240);
    DrawAbsorber(s);
    const auto lines = s.callsOf(Kind::Line);
    ASSERT_EQ(lines.size(), std::size(outline) - 1);
    for (std::size_t k = 0; k + 1 < std::size(outline); ++k) {
        EXPECT_EQ(lines[k], RecordingSurface::lineCall(300 + outline[k].first, 240 + outline[k].second,
                                                       300 + outline[k + 1].first,
                                                       240 + outline[k + 1].second, colours::Blue, 2))
            << k;
    }
}

TEST(FiguresPen, EveryFigureLeavesPenColourWidthPositionAndModeAsItFoundThem) {
    // Each entry draws one figure on s; the labels entry uses s as the plot surface with a
    // separate window.
    const std::vector<std::pair<const char*, std::function<void(RecordingSurface&)>>> figures = {
        {"grid", [](RecordingSurface& s) { DrawGameGrid(s, 0); }},
        {"grid kept", [](RecordingSurface& s) { DrawGameGrid(s, -1); }},
        {"glob", [](RecordingSurface& s) { DrawGlob(s, -1); }},
        {"glob erase", [](RecordingSurface& s) { DrawGlob(s, 0); }},
        {"splat", [](RecordingSurface& s) { DrawSplat(s, -1); }},
        {"splat erase", [](RecordingSurface& s) { DrawSplat(s, 0); }},
        {"absorber", [](RecordingSurface& s) { DrawAbsorber(s); }},
        {"labels",
         [](RecordingSurface& s) {
             RecordingSurface window;
             DrawAxisLabels(window, s, 10, 10, true);
         }},
    };
    for (const auto& [name, draw] : figures) {
        RecordingSurface s;
        s.setPenColour(0x123456);
        s.setPenWidth(3);
        // Unusual colour, width, mode and position values make any figure that resets them to
        // defaults, instead of restoring them, fail.
        s.setRasterMode(PlotSurface::RasterMode::NotXorPen);
        s.moveTo(330, 210);
        draw(s);
        EXPECT_EQ(s.penColour(), 0x123456) << name;
        EXPECT_EQ(s.penWidth(), 3) << name;
        EXPECT_EQ(s.rasterMode(), PlotSurface::RasterMode::NotXorPen) << name;
        EXPECT_EQ(s.currentX(), 330) << name;
        EXPECT_EQ(s.currentY(), 210) << name;
    }
}

}  // namespace
}  // namespace quorvane
