/*
 * Tests ImagePlotSurface, a drawing surface addressed in logical pixels that is backed by a QImage
 * scaled by a device pixel ratio. Each fixture case draws with line, point, fillBox or text under
 * the current pen width, pen colour, font and raster mode, then reads the result back through
 * pixel() in logical coordinates. The tests pin down exact pixel coverage, not-xor inversion,
 * clipping of huge coordinates, and the change and repaint callbacks. A separate suite checks how
 * device pixels map to logical ones and how the surface is saved as a PNG.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <set>
#include <utility>

#include "QtTestApplication.h"
#include "platform/qt/ImagePlotSurface.h"

namespace quorvane {
namespace {

using Pixels = std::set<std::pair<int, int>>;
using Mode = PlotSurface::RasterMode;

// Logical pixels that differ from the background colour.
Pixels inked(const ImagePlotSurface& s) {
    // Pixels are compared with the surface's current background colour, so after setBackColour
    // without a clear(), old white pixels count as inked.
    Pixels out;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) != s.backColour()) out.insert({x, y});
        }
    }
    return out;
}

Pixels run(int x1, int y1, int x2, int y2) {  // an axis-aligned or 45-degree run, both ends included
    Pixels out;
    // The number of steps is the longer of the two spans. For (30,2)-(10,22) that is 20 steps,
    // with sx = -1 and sy = 1, giving the 21 points (30,2), (29,3) … (10,22). For any slope other
    // than 0, 90 or 45 degrees the result is not a line.
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    // Each comparison gives 0 or 1, so the difference is -1, 0 or +1, the sign of the step.
    const int sx = (x2 > x1) - (x2 < x1);
    const int sy = (y2 > y1) - (y2 < y1);
    for (int i = 0; i <= n; ++i)
        out.insert({x1 + i * sx, y1 + i * sy});
    return out;
}

// Gives size by size pixels whose top-left corner is (left, top).
Pixels square(int left, int top, int size) {
    Pixels out;
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x)
            out.insert({x, y});
    }
    return out;
}

// Every case runs at 1 and 2 device pixels per logical pixel: what a test sees in logical pixels
// must not depend on the screen.
class PlatformQtImageSurface : public ::testing::TestWithParam<double> {
protected:
    // SetUpTestSuite runs before any fixture is built, so the application exists before the
    // surface member is constructed.
    static void SetUpTestSuite() { testing::qtTestApplication(); }
    // Every case gets a fresh 40x30 logical surface with a white background, at the ratio given by
    // the parameter.
    ImagePlotSurface surface{40, 30, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Ratios, PlatformQtImageSurface, ::testing::Values(1.0, 2.0));

struct LineCase {
    int x1, y1, x2, y2;
};

TEST_P(PlatformQtImageSurface, StraightLinesCoverBothEndsAndNothingElse) {
    // Covers both directions of horizontal, vertical and 45-degree lines, plus a line along the
    // full top row that ends exactly on the last column, 39.
    const LineCase cases[] = {
        {2, 5, 20, 5},  {20, 5, 2, 5},   {7, 1, 7, 25}, {7, 25, 7, 1},
        {3, 3, 12, 12}, {30, 2, 10, 22}, {0, 0, 39, 0},
    };
    for (const auto& c : cases) {
        // One surface is reused for all the cases, so the ink from the previous case must be wiped
        // first.
        surface.clear();
        surface.line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(inked(surface), run(c.x1, c.y1, c.x2, c.y2))
            << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
    }
}

TEST_P(PlatformQtImageSurface, ShallowLineIsOnePixelThickAndHitsBothEnds) {
    surface.line(0, 10, 30, 13);
    const Pixels ink = inked(surface);
    EXPECT_TRUE(ink.count({0, 10}));
    EXPECT_TRUE(ink.count({30, 13}));
    // A slope of 3 in 30 must put exactly one pixel in each of the columns 0..30, which makes 31
    // pixels in all. A thicker or broken line fails either here or in the total count.
    for (int x = 0; x <= 30; ++x) {
        int inColumn = 0;
        for (int y = 0; y < 30; ++y)
            inColumn += static_cast<int>(ink.count({x, y}));
        EXPECT_EQ(inColumn, 1) << "column " << x;
    }
    EXPECT_EQ(ink.size(), 31u);
}

TEST_P(PlatformQtImageSurface, ZeroLengthLineIsADot) {
    surface.line(9, 9, 9, 9);
    EXPECT_EQ(inked(surface), Pixels({{9, 9}}));
}

TEST_P(PlatformQtImageSurface, PointIsADotOfThePenWidth) {
    surface.point(10, 10);
    EXPECT_EQ(inked(surface), Pixels({{10, 10}}));
    surface.clear();
    // An odd width of 3 is centred on the point and covers 9..11.
    surface.setPenWidth(3);
    surface.point(10, 10);
    EXPECT_EQ(inked(surface), square(9, 9, 3));
    surface.clear();
    // An even width of 2 cannot be centred, so it extends right and down from the point and covers
    // 10..11.
    surface.setPenWidth(2);
    surface.point(10, 10);
    EXPECT_EQ(inked(surface), square(10, 10, 2));
}

TEST_P(PlatformQtImageSurface, WidePenMakesWideLines) {
    surface.setPenWidth(3);
    surface.line(5, 10, 25, 10);
    const Pixels ink = inked(surface);
    // The 3-wide horizontal line at y=10 must cover rows 9 to 11 exactly, checked at the middle
    // column 15.
    for (int y = 9; y <= 11; ++y)
        EXPECT_TRUE(ink.count({15, y})) << y;
    EXPECT_FALSE(ink.count({15, 8}));
    EXPECT_FALSE(ink.count({15, 12}));
}

TEST_P(PlatformQtImageSurface, FilledBoxIncludesBothCornersInAnyOrder) {
    // The corners are given as bottom-right first. The box still covers columns 4..12 and rows
    // 3..9 inclusive, which is 9 x 7 = 63 pixels.
    surface.fillBox(12, 9, 4, 3, colours::Red);
    Pixels expected;
    for (int y = 3; y <= 9; ++y) {
        for (int x = 4; x <= 12; ++x)
            expected.insert({x, y});
    }
    EXPECT_EQ(inked(surface), expected);
    EXPECT_EQ(surface.pixel(4, 3), colours::Red);
    EXPECT_EQ(surface.pixel(12, 9), colours::Red);
}

TEST_P(PlatformQtImageSurface, ClearPaintsTheBackgroundColour) {
    surface.line(0, 0, 39, 29);
    surface.setBackColour(colours::GlobGreen);
    // The line from (0,0) to (39,29) reaches row 20 near column 27, so (5,20) is still the white
    // it started with.
    EXPECT_EQ(surface.pixel(5, 20), colours::White) << "setting the colour alone paints nothing";
    surface.clear();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(surface.pixel(x, y), colours::GlobGreen) << x << "," << y;
    }
}

// The colours include 0x123456, whose three bytes all differ, so that swapped channels would show.
// Each colour is drawn on its own row (1, 3, 5, 7) and sampled at column 15.
TEST_P(PlatformQtImageSurface, PenColourIsWhatTheImageShows) {
    const Colour colours[] = {colours::Red, colours::Blue, colours::GlobGreen, 0x123456};
    int y = 1;
    for (Colour c : colours) {
        surface.setPenColour(c);
        surface.line(1, y, 30, y);
        EXPECT_EQ(surface.pixel(15, y), c);
        y += 2;
    }
}

// Not-xor sets each pixel to ~(dest ^ pen). On white this gives the pen colour. On black it gives
// ~pen, so red 0x0000FF becomes 0xFFFF00.
TEST_P(PlatformQtImageSurface, NotXorPenShowsThePenOnWhiteAndInvertsIt) {
    surface.setRasterMode(Mode::NotXorPen);
    surface.setPenColour(colours::Red);
    surface.line(1, 1, 30, 1);
    EXPECT_EQ(surface.pixel(10, 1), colours::Red) << "not-xor on white gives the pen colour";
    surface.setRasterMode(Mode::CopyPen);
    surface.fillBox(0, 5, 39, 8, colours::Black);
    surface.setRasterMode(Mode::NotXorPen);
    surface.line(1, 6, 30, 6);
    EXPECT_EQ(surface.pixel(10, 6), 0xFFFF00) << "not-xor of red on black is the inverse of red";
    // A black fill in not-xor mode gives ~(dest ^ 0) = ~dest, so it inverts whatever it covers.
    surface.fillBox(2, 20, 5, 22, colours::Black);
    EXPECT_EQ(surface.pixel(3, 21), colours::Black) << "boxes follow the raster mode: black not-xor inverts";
    // Filling columns 2..3 a second time flips them back to white, while column 4 was inverted
    // only once and stays black.
    surface.fillBox(2, 20, 3, 22, colours::Black);
    EXPECT_EQ(surface.pixel(3, 21), colours::White);
    EXPECT_EQ(surface.pixel(4, 21), colours::Black);
}

// Since ~(~(d ^ p) ^ p) = d, drawing the same shapes twice in not-xor mode restores the picture.
// This holds only if both passes ink the same pixels with the unblended pen colour, and that
// includes wide points, boxes and text.
TEST_P(PlatformQtImageSurface, NotXorDrawnTwiceRestoresThePicture) {
    surface.fillBox(0, 0, 19, 29, colours::Blue);
    surface.fillBox(20, 10, 39, 20, colours::GlobGreen);
    surface.line(0, 29, 39, 0);
    // copy() takes a snapshot, so the drawing that follows cannot alter the reference picture.
    const QImage before = surface.image().copy();

    surface.setRasterMode(Mode::NotXorPen);
    surface.setPenColour(colours::Red);
    auto drawAll = [&] {
        // The lambda ends with pen width 3, so the width is reset here for the second pass to
        // start in the same state as the first.
        surface.setPenWidth(1);
        surface.line(2, 3, 37, 25);
        surface.line(10, 2, 10, 28);
        surface.setPenWidth(3);
        surface.point(15, 15);
        surface.line(5, 25, 30, 5);
        surface.fillBox(25, 2, 33, 8, colours::Black);
        surface.moveTo(3, 8);
        surface.text("-10");
    };
    drawAll();
    EXPECT_NE(surface.image(), before);
    drawAll();
    EXPECT_EQ(surface.image(), before);
}

TEST_P(PlatformQtImageSurface, TextStaysInItsMeasuredBox) {
    surface.moveTo(5, 4);
    surface.text("-10");
    const int w = surface.textWidth("-10");
    const int h = surface.textHeight("-10");
    const Pixels ink = inked(surface);
    ASSERT_FALSE(ink.empty());
    // Text is laid out with its top-left at the current position. Ink may spill one pixel past the
    // measured width on either side, but must stay within the measured height below y=4.
    for (const auto& [x, y] : ink) {
        EXPECT_GE(x, 5 - 1);
        EXPECT_LT(x, 5 + w + 1);
        EXPECT_GE(y, 4);
        EXPECT_LT(y, 4 + h);
    }
}

TEST_P(PlatformQtImageSurface, TextPrintedAgainOrInTheBackgroundLeavesNoTrace) {
    surface.moveTo(3, 3);
    surface.text("8 -8");
    const QImage once = surface.image().copy();
    // Drawing the same text over itself must change nothing, so text pixels cannot blend with what
    // is already under them.
    for (int i = 0; i < 3; ++i) {
        surface.moveTo(3, 3);
        surface.text("8 -8");
    }
    EXPECT_EQ(surface.image(), once) << "a label redrawn on every blink stays the same";
    // Drawing with the pen set to the background colour must erase the label completely.
    surface.setPenColour(surface.backColour());
    surface.moveTo(3, 3);
    surface.text("8 -8");
    EXPECT_TRUE(inked(surface).empty());
}

TEST_P(PlatformQtImageSurface, FontStylesChangeTheText) {
    surface.moveTo(2, 2);
    surface.text("10");
    const Pixels plain = inked(surface);
    surface.clear();
    surface.setFont(FontSpec{"DejaVu Sans", 10, false, true});
    surface.moveTo(2, 2);
    surface.text("10");
    const Pixels underlined = inked(surface);
    EXPECT_GT(underlined.size(), plain.size());
    // std::set keeps its pairs sorted, which std::includes needs. Every pixel of the plain text
    // must survive, with the underline only adding pixels.
    EXPECT_TRUE(std::includes(underlined.begin(), underlined.end(), plain.begin(), plain.end()));

    surface.setFont(FontSpec{"DejaVu Sans", 10, false, false});
    const int normal = surface.textWidth("Score 1234");
    surface.setFont(FontSpec{"DejaVu Sans", 10, true, false});
    EXPECT_GT(surface.textWidth("Score 1234"), normal);
    surface.setFont(FontSpec{"DejaVu Sans", 20, false, false});
    // Doubling the size must more than multiply the width by 1.5. For example, if the 10-point
    // width is 60, the 20-point width must exceed 90.
    EXPECT_GT(surface.textWidth("Score 1234"), normal * 3 / 2);
}

TEST_P(PlatformQtImageSurface, ExtremeCoordinatesDrawTheVisiblePart) {
    // The span from -2,000,000,000 to 2,000,000,000 is 4,000,000,000, which does not fit in an
    // int. The line must still be clipped to the visible columns 0..39, and the pen must still end
    // at the far end point.
    surface.line(-2000000000, 10, 2000000000, 10);
    EXPECT_EQ(surface.currentX(), 2000000000);
    surface.line(5, -2000000000, 5, 2000000000);
    Pixels expected = run(0, 10, 39, 10);
    const Pixels column = run(5, 0, 5, 29);
    expected.insert(column.begin(), column.end());
    EXPECT_EQ(inked(surface), expected);
    surface.clear();
    // A vertical line lying wholly left of the surface must draw nothing.
    surface.line(-2000000000, -2000000000, -2000000000, 2000000000);
    EXPECT_TRUE(inked(surface).empty());
}

TEST_P(PlatformQtImageSurface, DrawingTellsTheChangeHandlerAndRepaintTheRepaintHandler) {
    int changes = 0;
    int repaints = 0;
    surface.setChangeHandler([&] { ++changes; });
    surface.setRepaintHandler([&] { ++repaints; });
    surface.moveTo(3, 3);
    // moveTo only moves the current position and must not report a change.
    EXPECT_EQ(changes, 0);
    surface.line(1, 1, 5, 5);
    surface.point(2, 2);
    surface.fillBox(1, 1, 2, 2, colours::Red);
    surface.text("1");
    surface.clear();
    // Each of the five drawing calls, line, point, fillBox, text and clear, reports exactly one
    // change, and none of them triggers the repaint handler.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(repaints, 0);
    surface.repaint();
    EXPECT_EQ(repaints, 1);
}

TEST_P(PlatformQtImageSurface, PixelOutsideTheSurfaceIsNoColour) {
    // Reading outside 0..39 by 0..29 returns -1 instead of a colour.
    EXPECT_EQ(surface.pixel(-1, 0), -1);
    EXPECT_EQ(surface.pixel(40, 0), -1);
    EXPECT_EQ(surface.pixel(0, 30), -1);
    EXPECT_EQ(surface.pixel(39, 29), colours::White);
}

TEST(PlatformQtImageSurfaceRatio, TwoDevicePixelsPerLogicalPixelKeepLogicalCoordinates) {
    testing::qtTestApplication();
    ImagePlotSurface one(40, 30, 1.0);
    ImagePlotSurface two(40, 30, 2.0);
    EXPECT_EQ(two.width(), 40);
    EXPECT_EQ(two.height(), 30);
    // At ratio 2 the backing image is 80x60 device pixels, while width() and height() stay in
    // logical pixels.
    EXPECT_EQ(two.image().width(), 80);
    EXPECT_EQ(two.image().height(), 60);
    EXPECT_DOUBLE_EQ(two.devicePixelRatio(), 2.0);

    two.line(2, 5, 20, 5);
    const QImage& image = two.image();
    // Reads raw device pixels of the image, bypassing the logical pixel() lookup, to see how
    // logical pixels are scaled.
    auto device = [&](int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); };
    // The logical row 5 is the device rows 10 and 11, from device column 4 to 41.
    for (int x = 4; x <= 41; ++x) {
        EXPECT_TRUE(device(x, 10) && device(x, 11)) << x;
        EXPECT_FALSE(device(x, 9) || device(x, 12)) << x;
    }
    EXPECT_FALSE(device(3, 10));
    EXPECT_FALSE(device(42, 10));

    for (const char* text : {"-10", "10", "-8", "8"}) {
        // Text measurements are reported in logical pixels, so they may differ between the two
        // ratios by at most one pixel of rounding.
        EXPECT_NEAR(two.textWidth(text), one.textWidth(text), 1) << text;
        EXPECT_NEAR(two.textHeight(text), one.textHeight(text), 1) << text;
    }
}

TEST(PlatformQtImageSurfaceRatio, SavesAPng) {
    testing::qtTestApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Uses the constructor's default ratio, and the loaded file is expected to be 50x20.
    ImagePlotSurface s(50, 20);
    s.setPenColour(colours::Red);
    s.line(0, 0, 49, 0);
    const std::string path = dir.filePath("grid.png").toStdString();
    ASSERT_TRUE(s.savePng(path));
    QImage loaded(QString::fromStdString(path));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(50, 20));
    EXPECT_EQ(loaded.pixel(10, 0), qRgb(255, 0, 0));
    // Saving into a folder that does not exist must report failure instead of creating the folder.
    EXPECT_FALSE(s.savePng(dir.filePath("no-such-folder/grid.png").toStdString()));
}

}  // namespace
}  // namespace quorvane
