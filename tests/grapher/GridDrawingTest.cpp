// The grapher's grid as drawn: axes, ticks, the longer fives, marks, the stores a repaint draws
// from, and the four bound labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "ExtremeBounds.h"
#include "grapher/GridDrawing.h"
#include "platform/posix/testing/HangGuard.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

using Kind = RecordingSurface::Kind;

// Builds a scale and draws it once onto a recording surface. The tests then inspect both the
// recorded calls and the stores the scale keeps for repaints.
struct DrawnGrid {
    GridScale scale;
    GraphRequest request;
    RecordingSurface surface{601, 481};

    explicit DrawnGrid(GridScale s) : scale(std::move(s)) {
        // The surface is replaced to match the scale's grid size. ComputeScale must run first,
        // since DrawGrid draws from the axis positions, spacings and stores it sets.
        surface = RecordingSurface(scale.gridWidth(), scale.gridHeight());
        ComputeScale(scale, request);
        DrawGrid(surface, scale, request);
    }

    std::vector<RecordingSurface::Call> lines() const { return surface.callsOf(Kind::Line); }
    // Vertical lines across the x axis row (ticks), by their column.
    std::vector<RecordingSurface::Call> verticalsAcross(int row, int halfLength) const {
        std::vector<RecordingSurface::Call> out;
        for (const auto& c : lines())
            if (c.x1 == c.x2 && c.y1 == row - halfLength && c.y2 == row + halfLength) out.push_back(c);
        return out;
    }
    std::set<int> markColumns() const {
        std::set<int> out;
        for (const GridMark& m : scale.markStore)
            out.insert(m.x);
        return out;
    }
    std::set<int> markRows() const {
        std::set<int> out;
        for (const GridMark& m : scale.markStore)
            out.insert(m.y);
        return out;
    }
};

// Starts from grid 1, so every field but the four bounds keeps grid 1's values.
GridScale Bounds(float xMin, float xMax, float yMin, float yMax) {
    GridScale s = StartingScale(1);
    s.bounds.XMin = xMin;
    s.bounds.XMax = xMax;
    s.bounds.YMin = yMin;
    s.bounds.YMax = yMax;
    return s;
}

TEST(GridDrawing, Grid1AxesTicksEvery30PixelsAndMarks) {
    DrawnGrid g(StartingScale(1));
    // Grid 1 has 30 pixels a unit: x -10..10 over 600 and y -8..8 over 480. That puts the y axis
    // at column 300 and the x axis at row 240.
    EXPECT_EQ(g.scale.yAxisPx, 300);
    EXPECT_EQ(g.scale.xAxisPy, 240);
    ASSERT_FALSE(g.surface.calls().empty());
    EXPECT_EQ(g.surface.calls().front().kind, Kind::Clear);

    const auto lines = g.lines();
    // The x axis there and back, then the y axis.
    ASSERT_GE(lines.size(), 3u);
    // Axes are drawn black with a width of 2.
    EXPECT_EQ(lines[0], RecordingSurface::lineCall(0, 240, 600, 240, colours::Black, 2));
    EXPECT_EQ(lines[1], RecordingSurface::lineCall(600, 240, 0, 240, colours::Black, 2));
    EXPECT_EQ(lines[2], RecordingSurface::lineCall(300, 0, 300, 480, colours::Black, 2));

    const auto ticks = g.verticalsAcross(240, 6);
    // One tick for each whole x from -10 to 10, 30 pixels apart starting at column 0.
    ASSERT_EQ(ticks.size(), 21u);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i].x1, static_cast<int>(30 * i));

    // 21 x ticks by 17 y ticks, each mark a dot one pixel above its crossing.
    EXPECT_EQ(g.scale.markStore.size(), 21u * 17u);
    const auto points = g.surface.callsOf(Kind::Point);
    ASSERT_EQ(points.size(), g.scale.markStore.size());
    // The first mark, at the crossing in column 0 and row 0, sits at row -1.
    EXPECT_EQ(points.front(), RecordingSurface::pointCall(0, -1, colours::Black, 2));
    // The bottom row, y = -8, gets marks too.
    EXPECT_TRUE(g.markRows().count(480));
}

