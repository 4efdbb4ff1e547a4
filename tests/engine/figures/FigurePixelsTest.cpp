// The figures as they come out on the program's own picture surface.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "QtTestApplication.h"
#include "engine/figures/GameFigures.h"
#include "engine/figures/TrackerMarks.h"
#include "platform/qt/ImagePlotSurface.h"

namespace quorvane {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Pixels that differ from the background, relative to (cx, cy).
Pixels inkedAround(const ImagePlotSurface& s, int cx, int cy, int radius = 20) {
    Pixels out;
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const Colour c = s.pixel(x, y);
            // A reading of -1 is skipped along with the background colour. Offsets are relative to
            // (cx, cy) within a square of side 2*radius+1.
            if (c != -1 && c != s.backColour()) out.insert({x - cx, y - cy});
        }
    }
    return out;
}

class FiguresPixels : public ::testing::TestWithParam<double> {
protected:
    // The shared Qt test application is set up once, before any test builds its surface.
    static void SetUpTestSuite() { testing::qtTestApplication(); }
    // Each test gets a fresh 600 by 480 surface, with the parameter passed as the third argument,
    // so every check runs at 1.0 and at 2.0.
    ImagePlotSurface surface{600, 480, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Ratios, FiguresPixels, ::testing::Values(1.0, 2.0));

TEST_P(FiguresPixels, GlobIsAFilledDiscOfTheTabulatedColumns) {
    // Half heights of the columns from dx -10 to 10: symmetric, and 10 for the middle nine
    // columns.
    const int halfHeights[21] = {4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9, 8, 7, 6, 5, 4};
    // The pen is widened to 3, yet the ink must be exactly the tabulated columns, so the glob
    // ignores the pen width.
    surface.setPenWidth(3);
    surface.moveTo(300, 240);
    DrawGlob(surface, -1);
    Pixels expected;
    for (int dx = -10; dx <= 10; ++dx) {
        const int h = halfHeights[dx + 10];
        for (int dy = -h; dy <= h; ++dy)
            expected.insert({dx, dy});
    }
    EXPECT_EQ(inkedAround(surface, 300, 240), expected);
    EXPECT_EQ(surface.pixel(300, 240), colours::GlobGreen);
    // (290, 236) is the top of the leftmost column: dx -10 with half height 4.
    EXPECT_EQ(surface.pixel(290, 236), colours::GlobGreen);
}

TEST_P(FiguresPixels, GlobEraseLeavesOnlyGridPixelsMissingAndTheKeptGridRestoresThem) {
    // A black grid lets the check below tell grid pixels from the white background.
    surface.setPenColour(colours::Black);
    DrawGameGrid(surface, 0);
    const QImage grid = surface.image().copy();
    // Lattice (10, 8) and (-10, -8) put discs at (600, 0) and (0, 480), partly off the surface.
    const std::pair<int, int> lattice[] = {{0, 0}, {1, 0}, {0, 1}, {-3, 2}, {5, -5}, {10, 8}, {-10, -8}};
    for (const auto& [i, j] : lattice) {
        surface.moveTo(LatticePixelX(i), LatticePixelY(j));
        DrawGlob(surface, -1);
    }
    EXPECT_NE(surface.image(), grid);
    for (const auto& [i, j] : lattice) {
        surface.moveTo(LatticePixelX(i), LatticePixelY(j));
        // DrawGlob with 0 repaints the disc in the background colour, so grid pixels under it are
        // lost.
        DrawGlob(surface, 0);
    }
    ImagePlotSurface gridOnly(600, 480, GetParam());
    DrawGameGrid(gridOnly, 0);
    int missing = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 600; ++x) {
            const Colour now = surface.pixel(x, y);
            const Colour before = gridOnly.pixel(x, y);
            if (now == before) continue;
            ++missing;
            // Each changed pixel must have been black grid in a grid-only surface and must now be
            // white, so erasing touches nothing but grid under a disc.
            ASSERT_EQ(before, colours::Black) << "only grid pixels may differ: " << x << "," << y;
            ASSERT_EQ(now, colours::White) << x << "," << y;
        }
    }
    EXPECT_GT(missing, 0) << "the erased discs took grid pixels with them";
    // Redrawing the grid with -1 skips the clear and must bring the image back exactly to the
    // saved copy.
    DrawGameGrid(surface, -1);
    EXPECT_EQ(surface.image(), grid);
}

