// What every picture surface keeps and where its pen ends, for the test double and the Qt surface
// alike: the figures and the engine are tested against the double, the program runs on the image.
#include <gtest/gtest.h>

#include <memory>

#include "QtTestApplication.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

// Each typed test gets a fresh 60 by 40 surface of the type under test, and every test reads it
// only through the PlotSurface interface. SetUpTestSuite runs once per type before any fixture is
// built, so qtTestApplication is called before the first surface of that type exists.
template <typename Surface>
class PlatformQtSurfaceContract : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::qtTestApplication(); }
    Surface surface{60, 40};
};

using Surfaces = ::testing::Types<RecordingSurface, ImagePlotSurface>;
// Every TYPED_TEST below runs twice: once on the recording double and once on the image surface.
// Both must pass the same checks.
TYPED_TEST_SUITE(PlatformQtSurfaceContract, Surfaces);

TYPED_TEST(PlatformQtSurfaceContract, StartsWithBlackPenOnWhiteAtTheOrigin) {
    PlotSurface& s = this->surface;
    EXPECT_EQ(s.width(), 60);
    EXPECT_EQ(s.height(), 40);
    EXPECT_EQ(s.penColour(), colours::Black);
    EXPECT_EQ(s.backColour(), colours::White);
    EXPECT_EQ(s.penWidth(), 1);
    EXPECT_EQ(s.rasterMode(), PlotSurface::RasterMode::CopyPen);
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.currentY(), 0);
}

TYPED_TEST(PlatformQtSurfaceContract, KeepsItsState) {
    PlotSurface& s = this->surface;
    s.setPenColour(0x123456);
    s.setBackColour(0x00B000);
    s.setPenWidth(3);
    s.setRasterMode(PlotSurface::RasterMode::NotXorPen);
    s.setFont(FontSpec{"Arial", 12, true, true});
    EXPECT_EQ(s.penColour(), 0x123456);
    EXPECT_EQ(s.backColour(), 0x00B000);
    EXPECT_EQ(s.penWidth(), 3);
    EXPECT_EQ(s.rasterMode(), PlotSurface::RasterMode::NotXorPen);
    EXPECT_EQ(s.font().name, "Arial");
    EXPECT_EQ(s.font().pointSize, 12);
    EXPECT_TRUE(s.font().bold);
    EXPECT_TRUE(s.font().underline);
    // A width of 0 is not kept as given: the surface raises it to 1.
    s.setPenWidth(0);
    EXPECT_EQ(s.penWidth(), 1) << "a pen is at least one pixel wide";
}

TYPED_TEST(PlatformQtSurfaceContract, EveryDrawingCallLeavesThePenWhereItEnded) {
    PlotSurface& s = this->surface;
    s.moveTo(7, 9);
    EXPECT_EQ(std::pair(s.currentX(), s.currentY()), std::pair(7, 9));
    // Each drawing call leaves the pen at the last point it names. A line ends at its second
    // endpoint, and a point ends at itself. fillBox ends at its second corner, (3, 4), not the
    // first, (10, 12).
    s.line(1, 2, 30, 20);
    EXPECT_EQ(std::pair(s.currentX(), s.currentY()), std::pair(30, 20));
    s.point(5, 6);
    EXPECT_EQ(std::pair(s.currentX(), s.currentY()), std::pair(5, 6));
    s.fillBox(10, 12, 3, 4, colours::Red);
    EXPECT_EQ(std::pair(s.currentX(), s.currentY()), std::pair(3, 4));
    s.moveTo(4, 8);
    // The width is measured before drawing so that the expected pen position after text can be
    // computed as 4 + w.
    const int w = s.textWidth("-10");
    ASSERT_GT(w, 0);
    EXPECT_GT(s.textHeight("-10"), 0);
    s.text("-10");
    EXPECT_EQ(std::pair(s.currentX(), s.currentY()), std::pair(4 + w, 8))
        << "text moves the pen to its right edge";
    // Clearing also returns the pen to the origin, not only the pixels.
    s.clear();
    EXPECT_EQ(std::pair(s.currentX(), s.currentY()), std::pair(0, 0));
}

TYPED_TEST(PlatformQtSurfaceContract, LongerTextMeasuresWider) {
    PlotSurface& s = this->surface;
    // Empty text measures zero on both surfaces, so a width can only grow from there.
    EXPECT_EQ(s.textWidth(""), 0);
    EXPECT_LT(s.textWidth("8"), s.textWidth("-10"));
}

// Only the double keeps a log. State setters and the later setBackColour add no entries of their
// own; each drawing call stores the pen state in force when it was made.
TEST(PlatformQtRecordingSurface, RecordsCallsWithThePenOfTheirTime) {
    using Kind = RecordingSurface::Kind;
    RecordingSurface s;
    s.setPenColour(colours::Red);
    s.setPenWidth(2);
    s.line(1, 2, 3, 4);
    s.setRasterMode(PlotSurface::RasterMode::NotXorPen);
    s.point(5, 6);
    s.fillBox(1, 1, 2, 2, colours::Blue);
    s.moveTo(10, 20);
    s.text("a\xCF\x80");  // "aπ": two characters, three bytes
    s.repaint();
    s.setBackColour(colours::GlobGreen);
    s.clear();

    const auto& c = s.calls();
    // Seven entries: line, point, box, move, text, repaint and clear.
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0], RecordingSurface::lineCall(1, 2, 3, 4, colours::Red, 2));
    EXPECT_EQ(c[1], RecordingSurface::pointCall(5, 6, colours::Red, 2, PlotSurface::RasterMode::NotXorPen));
    EXPECT_EQ(c[2].kind, Kind::Box);
    EXPECT_EQ(c[2].colour, colours::Blue);
    EXPECT_EQ(c[3].kind, Kind::Move);
    EXPECT_EQ(c[4].kind, Kind::Text);
    EXPECT_EQ(c[4].text, "a\xCF\x80");
    EXPECT_EQ(c[4].x1, 10);
    EXPECT_EQ(c[4].y1, 20);
    // The box of a text entry runs from the pen to the text's extent. For two characters x2 = 10 +
    // 2 * 8 = 26, and y2 = 20 + 16 = 36.
    EXPECT_EQ(c[4].x2, 26) << "8 pixels a character, counted in characters, not bytes";
    EXPECT_EQ(c[4].y2, 36);
    EXPECT_EQ(c[5].kind, Kind::Repaint);
    EXPECT_EQ(c[6].kind, Kind::Clear);
    // Clear records the back colour set just before it.
    EXPECT_EQ(c[6].colour, colours::GlobGreen);
    EXPECT_EQ(s.callsOf(Kind::Line).size(), 1u);
    s.forgetCalls();
    EXPECT_TRUE(s.calls().empty());
    EXPECT_EQ(s.penColour(), colours::Red) << "forgetting calls keeps the state";
}

}  // namespace
}  // namespace quorvane