TEST(GridDrawing, Grid1FivesStandOutOnBothAxes) {
    DrawnGrid g(StartingScale(1));
    // Long ticks stand only at x = -5 and x = 5: columns 300 - 150 and 300 + 150.
    const auto longTicks = g.verticalsAcross(240, 12);
    ASSERT_EQ(longTicks.size(), 2u);
    EXPECT_EQ(longTicks[0].x1, 150);
    EXPECT_EQ(longTicks[1].x1, 450);
    int horizontalFives = 0;
    for (const auto& c : g.lines()) {
        // A horizontal long tick runs 12 pixels either side of the y axis at column 300. Rows 90
        // and 390 are y = 5 and y = -5, at 240 minus and plus 150.
        const bool across = std::min(c.x1, c.x2) == 288 && std::max(c.x1, c.x2) == 312 && c.y1 == c.y2;
        if (across) {
            EXPECT_TRUE(c.y1 == 90 || c.y1 == 390) << c.y1;
            ++horizontalFives;
        }
    }
    EXPECT_EQ(horizontalFives, 4) << "y = 5 and y = -5, each there and back";

    // Any other bounds draw no long ticks.
    DrawnGrid other(Bounds(-10, 10, -8, 8.5f));
    EXPECT_TRUE(other.verticalsAcross(other.scale.xAxisPy, 12).empty());
}

TEST(GridDrawing, Grid2TicksEveryHalfPiAlongX) {
    DrawnGrid g(StartingScale(2));
    const auto ticks = g.verticalsAcross(240, 6);
    // Grid 2 spans -2 pi..2 pi. Ticks every pi / 2 make 8 gaps of 75 pixels, so 9 ticks. Its y
    // range, -5..5 every 1, puts mark rows 48 pixels apart.
    ASSERT_EQ(ticks.size(), 9u);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i].x1, static_cast<int>(75 * i));
    EXPECT_EQ(g.markRows(), (std::set<int>{0, 48, 96, 144, 192, 240, 288, 336, 384, 432, 480}));
    EXPECT_TRUE(g.verticalsAcross(240, 12).empty());
}

TEST(GridDrawing, BoundsThatExcludeZeroDrawOnlyMarks) {
    // Neither axis falls inside, so both positions are -1 and there are no lines and no axis
    // store; only marks are drawn.
    DrawnGrid g(Bounds(1, 3, 2, 5));
    EXPECT_EQ(g.scale.yAxisPx, -1);
    EXPECT_EQ(g.scale.xAxisPy, -1);
    EXPECT_TRUE(g.lines().empty());
    EXPECT_TRUE(g.scale.axisStore.empty());
    // x every 0.1 (30 pixels), y every 0.5 (80 pixels), counted from world 0 off the grid.
    EXPECT_EQ(g.markColumns().size(), 21u);
    EXPECT_EQ(g.markRows(), (std::set<int>{0, 80, 160, 240, 320, 400, 480}));
}