TEST_P(FiguresPixels, HitGlobLeavesOnlyTheElevenSplatPixels) {
    // Lattice (2, 1) is pixel (360, 210), the centre used below.
    surface.moveTo(LatticePixelX(2), LatticePixelY(1));
    DrawGlob(surface, -1);
    DrawGlob(surface, 0);
    // Drawing and then erasing the glob must leave nothing behind, so only the splat's own pixels
    // are inked.
    DrawSplat(surface, -1);
    const Pixels splat = {{-6, 6}, {-12, 9}, {-6, 15},  {3, 12},   {12, 6},  {15, 0},
                          {6, -3}, {9, -12}, {-3, -15}, {-9, -12}, {-12, -3}};
    EXPECT_EQ(inkedAround(surface, 360, 210), splat);
    for (const auto& [dx, dy] : splat)
        EXPECT_EQ(surface.pixel(360 + dx, 210 + dy), colours::GlobGreen);
    EXPECT_EQ(surface.pixel(360, 225), colours::White) << "(0, 15) was never part of it";
    DrawSplat(surface, 0);
    // Erasing the splat must leave no ink within 20 pixels.
    EXPECT_TRUE(inkedAround(surface, 360, 210).empty());
}

TEST_P(FiguresPixels, SplatPixelsTakeThePenWidth) {
    surface.setPenWidth(2);
    surface.moveTo(300, 240);
    DrawSplat(surface, -1);
    const Pixels ink = inkedAround(surface, 300, 240);
    // At pen width 2 each of the 11 points covers a 2 by 2 block extending right and down from its
    // offset, 11*4 = 44 pixels.
    EXPECT_EQ(ink.size(), 44u);
    EXPECT_TRUE(ink.count({15, 0}) && ink.count({16, 0}) && ink.count({15, 1}) && ink.count({16, 1}));
}

TEST_P(FiguresPixels, AbsorberIsABlueRingWithADoubleLeftSide) {
    // Lattice (-4, 3) is pixel (180, 150), written out below as cx and cy.
    surface.moveTo(LatticePixelX(-4), LatticePixelY(3));
    const int cx = 180;
    const int cy = 150;
    DrawAbsorber(surface);
    const Pixels ink = inkedAround(surface, cx, cy);
    const std::pair<int, int> outline[] = {
        {-12, 0}, {-12, 3},  {-11, 4},  {-11, 5},  {-10, 5},  {-9, 6},  {-8, 7},  {-8, 8},  {-7, 8},
        {-6, 9},  {-5, 10},  {-5, 11},  {-4, 11},  {-3, 12},  {3, 12},  {4, 11},  {6, 11},  {5, 11},
        {5, 10},  {6, 9},    {7, 8},    {9, 8},    {8, 8},    {8, 7},   {9, 6},   {10, 5},  {12, 5},
        {11, 5},  {11, 4},   {12, 3},   {12, -3},  {11, -4},  {11, -6}, {11, -5}, {10, -5}, {9, -6},
        {8, -7},  {8, -9},   {8, -8},   {7, -8},   {6, -9},   {5, -10}, {5, -12}, {5, -11}, {4, -11},
        {3, -12}, {-3, -12}, {-4, -11}, {-5, -11}, {-5, -10}, {-6, -9}, {-7, -8}, {-8, -8}, {-8, -7},
        {-9, -6}, {-10, -5}, {-11, -5}, {-11, -4}, {-12, -3},
    };
    // Each outline vertex must be blue; the strokes between vertices are checked only through the
    // ink set below.
    for (const auto& [dx, dy] : outline) {
        EXPECT_EQ(surface.pixel(cx + dx, cy + dy), colours::Blue) << dx << "," << dy;
    }
    // From dy -3 to 3 the left side is two columns wide, at -12 and -11, and the right side is one
    // column, at 12.
    for (int dy = -3; dy <= 3; ++dy) {
        EXPECT_TRUE(ink.count({-12, dy}) && ink.count({-11, dy})) << "left side at " << dy;
        EXPECT_TRUE(ink.count({12, dy})) << "right side at " << dy;
        EXPECT_FALSE(ink.count({11, dy})) << "the right side is single: " << dy;
    }
    for (const auto& [dx, dy] : ink) {
        // Every inked pixel lies between radius 9 and 13 from the centre, so the ring is hollow.
        EXPECT_GE(dx * dx + dy * dy, 9 * 9) << "a ring, empty inside: " << dx << "," << dy;
        EXPECT_LE(dx * dx + dy * dy, 13 * 13) << dx << "," << dy;
    }
}

