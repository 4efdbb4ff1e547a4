// The zoom as a student drives it: choosing the centre, bursts of Zoom In and Zoom Out redrawn once,
// the limits of both, Exit Zoom, Undo All Zooms, Set Bounds and ApplyBounds, and saved grids.
#include <gtest/gtest.h>

#include "ZoomTestHost.h"
#include "grapher/SavedGridRecord.h"
#include "grapher/ZoomMessages.h"
#include "grapher/ZoomModel.h"

namespace quorvane::testing {
namespace {

class ZoomModelTest : public ::testing::Test {
protected:
    // host is declared before zoom, so it is constructed first; zoom holds it from its own
    // construction onward.
    ZoomTestHost host;
    ZoomModel zoom{host};

    // Grid 1 runs from -10 to 10 across and from -8 to 8 up, as the checks below rely on.
    void SetUp() override { zoom.start(ZoomBounds::startingGrid(1)); }

    // One Zoom In and the timer's tick.
    void ZoomInOnce() {
        zoom.zoomInClicked();
        // The tick after a click applies the pending zoom and reports true when it redrew.
        ASSERT_TRUE(zoom.timerFired());
    }
    int ZoomInsUntilStopped() {
        int count = 0;
        // The cap of 100 makes a button that never disables fail the test instead of looping
        // forever.
        while (zoom.controls().zoomInEnabled && count < 100) {
            ZoomInOnce();
            ++count;
        }
        return count;
    }
};

TEST_F(ZoomModelTest, FiveQuickZoomInsRedrawOnceWithAGridThirtyTwoTimesNarrower) {
    ChooseCentre(zoom, 0.0f, 0.0f);
    const std::size_t scalesBefore = host.scales.size();
    const int replotsBefore = host.graphReplots;

    for (int i = 0; i < 5; ++i)
        zoom.zoomInClicked();
    EXPECT_EQ(host.scales.size(), scalesBefore);  // nothing redrawn while the clicks come
    EXPECT_EQ(host.graphReplots, replotsBefore);
    EXPECT_EQ(host.delayedStarts, 1);  // the grid is cleared once, at the first click
    EXPECT_EQ(host.timerRestarts, 5);  // each click restarts the one-second wait
    EXPECT_EQ(zoom.pendingClicks(), 5);
    // The bounds stay at grid 1 until the timer fires.
    EXPECT_EQ(zoom.bounds().XMin(), -10.0f);

    EXPECT_TRUE(zoom.timerFired());
    EXPECT_EQ(host.scales.size(), scalesBefore + 1);
    EXPECT_EQ(host.graphReplots, replotsBefore + 1);
    EXPECT_FALSE(zoom.zoomPending());
    // Width 20 / 32 = 0.625 gives plus or minus 0.3125. Height 16 / 32 = 0.5 gives plus or minus
    // 0.25.
    EXPECT_EQ(zoom.bounds().values, (std::array<float, 4>{-0.3125f, 0.3125f, -0.25f, 0.25f}));
    EXPECT_EQ(zoom.bounds().texts, (std::array<std::string, 4>{"-.3125", ".3125", "-.25", ".25"}));
    EXPECT_FLOAT_EQ((zoom.bounds().XMax() - zoom.bounds().XMin()) * 32.0f, 20.0f);
    // Centre (0, 0) sits at pixel (300, 240) after the redraw, and the marker is drawn there
    // again.
    EXPECT_EQ(zoom.centrePixel(), (ZoomPixel{300, 240}));
    EXPECT_EQ(host.markersDrawn.back(), (ZoomPixel{300, 240}));

    // The next tick is the pointer's blink again.
    EXPECT_FALSE(zoom.timerFired());
    EXPECT_EQ(host.scales.size(), scalesBefore + 1);
}

TEST_F(ZoomModelTest, ZoomingAroundAThousandStopsEarlierThanAroundATenth) {
    ChooseCentre(zoom, 0.1f, 0.0f);
    const int nearZero = ZoomInsUntilStopped();
    // Zoom In stops while the two X texts still differ.
    EXPECT_NE(zoom.bounds().texts[0], zoom.bounds().texts[1]);
    const float widthNearZero = zoom.bounds().XMax() - zoom.bounds().XMin();

    ZoomTestHost otherHost;
    ZoomModel far(otherHost);
    ZoomBounds thousand = ZoomBounds::startingGrid(1);
    thousand.values = {990.0f, 1010.0f, -8.0f, 8.0f};
    thousand.texts = {"990", "1010", "-8", "8"};
    far.start(thousand);
    ChooseCentre(far, 1000.0f, 0.0f);
    int nearThousand = 0;
    while (far.controls().zoomInEnabled && nearThousand < 100) {
        far.zoomInClicked();
        ASSERT_TRUE(far.timerFired());
        ++nearThousand;
    }
    EXPECT_NE(far.bounds().texts[0], far.bounds().texts[1]);
    const float widthNearThousand = far.bounds().XMax() - far.bounds().XMin();

    // Near 1000 the shown decimals run out sooner, so fewer zooms are allowed and the last grid is
    // wider.
    EXPECT_LT(nearThousand, nearZero);
    EXPECT_GT(widthNearThousand, widthNearZero);
    // Around 1000 one decimal is shown: the last grid still spans more than 0.2.
    EXPECT_GE(widthNearThousand, 0.2f);
    EXPECT_FALSE(far.zoomInAllowed());
    EXPECT_TRUE(far.zoomOutAllowed());
}

TEST_F(ZoomModelTest, ADisabledZoomInDoesNothingAndZoomOutEnablesItAgain) {
    ChooseCentre(zoom, 2.0f, 3.0f);
    ZoomInsUntilStopped();
    const ZoomBounds stopped = zoom.bounds();
    const int restarts = host.timerRestarts;
    zoom.zoomInClicked();
    // A click on a disabled Zoom In restarts no timer and leaves nothing pending.
    EXPECT_EQ(host.timerRestarts, restarts);
    EXPECT_FALSE(zoom.zoomPending());

    zoom.zoomOutClicked();
    // Zoom Out enables Zoom In at once, before its tick.
    EXPECT_TRUE(zoom.controls().zoomInEnabled);
    ASSERT_TRUE(zoom.timerFired());
    EXPECT_GT(zoom.bounds().XMax() - zoom.bounds().XMin(), stopped.XMax() - stopped.XMin());
}

TEST_F(ZoomModelTest, ZoomOutStopsBeforeABoundPasses99999) {
    ChooseCentre(zoom, 0.0f, 0.0f);
    int clicks = 0;
    while (zoom.controls().zoomOutEnabled && clicks < 100) {
        zoom.zoomOutClicked();
        ++clicks;
    }
    ASSERT_TRUE(zoom.timerFired());  // the whole burst at once
    EXPECT_EQ(clicks, 13);           // 10 * 2^13 = 81920; one more would reach 163840
    EXPECT_EQ(zoom.bounds().XMax(), 81920.0f);
    EXPECT_EQ(zoom.bounds().texts[1], "81920");
    // Y follows the same 13 doublings: 8 * 2^13 = 65536.
    EXPECT_EQ(zoom.bounds().YMax(), 65536.0f);
    EXPECT_FALSE(zoom.zoomOutAllowed());
    EXPECT_TRUE(zoom.controls().zoomInEnabled);
}

TEST_F(ZoomModelTest, OnAPiAxisZoomOutMayGoToNinetyNineThousandPi) {
    ZoomTestHost piHost{2};
    ZoomModel pi(piHost);
    pi.start(ZoomBounds::startingGrid(2));
    ChooseCentre(pi, 0.0f, 0.0f);
    int clicks = 0;
    while (pi.controls().zoomOutEnabled && clicks < 100) {
        pi.zoomOutClicked();
        ++clicks;
    }
    ASSERT_TRUE(pi.timerFired());
    // y (-5..5, plain) stops first: 5 * 2^14 = 81920; x would have gone to 2^15 pi.
    EXPECT_EQ(pi.bounds().YMax(), 81920.0f);
    // The x text is in pi units: 2 * 2^14 = 32768 pi, about 102944.
    EXPECT_EQ(pi.bounds().texts[1], "32768\\");
    EXPECT_LE(pi.bounds().XMax(), 314156.125f);
}

TEST_F(ZoomModelTest, ChoosingTheCentreShowsTheZoomButtonsAndMessages) {
    const ZoomControls start = zoom.controls();
    EXPECT_TRUE(start.zoomShown);
    EXPECT_FALSE(start.zoomInShown || start.centreCoordinatesShown);

    zoom.zoomClicked();
    EXPECT_EQ(zoom.zoomState(), ZoomModel::CentreAwaited);
    EXPECT_EQ(host.messageLine,
              "Click on the point you want for the zoom center. (To move it, click on another point.)\n"
              "If you Shift-click to set the zoom center, it will be placed at the nearest grid mark.");

    // The arguments are the pixel, Shift, and the x and y values under that pixel.
    zoom.gridPressed({345, 180}, false, 1.5f, 2.0f);
    EXPECT_EQ(zoom.zoomState(), ZoomModel::Zooming);
    EXPECT_EQ(host.messageLine, "Each click on 'Zoom In' or 'Zoom Out' zooms by a factor of about 2.");
    EXPECT_EQ(host.messages.size(), 3u);  // message 10, cleared, message 11
    EXPECT_EQ(host.messages[1], "");
    EXPECT_EQ(zoom.centrePixel(), (ZoomPixel{345, 180}));
    EXPECT_TRUE(zoom.markerShown());
    EXPECT_EQ(Shown(zoom.centreText()), "x = 1.50   y = 2.00");

    ZoomControls zooming;
    zooming.zoomShown = false;
    zooming.zoomInShown = zooming.zoomInEnabled = true;
    zooming.zoomOutShown = zooming.zoomOutEnabled = true;
    zooming.exitZoomShown = zooming.exitZoomEnabled = true;
    zooming.undoAllZoomsShown = true;
    zooming.undoAllZoomsEnabled = false;
    zooming.centreCoordinatesShown = true;
    // Every control is compared; only Undo All Zooms is shown but disabled, since nothing has been
    // zoomed yet.
    EXPECT_EQ(zoom.controls(), zooming);

    // "&Zoom" is hidden now; a second press only moves the centre.
    host.messages.clear();
    zoom.gridPressed({300, 240}, false, 0.0f, 0.0f);
    // Moving the centre erases the old marker at its old pixel and redraws once from the record.
    EXPECT_EQ(host.markersErased, (std::vector<ZoomPixel>{{345, 180}}));
    EXPECT_EQ(host.recordedRedraws, 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Shown(zoom.centreText()), "x = 0   y = 0");

    // true gives the variant with blank lines between the three parts.
    EXPECT_EQ(ZoomCentreMessage(true),
              "Click on the point you want for the zoom center.\n\n(To move it, click on another point.)\n\n"
              "If you Shift-click to set the zoom center, it will be placed at the nearest grid mark.");
}

TEST_F(ZoomModelTest, TheCentreIsRoundedToWhatItsAxisShows) {
    // x is rounded to the two decimals the axis shows (1.23), and -0.004 rounds to 0.
    zoom.gridPressed({337, 203}, false, 1.2345678f, -0.004f);
    EXPECT_FLOAT_EQ(zoom.centreX(), 1.23f);
    EXPECT_EQ(zoom.centreY(), 0.0f);
    EXPECT_EQ(Shown(zoom.centreText()), "x = 1.23   y = 0");
}

TEST_F(ZoomModelTest, ShiftClickSnapsToTheNearestMarkTheFirstOfEqualOnesWinning) {
    host.marks = {{270, 210}, {330, 240}, {300, 240}, {270, 240}};
    // The two marks are at equal distance, and the earlier one in the list wins. The values 99 are
    // ignored: x and y come from the mark, at 30 pixels a unit from (300, 240).
    zoom.gridPressed({315, 238}, true, 99.0f, 99.0f);  // 17 from (330,240) and (300,240)
    EXPECT_EQ(zoom.centrePixel(), (ZoomPixel{330, 240}));
    EXPECT_EQ(zoom.centreX(), 1.0f);
    EXPECT_EQ(zoom.centreY(), 0.0f);

    // (270, 210) is 30 pixels left and 30 up from the centre pixel, so the centre is (-1, 1).
    zoom.gridPressed({266, 214}, true, 99.0f, 99.0f);
    EXPECT_EQ(zoom.centrePixel(), (ZoomPixel{270, 210}));
    EXPECT_EQ(zoom.centreX(), -1.0f);
    EXPECT_EQ(zoom.centreY(), 1.0f);
}

TEST_F(ZoomModelTest, APiAxisZoomsInMultiplesOfPi) {
    ZoomTestHost piHost{2};
    ZoomModel pi(piHost);
    pi.start(ZoomBounds::startingGrid(2));
    // On grid 2, pixel 375 gives half a pi.
    pi.gridPressed({375, 240}, false, 1.5708f, 0.0f);
    EXPECT_FLOAT_EQ(pi.centreX(), 0.5f * 3.14159265f);
    EXPECT_EQ(Shown(pi.centreText()), "x = .500\u03c0   y = 0");

    pi.zoomInClicked();
    ASSERT_TRUE(pi.timerFired());
    // One Zoom In halves each width around the centre: 4 pi becomes 2 pi around 0.5 pi, and -5..5
    // becomes -2.5..2.5.
    EXPECT_EQ(pi.bounds().texts, (std::array<std::string, 4>{"-.5\\", "1.5\\", "-2.5", "2.5"}));
    EXPECT_FLOAT_EQ(pi.bounds().XMin(), -0.5f * 3.14159265f);
    EXPECT_FLOAT_EQ(pi.bounds().XMax(), 1.5f * 3.14159265f);
    EXPECT_TRUE(pi.bounds().xInPi());
    EXPECT_FALSE(pi.bounds().yInPi());
}

TEST_F(ZoomModelTest, UndoAllZoomsReturnsExactlyToTheBoundsBeforeZooming) {
    // setBounds takes the texts first, then the values.
    zoom.setBounds({"0.2", "0.4", "-8", "8"}, {0.2f, 0.4f, -8.0f, 8.0f});
    ChooseCentre(zoom, 0.3f, 1.0f);
    zoom.zoomInClicked();
    zoom.zoomInClicked();
    ASSERT_TRUE(zoom.timerFired());
    EXPECT_TRUE(zoom.zoomSaved());
    EXPECT_TRUE(zoom.controls().undoAllZoomsEnabled);
    EXPECT_NE(zoom.bounds().XMin(), 0.2f);
    zoom.zoomOutClicked();
    ASSERT_TRUE(zoom.timerFired());

    const std::size_t scales = host.scales.size();
    const int replots = host.graphReplots;
    zoom.undoAllZoomsClicked();
    EXPECT_EQ(zoom.bounds().values, (std::array<float, 4>{0.2f, 0.4f, -8.0f, 8.0f}));
    EXPECT_EQ(zoom.bounds().texts, (std::array<std::string, 4>{"0.2", "0.4", "-8", "8"}));
    // The label decimals come back with the texts: two, from "0.2".
    EXPECT_EQ(zoom.bounds().xLabelDecimals, 2);
    EXPECT_EQ(host.scales.size(), scales + 1);
    EXPECT_EQ(host.graphReplots, replots + 1);
    EXPECT_FALSE(zoom.zoomSaved());
    EXPECT_FALSE(zoom.controls().undoAllZoomsEnabled);
    EXPECT_EQ(zoom.zoomState(), ZoomModel::Zooming);  // the centre lies inside: still zooming
    // The busy state the undo takes is released again.
    EXPECT_EQ(host.busyNow, 0);

    // A second Undo has nothing to undo.
    zoom.undoAllZoomsClicked();
    EXPECT_EQ(host.scales.size(), scales + 1);
}

TEST_F(ZoomModelTest, ExitZoomKeepsTheBoundsAsTheNewStart) {
    ChooseCentre(zoom, 1.0f, 1.0f);
    ZoomInOnce();
    const ZoomBounds zoomed = zoom.bounds();
    zoom.exitZoomClicked();
    EXPECT_EQ(zoom.zoomState(), ZoomModel::NotZooming);
    EXPECT_FALSE(zoom.markerShown());
    EXPECT_FALSE(zoom.zoomSaved());
    // Exit leaves the zoomed bounds in place, drops the marker and discards the undo.
    EXPECT_EQ(zoom.bounds().values, zoomed.values);
    EXPECT_EQ(host.messageLine, "");
    EXPECT_EQ(zoom.controls(), ZoomControls{});

    // Zooming again keeps these bounds as the ones to go back to.
    ChooseCentre(zoom, 1.0f, 1.0f);
    ZoomInOnce();
    zoom.undoAllZoomsClicked();
    // Undo goes back to the bounds held at Exit, not to grid 1.
    EXPECT_EQ(zoom.bounds().values, zoomed.values);
}

TEST_F(ZoomModelTest, ExitUndoAndTheGridWaitWhileARedrawIsPending) {
    ChooseCentre(zoom, 1.0f, 1.0f);
    ZoomInOnce();
    zoom.zoomInClicked();
    // While a click is pending, Exit, Undo and grid presses are ignored.
    zoom.exitZoomClicked();
    zoom.undoAllZoomsClicked();
    zoom.gridPressed({10, 10}, false, -9.5f, 7.5f);
    EXPECT_EQ(zoom.zoomState(), ZoomModel::Zooming);
    EXPECT_TRUE(zoom.zoomSaved());
    EXPECT_EQ(zoom.centreX(), 1.0f);
    ASSERT_TRUE(zoom.timerFired());
    // Both Zoom Ins apply: 20 becomes 10, then 5.
    EXPECT_FLOAT_EQ(zoom.bounds().XMax() - zoom.bounds().XMin(), 5.0f);
}

TEST_F(ZoomModelTest, NewBoundsWithoutTheCentreEndZooming) {
    ChooseCentre(zoom, 5.0f, 5.0f);
    ZoomInOnce();
    zoom.setBounds({"-1", "1", "-1", "1"}, {-1.0f, 1.0f, -1.0f, 1.0f});
    EXPECT_EQ(zoom.zoomState(), ZoomModel::NotZooming);
    EXPECT_FALSE(zoom.markerShown());
    EXPECT_FALSE(zoom.zoomSaved());
    // The centre pixel is parked off the grid.
    EXPECT_EQ(zoom.centrePixel(), (ZoomPixel{-1000, -1000}));
    EXPECT_EQ(zoom.controls(), ZoomControls{});
    EXPECT_EQ(host.messageLine, "");
    EXPECT_EQ(zoom.bounds().values, (std::array<float, 4>{-1.0f, 1.0f, -1.0f, 1.0f}));
}

TEST_F(ZoomModelTest, NewBoundsAroundTheCentreMoveTheMarkerAndTheLimits) {
    ChooseCentre(zoom, 1.0f, 1.0f);
    const int markers = static_cast<int>(host.markersDrawn.size());
    zoom.setBounds({"0", "2", "0", "2"}, {0.0f, 2.0f, 0.0f, 2.0f});
    EXPECT_EQ(zoom.zoomState(), ZoomModel::Zooming);
    // Centre (1, 1) is the middle of 0..2, so it lands on the middle pixel. halfWidth is then half
    // of the width 2.
    EXPECT_EQ(zoom.centrePixel(), (ZoomPixel{300, 240}));
    EXPECT_EQ(static_cast<int>(host.markersDrawn.size()), markers + 1);
    EXPECT_EQ(zoom.halfWidth(), 1.0f);
    EXPECT_FALSE(zoom.zoomSaved());  // Set Bounds keeps nothing to undo

    // Bounds so narrow that one more Zoom In would show equal numbers: the button goes off at once.
    zoom.setBounds({"1.0001", "1.0003", "0", "2"}, {1.0001f, 1.0003f, 0.0f, 2.0f});
    EXPECT_EQ(zoom.zoomState(), ZoomModel::NotZooming);  // the centre 1 fell outside
    // The bounds are set again and a centre inside them is chosen, so zooming starts on the narrow
    // grid.
    zoom.setBounds({"1.0001", "1.0003", "0", "2"}, {1.0001f, 1.0003f, 0.0f, 2.0f});
    ChooseCentre(zoom, 1.0002f, 1.0f);
    EXPECT_FLOAT_EQ(zoom.centreX(), 1.0002f);
    EXPECT_FALSE(zoom.controls().zoomInEnabled);
}

TEST_F(ZoomModelTest, BoundsNarrowerThanTheirTextsShowNeverCollapse) {
    // Set Bounds takes pi to 3.1416 (7e-6 wide); five digits cannot tell the zoomed bounds apart.
    const float pi = 3.14159274f;
    // The "\\" text stands for pi and pairs with the float pi value.
    zoom.setBounds({"\\", "3.1416", "-8", "8"}, {pi, 3.1416f, -8.0f, 8.0f});
    ChooseCentre(zoom, (pi + 3.1416f) / 2.0f, 0.0f);
    ASSERT_TRUE(zoom.controls().zoomOutEnabled);
    float width = 3.1416f - pi;
    for (int zoomOut = 1; zoomOut <= 4; ++zoomOut) {
        zoom.zoomOutClicked();
        ASSERT_TRUE(zoom.timerFired());
        EXPECT_NE(zoom.bounds().texts[0], zoom.bounds().texts[1]) << "after Zoom Out " << zoomOut;
        // Each Zoom Out about doubles the width (the texts round it, more so at these widths).
        const float wider = zoom.bounds().XMax() - zoom.bounds().XMin();
        EXPECT_GT(wider, 1.5f * width) << "after Zoom Out " << zoomOut;
        EXPECT_LT(wider, 4.0f * width) << "after Zoom Out " << zoomOut;
        width = wider;
        // The y bound doubles from -8: -16, -32, -64, -128.
        EXPECT_EQ(zoom.bounds().values[2], -16.0f * static_cast<float>(1 << (zoomOut - 1)));
    }
}

TEST_F(ZoomModelTest, SetBoundsTwoPiToThreePiGivesAnXAxisInPiUnits) {
    zoom.setBounds({"2\\", "3\\", "-8", "8"}, {2.0f * 3.141593f, 3.0f * 3.141593f, -8.0f, 8.0f});
    // Only the X pair is flagged as pi, because only its texts hold a pi.
    EXPECT_EQ(zoom.bounds().piFlags, (std::array<std::int16_t, 4>{1, 1, 0, 0}));
    EXPECT_TRUE(host.scales.back().xInPi());
    EXPECT_FALSE(host.scales.back().yInPi());
    EXPECT_EQ(host.scales.back().texts[0], "2\\");

    // Plain numbers afterwards take the x axis out of pi units again.
    zoom.setBounds({"-5", "5", "-8", "8"}, {-5.0f, 5.0f, -8.0f, 8.0f});
    EXPECT_FALSE(host.scales.back().xInPi());
}

TEST_F(ZoomModelTest, ASavedZoomOpensZoomingWithItsCentreAndItsUndo) {
    zoom.setBounds({"0.2", "0.4", "-8", "8"}, {0.2f, 0.4f, -8.0f, 8.0f});
    ChooseCentre(zoom, 0.3f, 1.0f);
    ZoomInOnce();
    SavedGridRecord record;
    // Saving while zooming records the state, the undo and the bounds from before the zoom.
    zoom.saveTo(record);
    EXPECT_EQ(record.zoomState, 2);
    EXPECT_EQ(record.zoomSaved, 1);
    EXPECT_NE(record.centreShown, 0);
    EXPECT_EQ(record.preZoom.XMinText, "0.2");
    // The round trip pads the texts with blanks, as a file read would.
    const SavedGridRecord reread = DecodeSavedGrid(EncodeSavedGrid(record));

    ZoomTestHost openedHost;
    ZoomModel opened(openedHost);
    opened.start(ZoomBounds::startingGrid(1));
    opened.loadFrom(reread);
    // loadFrom only takes the record; applyBounds draws it, as the scale and marker checks show.
    opened.applyBounds();
    EXPECT_EQ(opened.zoomState(), ZoomModel::Zooming);
    EXPECT_EQ(opened.bounds().values, zoom.bounds().values);
    EXPECT_EQ(opened.bounds().texts, zoom.bounds().texts);  // trailing blanks gone
    EXPECT_EQ(opened.centrePixel(), zoom.centrePixel());
    EXPECT_EQ(openedHost.markersDrawn.back(), zoom.centrePixel());
    EXPECT_TRUE(opened.controls().undoAllZoomsEnabled);
    EXPECT_EQ(opened.centreX(), zoom.centreX());
    EXPECT_EQ(opened.centreY(), zoom.centreY());
    // The opened window takes its label decimals from the texts (one more than the decimals shown);
    // the zoom that made ".25" and ".35" counted the five its format allowed.
    EXPECT_EQ(zoom.bounds().xLabelDecimals, 6);
    EXPECT_EQ(opened.bounds().xLabelDecimals, 3);
    // The three label decimals give four digits in the centre's x text.
    EXPECT_EQ(Shown(opened.centreText()), "x = .3000   y = 1.00");

    opened.undoAllZoomsClicked();
    // The undo bounds came through the file.
    EXPECT_EQ(opened.bounds().values, (std::array<float, 4>{0.2f, 0.4f, -8.0f, 8.0f}));
    EXPECT_EQ(opened.bounds().texts[0], "0.2");
}

TEST_F(ZoomModelTest, AWindowThatDrewItsOwnGridAdoptsItsScale) {
    ZoomTestHost screen(2);
    // The host draws its own scale; adopt takes the bounds and the view from it without asking for
    // another drawing.
    ComputeScale(screen.scale, screen.request);
    ZoomModel adopted(screen);
    adopted.adopt(ZoomBoundsOf(screen.scale), ZoomViewOf(screen.scale, screen.request));
    EXPECT_TRUE(screen.scales.empty());  // nothing drawn again
    adopted.gridPressed({375, 240}, false, 1.5708f, 0.0f);
    // The adopted pi axis shows the centre in pi units.
    EXPECT_EQ(Shown(adopted.centreText()), "x = .500\u03c0   y = 0");
    EXPECT_TRUE(screen.scales.empty());
}

TEST_F(ZoomModelTest, AWindowThatNeverZoomedSavesNoZoom) {
    SavedGridRecord record;
    zoom.saveTo(record);
    EXPECT_EQ(record.zoomState, 0);
    EXPECT_EQ(record.centreShown, 0);
    EXPECT_EQ(record.zoomSaved, 0);
    EXPECT_EQ(record.scale.XMinText, "-10");
    EXPECT_EQ(record.scale.YMax, 8.0f);
    // Nothing was zoomed, so the pre-zoom texts stay empty.
    EXPECT_EQ(record.preZoom.XMinText, "");
}

}  // namespace
}  // namespace quorvane::testing