TEST(GridDrawing, TicksFarFromZeroStillFallOnRoundNumbers) {
    // World 0 lies 600000 pixels to the left, beyond the 16-bit pixel range.
    DrawnGrid g(Bounds(1000, 1001, -8, 8));
    // 600 pixels a unit and a spacing of 0.1 put marks 60 pixels apart, 11 of them.
    EXPECT_EQ(g.markColumns(), (std::set<int>{0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
}

TEST(GridDrawing, AxisOnTheEdgeKeepsItsTicksOnTheGrid) {
    // The axes lie on the left column and the bottom row. No tick line may run left of column 0 or
    // below row 480.
    DrawnGrid g(Bounds(0, 20, 0, 16));
    EXPECT_EQ(g.scale.yAxisPx, 0);
    EXPECT_EQ(g.scale.xAxisPy, 480);
    for (const auto& c : g.lines()) {
        EXPECT_GE(std::min(c.x1, c.x2), 0);
        EXPECT_LE(std::max(c.y1, c.y2), 480);
    }
}

TEST(GridDrawing, RepaintDrawsTheStoresAgain) {
    DrawnGrid g(StartingScale(2));
    RecordingSurface again(601, 481);
    again.setPenColour(colours::Red);
    // RedrawGridStores replays the axis and mark stores without recomputing the scale.
    RedrawGridStores(again, g.scale);
    EXPECT_EQ(again.callsOf(Kind::Line), g.lines());
    EXPECT_EQ(again.callsOf(Kind::Point), g.surface.callsOf(Kind::Point));
    EXPECT_EQ(again.penColour(), colours::Red) << "the pen of the graphs is left as it was";
}

TEST(GridDrawing, TickSpacingIsOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        float lo, hi;
        bool inPi;
        float spacing;
    };
    for (const Case& c :
         {Case{-10, 10, false, 1}, Case{-8, 8, false, 1}, Case{-5, 5, false, 1}, Case{-2, 2, false, 0.5f},
          Case{0, 100, false, 10}, Case{0, 30, false, 5}, Case{-1000, 1000, false, 100},
          Case{0.2f, 0.4f, false, 0.01f}, Case{-6.2831855f, 6.2831855f, true, GrapherPi / 2},
          // -p..3p as Set Bounds evaluates it, with the engine's pi: still every pi/2.
          Case{-3.141593f, 3 * 3.141593f, true, GrapherPi / 2}}) {
        // The third argument is the range / 200 * 0.0001, for example 1e-7 for 0.2..0.4. In the pi
        // cases, 4 pi split every pi / 2 makes 8 gaps.
        EXPECT_FLOAT_EQ(TickSpacing(c.lo, c.hi, (c.hi - c.lo) / 200 * 0.0001f, c.inPi), c.spacing)
            << c.lo << ".." << c.hi;
    }
}

// Whatever bounds reach the drawing, the tick loops end and draw a bounded number of ticks and marks;
// bounds a saved grid takes get the ticks of an ordinary grid.
TEST(GridDrawing, ExtremeBoundsDrawABoundedNumberOfTicksAndMarks) {
    for (const testing::ExtremeBounds& b : testing::ExtremeBoundsTable) {
        SCOPED_TRACE(b.what);
        // Each case gets its own HangGuard, so a tick loop that never ends fails that case instead
        // of hanging.
        HangGuard guard(10);
        DrawnGrid g(Bounds(b.xMin, b.xMax, b.yMin, b.yMax));
        const std::size_t xTicks = g.markColumns().size();
        const std::size_t yTicks = g.markRows().size();
        EXPECT_LE(xTicks, MaxTicksPerAxis);
        EXPECT_LE(yTicks, MaxTicksPerAxis);
        EXPECT_LE(g.scale.markStore.size(), MaxTicksPerAxis * MaxTicksPerAxis);
        EXPECT_LE(g.scale.axisStore.size(), 2 * MaxTicksPerAxis + 16);
        EXPECT_LE(g.surface.calls().size(), 8 * MaxTicksPerAxis + MaxTicksPerAxis * MaxTicksPerAxis);
        EXPECT_FALSE(g.scale.xFormat.empty());
        // For bounds a saved grid accepts, each axis has 3 to 21 ticks, and every x tick meets
        // every y tick in a mark.
        if (b.savedGridTakesThem) {
            // Half a range holds 1 to 10 spacings, so a side has up to 21 ticks.
            EXPECT_GE(xTicks, 3u);
            EXPECT_LE(xTicks, 21u);
            EXPECT_GE(yTicks, 3u);
            EXPECT_LE(yTicks, 21u);
            EXPECT_EQ(g.scale.markStore.size(), xTicks * yTicks);
        }
    }
}

TEST(GridDrawing, BoundsWithoutAScaleHaveNoTickSpacing) {
    // Equal, reversed, NaN and infinite bounds all give a spacing of 0.
    EXPECT_EQ(TickSpacing(2, 2, 0, false), 0.0f);
    EXPECT_EQ(TickSpacing(3, -3, 0, false), 0.0f);
    EXPECT_EQ(TickSpacing(std::numeric_limits<float>::quiet_NaN(), 1, 0, false), 0.0f);
    EXPECT_EQ(TickSpacing(-std::numeric_limits<float>::infinity(), 1, 0, true), 0.0f);
    EXPECT_GT(TickSpacing(0, 1e-39f, 0, false), 0.0f);  // a spacing, but far below a pixel: no ticks
}

TEST(BoundLabels, Grid2PrintsPiAsTheGreekLetter) {
    // Grid 2's bound texts end in a backslash for pi. Each label prints its bold text first and
    // the pi letter second, not bold.
    GridScale s = StartingScale(2);
    RecordingSurface lowerX(200, 20), lowerY(200, 20), upperX(200, 20), upperY(200, 20);
    const BoundLabelWidths w = PrintBoundLabels({&lowerX, &lowerY, &upperX, &upperY}, s);
    const auto texts = lowerX.callsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "x = -2");
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].font.name, "DejaVu Sans");
    EXPECT_EQ(texts[1].text, "\xCF\x80");
    EXPECT_FALSE(texts[1].font.bold);
    // The width counts 7 characters: six for "x = -2" and one for pi.
    EXPECT_EQ(w.lowerX, 7 * RecordingSurface::CharacterWidth);
    EXPECT_EQ(upperX.callsOf(Kind::Text)[0].text, "x = 2");
    EXPECT_EQ(lowerY.callsOf(Kind::Text)[0].text, "y = -5");
    EXPECT_EQ(upperY.callsOf(Kind::Text)[0].text, "y = 5");
    EXPECT_EQ(lowerY.calls().front().kind, Kind::Clear) << "a label is printed afresh";
}

TEST(BoundLabels, PiAloneAndMinusPi) {
    RecordingSurface label(200, 20);
    // With "-\\", only the minus goes before the pi letter.
    PrintBoundLabel(label, "x = ", "-\\");
    const auto texts = label.callsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "x = -");
    EXPECT_EQ(texts[1].text, "\xCF\x80");
}

}  // namespace
}  // namespace quorvane