TEST_P(FiguresPixels, GridInThePenColour) {
    // A red pen lets each check tell grid ink from the background.
    surface.setPenColour(colours::Red);
    DrawGameGrid(surface, 0);
    auto red = [&](int x, int y) { return surface.pixel(x, y) == colours::Red; };
    // Both axes span the whole surface: the y axis at x=300 and the x axis at y=240.
    for (int y = 0; y < 480; ++y)
        EXPECT_TRUE(red(300, y)) << "y axis " << y;
    for (int x = 0; x < 600; ++x)
        EXPECT_TRUE(red(x, 240)) << "x axis " << x;
    // The short tick at y=30 runs from x 294 to 305: six pixels left of the axis and five right.
    for (int x = 294; x <= 305; ++x)
        EXPECT_TRUE(red(x, 30)) << "y tick " << x;
    EXPECT_FALSE(red(293, 30));
    EXPECT_FALSE(red(306, 30));
    // The short x tick at x=30 spans y 235 to 245.
    for (int y = 235; y <= 245; ++y)
        EXPECT_TRUE(red(30, y)) << "x tick " << y;
    EXPECT_FALSE(red(30, 234));
    EXPECT_FALSE(red(30, 246));
    // Columns 150 and 450 carry long ticks from 230 to 250, while column 120 has only a short one.
    for (int y = 230; y <= 250; ++y)
        EXPECT_TRUE(red(150, y) && red(450, y)) << "long x tick " << y;
    EXPECT_FALSE(red(120, 230));
    // Rows 90 and 390 carry long ticks from x 289 to 310; row 60 does not.
    for (int x = 289; x <= 310; ++x)
        EXPECT_TRUE(red(x, 90) && red(x, 390)) << "long y tick " << x;
    EXPECT_FALSE(red(289, 60));
    // Each lattice dot is a single pixel one above its lattice point: (30, 29) is red, while (30,
    // 30), (31, 29) and (30, 28) are not.
    EXPECT_TRUE(red(30, 29)) << "the dot one pixel above the lattice point";
    EXPECT_TRUE(red(570, 449));
    EXPECT_FALSE(red(30, 30));
    EXPECT_FALSE(red(31, 29));
    EXPECT_FALSE(red(30, 28));
}

TEST_P(FiguresPixels, MarksDrawnTwiceInANotXorPenLeaveNoTrace) {
    DrawGameGrid(surface, 0);
    surface.moveTo(LatticePixelX(1), LatticePixelY(1));
    DrawGlob(surface, -1);
    const QImage before = surface.image().copy();
    // In NotXorPen mode, drawing a mark twice cancels. Each mark must change the image the first
    // time and restore it the second, even over grid and glob.
    surface.setRasterMode(PlotSurface::RasterMode::NotXorPen);
    const std::vector<std::function<void()>> marks = {
        [&] { DrawSmallXMark(surface, 330, 210); },
        [&] { DrawSmallOMark(surface, 330, 210); },
        [&] { DrawXMark(surface, 300, 240); },
        [&] { DrawOMark(surface, 320, 230); },
    };
    for (std::size_t k = 0; k < marks.size(); ++k) {
        marks[k]();
        EXPECT_NE(surface.image(), before) << k;
        marks[k]();
        EXPECT_EQ(surface.image(), before) << k;
    }
}

TEST_P(FiguresPixels, MarksInCopyPen) {
    // In the default mode the big X mark reaches 9 pixels along each diagonal in dark green, and
    // leaves (100, 91), straight above the centre, white.
    DrawXMark(surface, 100, 100);
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{100, 100}, {91, 91}, {109, 109}, {109, 91}, {91, 109}}) {
        EXPECT_EQ(surface.pixel(x, y), colours::DarkGreen) << x << "," << y;
    }
    EXPECT_EQ(surface.pixel(100, 91), colours::White);

    // The O mark is an outline: pixels 8 and 9 left of centre are blue while the centre stays
    // white.
    DrawOMark(surface, 200, 100);
    EXPECT_EQ(surface.pixel(191, 97), colours::Blue) << "the start pixel set in the background is drawn over";
    EXPECT_EQ(surface.pixel(192, 100), colours::Blue) << "inner outline";
    EXPECT_EQ(surface.pixel(200, 100), colours::White);
    EXPECT_EQ(surface.pixel(197, 91), colours::Blue);

    DrawSmallOMark(surface, 300, 100);
    // The small O mark's left edge is two pixels thick, at 7 and 6 left of its centre, with the
    // next pixel inward white.
    EXPECT_EQ(surface.pixel(293, 100), colours::Blue);
    EXPECT_EQ(surface.pixel(294, 100), colours::Blue);
    EXPECT_EQ(surface.pixel(295, 100), colours::White);
    DrawSmallXMark(surface, 400, 100);
    // The small X mark reaches (7, 7) from its centre and covers the centre itself.
    EXPECT_EQ(surface.pixel(407, 107), colours::DarkGreen);
    EXPECT_EQ(surface.pixel(400, 100), colours::DarkGreen);
}

}  // namespace
}  // namespace quorvane
