// Zooming and Set Bounds on a Grapher window driven offscreen: the buttons, the centre chosen on
// the grid with its marker and coordinates, a burst of Zoom In clicks drawn once by the box's timer,
// Exit Zoom, Undo All Zooms and the Set Bounds dialog.
#include <QLabel>

#include "GrapherZoomScreenSupport.h"
#include "grapher/ZoomMessages.h"

namespace quorvane::testing {
namespace {

using GrapherZoomTest = GrapherWorkTest;

// Before Zoom is clicked, only Zoom and Set Bounds are shown. Zoom then waits in CentreAwaited for
// a press on the grid. That press both picks the centre and moves the window into Zooming, which
// brings up the four zoom buttons and the centre read-out.
TEST_F(GrapherZoomTest, ZoomThenAClickOnTheGridSetsTheCentreAndShowsTheZoomButtons) {
    EGRectGraph* s = openGrid(1);
    EXPECT_TRUE(button(s, "btnZoom").isVisible());
    EXPECT_TRUE(button(s, "btnSetBounds").isVisible());
    // The four zoom buttons stay hidden until a centre is chosen, and so does the centre label.
    for (const char* hidden : {"btnZoomIn", "btnZoomOut", "btnExitZoom", "btnUndoAllZooms"})
        EXPECT_FALSE(button(s, hidden).isVisible()) << hidden;
    EXPECT_FALSE(s->zoomCentreLabel().isVisible());

    click(s, "btnZoom");
    EXPECT_EQ(s->messageText(), ZoomCentreMessage(false));
    EXPECT_EQ(zoomOf(s).zoom().zoomState(), ZoomModel::CentreAwaited);

    // (330, 210) is (1, 1) on grid 1.
    pressGrid(s, 330, 210);
    EXPECT_EQ(zoomOf(s).zoom().zoomState(), ZoomModel::Zooming);
    EXPECT_EQ(s->messageText(), ZoomFactorMessage());
    EXPECT_FALSE(button(s, "btnZoom").isVisible());
    EXPECT_TRUE(button(s, "btnZoomIn").isVisible() && button(s, "btnZoomIn").isEnabled());
    EXPECT_TRUE(button(s, "btnZoomOut").isVisible() && button(s, "btnZoomOut").isEnabled());
    EXPECT_TRUE(button(s, "btnExitZoom").isVisible() && button(s, "btnExitZoom").isEnabled());
    EXPECT_TRUE(button(s, "btnUndoAllZooms").isVisible());
    EXPECT_FALSE(button(s, "btnUndoAllZooms").isEnabled()) << "nothing to undo before the first zoom";
    EXPECT_TRUE(s->zoomCentreLabel().isVisible());
    EXPECT_TRUE(s->zoomCentreCoordinates().isVisible());
    // The text comes from the zoom's own centre. Grid 1 spans x -10..10 and y -8..8 over 600 by
    // 480 pixels, which is 30 pixels a unit. So column 330 gives -10 + 11 = 1 and row 210 gives 8
    // - 7 = 1.
    EXPECT_EQ(centreShown(s), "x = 1.00   y = 1.00");
    EXPECT_TRUE(markerAt(s, {330, 210}));

    // A Shift-click snaps to the nearest grid mark and moves the marker there.
    pressGrid(s, 392, 178, Qt::ShiftModifier);
    // The raw press at (392, 178) reads about x = 3.07 and y = 2.07. The nearest marks, 3 and 2,
    // lie at column 390 and row 180, which is where the centre pixel ends up.
    EXPECT_EQ(zoomOf(s).zoom().centrePixel(), (ZoomPixel{390, 180}));
    EXPECT_EQ(centreShown(s), "x = 3.00   y = 2.00");
    EXPECT_TRUE(markerAt(s, {390, 180}));
    EXPECT_EQ(markerPixelsAround(s, {330, 210}), 0) << "the old marker is erased";
    // The mouse read-out gives the centre's own coordinates at its pixel.
    QTest::mouseMove(&s->gridWidget(), QPoint(390, 180));
    // FLOAT_EQ is used because the model turns the pointer's pixel back into world units, which
    // may not land exactly on 3 and 2.
    EXPECT_FLOAT_EQ(s->model().mouseX(), 3.0f);
    EXPECT_FLOAT_EQ(s->model().mouseY(), 2.0f);
}

// Each Zoom In halves both ranges, so five of them give 2^5 = 32. Only the timer tick applies
// them, all at once.
TEST_F(GrapherZoomTest, FiveQuickZoomInClicksRedrawOnceASecondAfterTheLastWithAGrid32TimesNarrower) {
    EGRectGraph* s = openGrid(1);
    graph("y=x^2");
    // Pixel (300, 240) is the origin on grid 1, so the zoomed bounds stay symmetric about 0.
    pressGrid(s, 300, 240);
    ASSERT_EQ(zoomOf(s).zoom().zoomState(), ZoomModel::Zooming);
    const int redBefore = countColour(s, colours::Red);
    // A parabola must be drawn before zooming, so that the replot check after the tick shows
    // something.
    ASSERT_GT(redBefore, 0);

    for (int i = 0; i < 5; ++i) {
        click(s, "btnZoomIn");
        // Each click starts the one-second wait again.
        EXPECT_TRUE(timer(s).isActive());
        EXPECT_EQ(timer(s).interval(), 1000);
        // Nothing is drawn meanwhile: the grid stays blank and the scale as it was.
        EXPECT_EQ(countColour(s, colours::White), 601 * 481) << "after click " << i + 1;
        EXPECT_EQ(s->scale().bounds.XMin, -10.0f);
    }
    // The five clicks are only counted until the redraw. The bound labels are hidden while they
    // wait.
    EXPECT_EQ(zoomOf(s).zoom().pendingClicks(), 5);
    EXPECT_FALSE(s->boundLabel(BoundXMin).isVisible());
    EXPECT_FALSE(s->boundLabel(BoundYMax).isVisible());

    // One tick applies all pending clicks and sets the timer back to its 500 ms interval, still
    // running.
    tick(s);
    EXPECT_FALSE(zoomOf(s).zoom().zoomPending());
    EXPECT_EQ(timer(s).interval(), 500) << "back to the blink";
    EXPECT_TRUE(timer(s).isActive());
    const GridBounds& b = s->scale().bounds;
    // 20 / 32 = 0.625 wide about x = 0 gives XMin -0.3125. 16 / 32 = 0.5 high about y = 0 gives
    // YMax 0.25. The texts drop the leading zero.
    EXPECT_FLOAT_EQ((b.XMax - b.XMin) * 32.0f, 20.0f);
    EXPECT_FLOAT_EQ((b.YMax - b.YMin) * 32.0f, 16.0f);
    EXPECT_EQ(s->scale().XMinText, "-.3125");
    EXPECT_EQ(s->scale().YMaxText, ".25");
    EXPECT_TRUE(s->boundLabel(BoundXMin).isVisible());
    EXPECT_TRUE(s->boundLabel(BoundYMax).isVisible());
    EXPECT_TRUE(markerAt(s, {300, 240}));
    EXPECT_GT(countColour(s, colours::Red), 0) << "the parabola is plotted again";
    EXPECT_TRUE(button(s, "btnUndoAllZooms").isEnabled());

    // The next tick only blinks the pointer.
    tick(s);
    // The first tick cleared the pending clicks, so this one leaves the scale and its texts as
    // they were.
    EXPECT_EQ(s->scale().XMinText, "-.3125");
}

// One Zoom Out about the origin doubles 20 to 40 wide, giving XMax 20. Exit Zoom and Undo All
// Zooms are clicked while that zoom still waits. The state stays Zooming with the redraw pending.
TEST_F(GrapherZoomTest, ExitZoomKeepsTheBoundsAndUndoAllZoomsIsIgnoredWhileAZoomWaits) {
    EGRectGraph* s = openGrid(1);
    pressGrid(s, 300, 240);
    click(s, "btnZoomOut");
    click(s, "btnExitZoom");
    click(s, "btnUndoAllZooms");
    EXPECT_TRUE(zoomOf(s).zoom().zoomPending()) << "both wait for the redraw";
    EXPECT_EQ(zoomOf(s).zoom().zoomState(), ZoomModel::Zooming);

    tick(s);
    // XMax 20 after the tick shows the Zoom Out was applied. The Undo All Zooms clicked before the
    // tick did not take it back.
    EXPECT_EQ(s->scale().XMaxText, "20");
    click(s, "btnExitZoom");
    // Exit Zoom ends zooming but keeps the zoomed bounds. It brings back the Zoom button, hides
    // the zoom controls and centre read-out, erases the marker and empties the message.
    EXPECT_EQ(zoomOf(s).zoom().zoomState(), ZoomModel::NotZooming);
    EXPECT_EQ(s->scale().XMaxText, "20") << "the zoomed bounds stay";
    EXPECT_TRUE(button(s, "btnZoom").isVisible());
    EXPECT_FALSE(button(s, "btnZoomIn").isVisible());
    EXPECT_FALSE(s->zoomCentreLabel().isVisible());
    EXPECT_EQ(markerPixelsAround(s, {300, 240}), 0);
    EXPECT_EQ(s->messageText(), "");
}

TEST_F(GrapherZoomTest, SetBounds2PiTo3PiGivesAnXAxisInPiUnits) {
    EGRectGraph* s = openGrid(1);
    graph("y=sin(x)");
    // Only the two x boxes are typed into. The null entries leave YMin and YMax as grid 1 has
    // them.
    answerSetBounds({"2p", "3p", nullptr, nullptr});
    click(s, "btnSetBounds");
    EXPECT_FLOAT_EQ(s->scale().bounds.XMin, 2.0f * GrapherPi);
    EXPECT_FLOAT_EQ(s->scale().bounds.XMax, 3.0f * GrapherPi);
    // In a bound text, a trailing backslash stands for pi. PrintBoundLabel draws it as the pi
    // letter, as the last test of the drawing file shows.
    EXPECT_EQ(s->scale().XMinText, "2\\");
    EXPECT_EQ(s->scale().XMaxText, "3\\");
    EXPECT_TRUE(s->scale().xInPi);
    EXPECT_FALSE(s->scale().yInPi);
    // The read-out gives x in multiples of pi: the middle column is 2.5 pi.
    QTest::mouseMove(&s->gridWidget(), QPoint(300, 100));
    // Column 300 is half way across 600 pixels, so x = 2 pi + pi / 2 = 2.5 pi. It is shown as
    // "2.500" with the pi flag set.
    const CoordinatePair shown = CoordinatesOf(s->scale(), s->model().mouseX(), s->model().mouseY());
    EXPECT_TRUE(shown.xPi);
    EXPECT_EQ(shown.xText, "2.500");
    EXPECT_GT(countColour(s, colours::Red), 0) << "the graph is plotted on the new bounds";
}

TEST_F(GrapherZoomTest, SetBoundsCancelChangesNothing) {
    EGRectGraph* s = openGrid(1);
    // Passing false makes the answer click Cancel, so the typed 1 and 2 must not reach the scale.
    answerSetBounds({"1", "2", nullptr, nullptr}, false);
    click(s, "btnSetBounds");
    EXPECT_EQ(s->scale().bounds.XMin, -10.0f);
    EXPECT_EQ(s->scale().XMinText, "-10");
}

// 0.2 and 0.4 have no exact float form. Undo All Zooms must bring back the stored values bit for
// bit (EXPECT_EQ, not FLOAT_EQ) and the texts as typed.
TEST_F(GrapherZoomTest, Bounds02To04AZoomAndUndoAllZoomsReturnsExactly) {
    EGRectGraph* s = openGrid(1);
    answerSetBounds({"0.2", "0.4", nullptr, nullptr});
    click(s, "btnSetBounds");
    ASSERT_EQ(s->scale().bounds.XMin, 0.2f);
    ASSERT_EQ(s->scale().bounds.XMax, 0.4f);

    // Column 300 maps to x = 0.3, inside 0.2..0.4, and row 240 to y = 0, so the centre stays
    // inside after the undo.
    pressGrid(s, 300, 240);
    click(s, "btnZoomIn");
    click(s, "btnZoomIn");
    tick(s);
    ASSERT_NE(s->scale().bounds.XMin, 0.2f);
    ASSERT_TRUE(button(s, "btnUndoAllZooms").isEnabled());

    click(s, "btnUndoAllZooms");
    EXPECT_EQ(s->scale().bounds.XMin, 0.2f);
    EXPECT_EQ(s->scale().bounds.XMax, 0.4f);
    EXPECT_EQ(s->scale().bounds.YMin, -8.0f);
    EXPECT_EQ(s->scale().bounds.YMax, 8.0f);
    EXPECT_EQ(s->scale().XMinText, "0.2");
    EXPECT_EQ(s->scale().XMaxText, "0.4");
    EXPECT_FALSE(button(s, "btnUndoAllZooms").isEnabled());
    // The centre (0.3, 0) still lies within the restored bounds, so zooming goes on. Undo All
    // Zooms is disabled again because there is nothing left to undo.
    EXPECT_EQ(zoomOf(s).zoom().zoomState(), ZoomModel::Zooming) << "the centre is still inside";
}

TEST_F(GrapherZoomTest, SetBoundsFinishesAWaitingZoomAndEndsZoomingWhenTheCentreFallsOutside) {
    EGRectGraph* s = openGrid(1);
    pressGrid(s, 300, 240);
    click(s, "btnZoomIn");
    // The dialog shows the bounds of the zoom just asked for.
    std::array<std::string, 4> offered;
    // The asker replaces the dialog. It records the texts offered and returns bounds 1..2 on both
    // axes without showing anything.
    zoomOf(s).setBoundsAsker([&offered](const std::array<std::string, 4>& texts) {
        offered = texts;
        SetBoundsResult r;
        r.texts = {"1", "2", "1", "2"};
        r.values = {1.0f, 2.0f, 1.0f, 2.0f};
        return std::optional<SetBoundsResult>(r);
    });
    click(s, "btnSetBounds");
    // The one waiting Zoom In about the origin halves 20 by 16 to 10 by 8. That is why the texts
    // offered are -5, 5, -4 and 4.
    EXPECT_EQ(offered, (std::array<std::string, 4>{"-5", "5", "-4", "4"}));
    // Set Bounds finished the waiting zoom, so the timer is back at 500 ms. The centre (0, 0)
    // falls outside 1..2, so zooming ends.
    EXPECT_EQ(timer(s).interval(), 500);
    EXPECT_EQ(zoomOf(s).zoom().zoomState(), ZoomModel::NotZooming);
    EXPECT_TRUE(button(s, "btnZoom").isVisible());
    EXPECT_FALSE(s->zoomCentreLabel().isVisible());
    EXPECT_EQ(s->scale().XMinText, "1");
}

TEST_F(GrapherZoomTest, TheTwinShowsTheCentreMessageInShortLinesAndItsZoomControlsOverlapNothing) {
    // An 800 by 600 display gives the twin layout, whose centre message comes in the short-line
    // form.
    makeWindow(DisplayMetrics{800, 600, 15, 15});
    EGRectGraph* s = openGrid(1);
    ASSERT_TRUE(s->twin());
    click(s, "btnZoom");
    EXPECT_EQ(s->messageText(), ZoomCentreMessage(true));
    // The whole message fits its box.
    const QLabel& message = s->messageLabel();
    // If the height the wrapped text needs at the label's width is no more than its height, no
    // line is cut off.
    EXPECT_LE(message.heightForWidth(message.width()), message.height());

    pressGrid(s, 297, 243);
    click(s, "btnZoomIn");
    tick(s);
    // Grid 1's 20-unit x range halved is 10 wide. An XMin of -5.1 thus puts the centre at x =
    // -0.1.
    ASSERT_EQ(s->scale().XMinText, "-5.1");
    EXPECT_TRUE(s->zoomCentreCoordinates().isVisible());

    // Everything stands within the layout's 800 pixels and nothing covers anything else (the upper
    // bound labels may touch the grid's top pixel row).
    const QRect form(QPoint(0, 0), s->layoutOfScreen().form);
    // Each shown control's rectangle is paired with a name for the failure message. Each read-out
    // counts as its label and coordinates merged.
    std::vector<std::pair<std::string, QRect>> shown;
    for (int b = BoundXMin; b <= BoundYMax; ++b)
        shown.emplace_back("bound label " + std::to_string(b), s->boundLabel(b).geometry());
    for (const char* name : {"btnZoomIn", "btnZoomOut", "btnExitZoom", "btnUndoAllZooms", "btnSetBounds"})
        shown.emplace_back(name, button(s, name).geometry());
    shown.emplace_back("centre read-out",
                       s->zoomCentreLabel().geometry().united(s->zoomCentreCoordinates().geometry()));
    shown.emplace_back("mouse read-out", s->mouseLabel().geometry().united(s->mouseCoordinates().geometry()));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(form.contains(shown[i].second)) << shown[i].first;
        // An overlap with the grid of at most one pixel row is allowed, for the upper bound
        // labels.
        EXPECT_LE(shown[i].second.intersected(s->gridWidget().geometry()).height(), 1) << shown[i].first;
        // Starting j after i checks each pair once.
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                << shown[i].first << " / " << shown[j].first;
    }
}

}  // namespace
}  // namespace quorvane::testing
