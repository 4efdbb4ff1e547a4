// The grapher screen driven offscreen as a student drives it: typing, Enter, clicks on the list,
// Delete, the Edit menu, Show/Hide Equations and the mouse over the grid.
#include <QLabel>
#include <QMenu>

#include "GrapherScreenFixture.h"

namespace quorvane::testing {
namespace {

// Slot 2's graphs draw in Green and slot 4's in Magenta, as the tests below find on the grid.
constexpr Colour Green = 0x008000;
constexpr Colour Magenta = 0xFF00FF;

TEST_F(GrapherScreenTest, GraphEquationIsEnabledByTypingAndEnterGraphs) {
    // Grid 1 puts world (x, y) at pixel (300 + 30x, 240 - 30y), so (2, 4) lands on (360, 120); the
    // other pixel checks in this file use the same mapping.
    EGRectGraph* s = openGrid(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Vivadada Derared");
    EXPECT_TRUE(item("mnuEGGrid(0)")->isChecked());
    EXPECT_FALSE(s->graphButton().isEnabled());
    // The Graph button is off until something is typed, and Enter follows the button.
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().list().count(), 0) << "Enter does nothing while the button is off";
    QTest::keyClicks(keyTarget(), "y=x^2");
    EXPECT_TRUE(s->graphButton().isEnabled());
    EXPECT_EQ(s->boxText(), "y=x^2");
    press(Qt::Key_Return);
    EXPECT_EQ(equations(s), std::vector<std::string>{"y=x^2"});
    EXPECT_EQ(s->messageText(), "Graphing completed.  Edit this equation, or enter another.");
    EXPECT_FALSE(s->graphButton().isEnabled());
    EXPECT_EQ(s->boxText(), "y=x^2") << "the equation stays in the box";
    // The parabola passes (2, 4): pixel (360, 120), in red.
    EXPECT_EQ(gridPixel(s, 360, 120), colours::Red);
}

TEST_F(GrapherScreenTest, TenGraphsThenTheEleventhIsRefused) {
    EGRectGraph* s = openGrid(1);
    for (int k = 0; k < 10; ++k)
        graph(("y=x+" + std::to_string(k)).c_str());
    ASSERT_EQ(s->model().list().count(), 10);
    EXPECT_EQ(slotsOf(s), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Kept to show that the refused eleventh graph leaves every pixel as it was.
    const QImage before = s->gridWidget().surface().image();
    graph("y=-x");
    EXPECT_EQ(s->messageText(), "First click on an equation and press DELETE to erase its graph.");
    EXPECT_EQ(s->model().list().count(), 10);
    EXPECT_EQ(s->gridWidget().surface().image(), before) << "nothing is drawn";

    item("mnuEGHideEq")->trigger();
    // Enter retries the equation still in the box; with the list hidden the refusal also names the
    // menu item that shows it.
    press(Qt::Key_Return);
    EXPECT_EQ(s->messageText(),
              "First select \"Show Equations Beside Grid\" in the Vivadada Derared menu,\n"
              "then click on an equation and press DELETE to erase its graph.");
}

TEST_F(GrapherScreenTest, ErasingGraph2Of4MovesRowsUpAndTheNextGraphTakesGreen) {
    EGRectGraph* s = openGrid(1);
    for (const char* eq : {"y=x", "y=2", "y=-x", "x=3"})
        graph(eq);
    clickRow(s, 2);
    EXPECT_TRUE(s->model().listSelecting());
    press(Qt::Key_Delete);
    EXPECT_EQ(equations(s), (std::vector<std::string>{"y=x", "y=-x", "x=3"}));
    // The remaining graphs keep their slots and colours; only the list rows move up.
    EXPECT_EQ(slotsOf(s), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(s->model().listSelecting());
    // (465, 180) is (5.5, 2), on y = 2 and on no other graph.
    EXPECT_EQ(gridPixel(s, 465, 180), colours::White) << "y = 2 is gone";

    graph("y=x/2");
    // The new graph takes the lowest free slot, 2, but its row goes to the end of the list.
    EXPECT_EQ(slotsOf(s), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(equations(s).back(), "y=x/2");
    // (510, 135) is (7, 3.5), on y = x/2.
    EXPECT_EQ(gridPixel(s, 510, 135), Green) << "y = x/2 at x = 7 is drawn in slot 2's green";
    // Its row is the fourth, printed in green.
    const ImagePlotSurface& list = s->listWidget().surface();
    bool greenInRow4 = false;
    for (int x = 0; x < 120 && !greenInRow4; ++x)
        for (int y = 60; y < 80; ++y)
            if (list.pixel(x, y) == Green) greenInRow4 = true;
    EXPECT_TRUE(greenInRow4);
}

TEST_F(GrapherScreenTest, AGraphOffTheScreenIsListedAndErasable) {
    EGRectGraph* s = openGrid(1);
    graph("y=x+100");
    EXPECT_EQ(s->messageText(), "Your graph is not on the screen.");
    EXPECT_EQ(equations(s), std::vector<std::string>{"y=x+100"});
    clickRow(s, 1);
    // Backspace erases selected rows just as Delete does, and the freed slot 1 becomes the lowest
    // free again.
    press(Qt::Key_Backspace);
    EXPECT_EQ(s->model().list().count(), 0);
    EXPECT_EQ(s->model().graphSlots().lowestFree(), 1);
}

TEST_F(GrapherScreenTest, CtrlClickThreeRowsAndDeleteLeavesTheOthersWholeWhereTheyCrossed) {
    EGRectGraph* s = openGrid(1);
    for (const char* eq : {"y=x", "y=2", "y=-x", "x=3", "y=x/2"})
        graph(eq);
    // (465, 75) is (5.5, 5.5), on y = x in slot 1's red.
    EXPECT_EQ(gridPixel(s, 465, 75), colours::Red) << "y = x at x = 5.5 before";
    clickRow(s, 1);
    clickRow(s, 3, Qt::ControlModifier);
    clickRow(s, 5, Qt::ControlModifier);
    EXPECT_EQ(s->model().list().selectedRows(), (std::vector<int>{1, 3, 5}));
    press(Qt::Key_Delete);
    EXPECT_EQ(equations(s), (std::vector<std::string>{"y=2", "x=3"}));
    EXPECT_EQ(gridPixel(s, 465, 75), colours::White) << "y = x is gone";
    // Where y = x, y = -x and y = x/2 crossed y = 2 and x = 3, the erasing cut through them; they are
    // whole again.
    EXPECT_EQ(gridPixel(s, 360, 180), Green);
    EXPECT_EQ(gridPixel(s, 240, 180), Green);
    EXPECT_EQ(gridPixel(s, 420, 180), Green);
    // (390, 150) and (390, 330) are (3, 3) and (3, -3), where y = x and y = -x met x = 3.
    EXPECT_EQ(gridPixel(s, 390, 150), Magenta);
    EXPECT_EQ(gridPixel(s, 390, 330), Magenta);
    // The axes are drawn again too.
    EXPECT_EQ(gridPixel(s, 465, 240), colours::Black);
}

TEST_F(GrapherScreenTest, CopyWithRows1And3SelectedJoinsThemWithAComma) {
    EGRectGraph* s = openGrid(1);
    for (const char* eq : {"y=x^2", "y=2x", "x^2+y^2=25"})
        graph(eq);
    clickRow(s, 1);
    clickRow(s, 3, Qt::ControlModifier);
    // Enabled states are read only after the Edit menu is refreshed for the current selection.
    mdi->refreshEditMenu();
    EXPECT_TRUE(item("mnuEditItem(0)")->isEnabled());
    EXPECT_TRUE(item("mnuEditItem(1)")->isEnabled());
    EXPECT_FALSE(item("mnuEditItem(2)")->isEnabled());
    EXPECT_TRUE(item("mnuEditItem(3)")->isEnabled());
    EXPECT_FALSE(item("mnuEditUndo")->isEnabled());
    press(Qt::Key_C, Qt::ControlModifier);
    // Selected rows are joined in row order, row 1 before row 3.
    EXPECT_EQ(clipboard.text(), "y=x^2,x^2+y^2=25") << "Ctrl+C reaches the list through the Edit menu";
    // Emptied so that the next check shows the menu item itself copies.
    clipboard.setText("");
    item("mnuEditItem(1)")->trigger();
    EXPECT_EQ(clipboard.text(), "y=x^2,x^2+y^2=25");
    EXPECT_EQ(s->model().list().count(), 3);
    // Cut erases them too; the box is left alone.
    item("mnuEditItem(0)")->trigger();
    EXPECT_EQ(equations(s), std::vector<std::string>{"y=2x"});
    // The box still holds the last equation graphed.
    EXPECT_EQ(s->boxText(), "x^2+y^2=25");
}

TEST_F(GrapherScreenTest, WithTheListHiddenClicksSelectNothingAndDeleteActsOnTheBox) {
    EGRectGraph* s = openGrid(1);
    graph("y=x+1");
    item("mnuEGHideEq")->trigger();
    EXPECT_TRUE(item("mnuEGHideEq")->isChecked());
    EXPECT_FALSE(s->model().listShown());
    const ImagePlotSurface& list = s->listWidget().surface();
    // Row 1 lies across y = 12 of the list picture; hiding the list clears it to white.
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(list.pixel(x, 12), colours::White) << "the row is erased";

    clickRow(s, 1);
    EXPECT_FALSE(s->model().listSelecting());
    EXPECT_FALSE(s->model().list().anySelected());
    press(Qt::Key_Left);
    press(Qt::Key_Delete);
    // Left puts the cursor before the final "1", and Delete takes that character, not a list row.
    EXPECT_EQ(s->boxText(), "y=x+");
    EXPECT_EQ(s->model().list().count(), 1);

    item("mnuEGShowEq")->trigger();
    EXPECT_TRUE(s->model().listShown());
    bool printed = false;
    for (int x = 0; x < 100; ++x)
        if (list.pixel(x, 12) == colours::Red) printed = true;
    EXPECT_TRUE(printed) << "showing the list prints the row again";
}

TEST_F(GrapherScreenTest, KeysWhileRowsAreSelectedGoToTheList) {
    EGRectGraph* s = openGrid(1);
    graph("y=x");
    graph("y=2");
    clickRow(s, 2);
    QTest::keyClicks(keyTarget(), "abc");
    EXPECT_EQ(s->boxText(), "y=2") << "typing is swallowed";
    // Enter doesn't graph while rows are selected; the list keeps its two rows.
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().list().count(), 2);
    // A click on the grid leaves list selection; the keys go to the box again.
    QTest::mouseClick(&s->gridWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_FALSE(s->model().listSelecting());
    EXPECT_FALSE(s->model().list().anySelected());
    // The grid click ends list selection but doesn't move focus, so the box is focused before the
    // key goes to it.
    s->focusEquationBox();
    press(Qt::Key_Backspace);
    EXPECT_EQ(s->boxText(), "y=");
}

TEST_F(GrapherScreenTest, ShiftClickTakesARunAndDragSelectsEveryRowCrossed) {
    EGRectGraph* s = openGrid(1);
    for (const char* eq : {"y=1", "y=2", "y=3", "y=4", "y=5"})
        graph(eq);
    clickRow(s, 2);
    // Shift extends from the last plain click, row 2, through row 4.
    clickRow(s, 4, Qt::ShiftModifier);
    EXPECT_EQ(s->model().list().selectedRows(), (std::vector<int>{2, 3, 4}));

    clickRow(s, 5);
    EXPECT_EQ(s->model().list().selectedRows(), (std::vector<int>{5}));
    QTest::mousePress(&s->listWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 50), QPointF(30, 50), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&s->listWidget(), &move);
    QTest::mouseRelease(&s->listWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 50));
    // Row 5's selection is dropped; the press at y = 10 lands on row 1 and the one move at y = 50
    // on row 3, with rows 20 pixels high as row 4's scan over 60 to 79 assumes.
    EXPECT_EQ(s->model().list().selectedRows(), (std::vector<int>{1, 3}));
}

TEST_F(GrapherScreenTest, MouseOverTheLeftColumnAndTheYAxisColumn) {
    EGRectGraph* s = openGrid(1);
    EXPECT_TRUE(s->mouseLabel().isHidden());
    QTest::mouseMove(&s->gridWidget(), QPoint(0, 100));
    EXPECT_FALSE(s->mouseLabel().isHidden());
    EXPECT_FALSE(s->mouseCoordinates().isHidden());
    EXPECT_EQ(s->mouseLabel().text(), "Mouse is at  ");
    // Pixel column 0 is world x = -10 under grid 1's mapping.
    EXPECT_EQ(s->model().mouseX(), -10.0f);
    QTest::mouseMove(&s->gridWidget(), QPoint(300, 100));
    EXPECT_EQ(s->model().mouseX(), 0.0f);
    QTest::mouseMove(&s->gridWidget(), QPoint(301, 240));
    EXPECT_EQ(s->model().mouseY(), 0.0f);
    // One pixel right of the centre column is 1/30 of a unit.
    EXPECT_NEAR(s->model().mouseX(), 1.0f / 30.0f, 1e-5f);
    // Moving over another control hides the read-out.
    QTest::mouseMove(&s->graphButton(), QPoint(5, 5));
    EXPECT_TRUE(s->mouseLabel().isHidden());
    EXPECT_TRUE(s->mouseCoordinates().isHidden());
}

TEST_F(GrapherScreenTest, Grid2HasPiLabelsTicksEveryHalfPiAndReadsXInPi) {
    EGRectGraph* s = openGrid(2);
    EXPECT_TRUE(item("mnuEGGrid(1)")->isChecked());
    EXPECT_EQ(s->scale().XMinText, "-2\\");
    EXPECT_TRUE(s->scale().xInPi);
    // Ticks across the x axis every 75 pixels (pi/2), none between.
    for (int x : {0, 75, 150, 225, 375, 450, 525, 600})
        EXPECT_EQ(gridPixel(s, x, 245), colours::Black) << x;
    // Points midway between ticks, each half of a 75-pixel step, stay white.
    for (int x : {37, 112, 262, 487})
        EXPECT_EQ(gridPixel(s, x, 245), colours::White) << x;
    // The lower x label reads "x = -2π": wider than "x = -2" alone, cut to what was printed.
    PlotSurfaceWidget& lowerX = s->boundLabel(BoundXMin);
    // The pi sign makes the label wider than the bare "x = -2".
    EXPECT_GT(lowerX.width(), lowerX.surface().textWidth("x = -2"));
    // The label's right edge sits 8 pixels left of the grid.
    EXPECT_EQ(lowerX.geometry().right() + 1, s->gridWidget().geometry().left() - 8);
    QTest::mouseMove(&s->gridWidget(), QPoint(75, 100));
    // Ticks 75 pixels apart are pi/2 each, so pixel 0 is -2 pi and pixel 75 is -2 pi + pi/2 = -1.5
    // pi.
    EXPECT_FLOAT_EQ(s->model().mouseX() / GrapherPi, -1.5f);
}

TEST_F(GrapherScreenTest, SeveralWindowsEachKeepTheirOwnGraphs) {
    EGRectGraph* first = openGrid(1);
    graph("y=x");
    EGRectGraph* second = openGrid(2);
    ASSERT_NE(first, second);
    graph("y=sin(x)");
    EXPECT_EQ(equations(first), std::vector<std::string>{"y=x"});
    EXPECT_EQ(equations(second), std::vector<std::string>{"y=sin(x)"});
    // Grids 1 and 2 space their x units differently, so the two windows don't share one request.
    EXPECT_NE(first->request().XPixelsPerUnit, second->request().XPixelsPerUnit);

    // Equations hidden while the second is active; the first follows when it becomes active again.
    item("mnuEGHideEq")->trigger();
    EXPECT_FALSE(second->model().listShown());
    EXPECT_TRUE(first->model().listShown());
    QMdiSubWindow* firstWindow = nullptr;
    for (QMdiSubWindow* w : mdi->workspace()->subWindowList())
        if (w->widget() == first) firstWindow = w;
    ASSERT_NE(firstWindow, nullptr);
    mdi->workspace()->setActiveSubWindow(firstWindow);
    // Lets the activation be processed, after which the first window takes up the menu's hide
    // setting and its grid check.
    settle();
    EXPECT_FALSE(first->model().listShown());
    EXPECT_TRUE(item("mnuEGGrid(0)")->isChecked());
    EXPECT_FALSE(item("mnuEGGrid(1)")->isChecked());
}

TEST_F(GrapherScreenTest, UndoAndPasteReachTheBox) {
    EGRectGraph* s = openGrid(1);
    QTest::keyClicks(keyTarget(), "y=3");
    mdi->refreshEditMenu();
    EXPECT_TRUE(item("mnuEditUndo")->isEnabled());
    // Undo takes back the last typed character, leaving "y=".
    item("mnuEditUndo")->trigger();
    EXPECT_EQ(s->boxText(), "y=");
    clipboard.setText("x");
    mdi->refreshEditMenu();
    // Item 2 pastes the clipboard's "x" into the box, which turns the Graph button on.
    item("mnuEditItem(2)")->trigger();
    EXPECT_EQ(s->boxText(), "y=x");
    EXPECT_TRUE(s->graphButton().isEnabled());
}

TEST_F(GrapherScreenTest, SmallDisplaysOpenTheTwinLayout) {
    // A new main window on an 800 by 600 display, small enough for the twin layout.
    makeWindow(DisplayMetrics{800, 600, 15, 15});
    EGRectGraph* s = openGrid(1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->twin());
    EXPECT_TRUE(s->messageLabel().wordWrap());
    graph("y=x");
    // The twin layout's message is split over short lines to fit its narrower label.
    EXPECT_EQ(s->messageText(), "Graphing completed.\n\nEdit this equation,\nor enter another.");
    EXPECT_EQ(s->objectName(), "EGRectGraph") << "the twin registers as the plain screen";
    // Everything stands inside an 800-pixel-wide screen, left of the upper labels.
    EXPECT_LE(s->gridWidget().geometry().right(), 800 - 50);
    EXPECT_LE(s->graphButton().geometry().right(), 800);
}

// Faults found in use: the menu bar taking the keyboard must not drop the list's selection, and
// File > Close must work from Ctrl+W although each child window has a Close of its own.
TEST_F(GrapherScreenTest, TheMenuBarTakingTheKeyboardKeepsTheListSelection) {
    EGRectGraph* s = openGrid(1);
    for (const char* eq : {"y=x^2", "y=2x"})
        graph(eq);
    clickRow(s, 2);
    // What Alt+E does first: the menu bar takes the keyboard focus.
    mdi->menuBar()->setFocus(Qt::MenuBarFocusReason);
    settle();
    mdi->refreshEditMenu();
    ASSERT_TRUE(item("mnuEditItem(1)")->isEnabled());
    // The copy still takes row 2, showing the selection outlived the focus move.
    item("mnuEditItem(1)")->trigger();
    EXPECT_EQ(clipboard.text(), "y=2x");
}

TEST_F(GrapherScreenTest, CtrlWClosesTheActiveWindow) {
    openGrid(1);
    openGrid(2);
    ASSERT_EQ(mdi->openScreenCount(), 2);
    // Each Ctrl+W closes one window, the active one, so two presses leave none.
    press(Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_EQ(mdi->openScreenCount(), 1);
    press(Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_EQ(mdi->openScreenCount(), 0);
}

}  // namespace
}  // namespace quorvane::testing
