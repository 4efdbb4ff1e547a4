// The box on a screen, driven offscreen as a student drives it: keys wherever the focus is,
// clicks, drags, double-clicks, Shift+Backspace and Ctrl+Z through the screen.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include "QtTestApplication.h"
#include "entry/EntryMessages.h"
#include "entry/EquationBoxWidget.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/LabelMessageLine.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/QtClipboard.h"

namespace quorvane::testing {
namespace {

// A small screen that owns a box the way the program's screens do: it previews its keys for the
// box, routes Ctrl+Z to the box's undo, and has a button that may hold the focus.
class OwnerScreen : public QWidget {
public:
    // Builds a screen shaped like the program's. The message line binds the label declared before
    // it, and the box is declared after the objects it is built from. The button is a separate
    // widget that can hold the focus, so typed keys reach the box only through the screen.
    explicit OwnerScreen(ScreenKind kind = ScreenKind::Grapher)
        : messages(messageLabel), box(kind, messages, clipboard, this) {
        resize(640, 120);
        messageLabel.setParent(this);
        messageLabel.setGeometry(10, 60, 600, 20);
        graphButton.setParent(this);
        graphButton.setGeometry(10, 85, 150, 25);
        box.move(0, 20);
        // The box previews keys sent to this screen's widgets, which is how typing into the button
        // reaches it.
        box.PreviewKeysOf(this);
        // Both shortcuts are children of the screen. The Delete shortcut only counts its uses, so
        // a test can see whether the box consumed the key first.
        undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
        connect(undo, &QShortcut::activated, this, [this] { box.box().Undo(); });
        deleteShortcut = new QShortcut(QKeySequence(Qt::Key_Delete), this);
        connect(deleteShortcut, &QShortcut::activated, this, [this] { ++deleteShortcutUsed; });
    }

    PlotSurfaceWidget& surfaceWidget() { return *box.surfaceWidget(); }
    const EquationEntry& entry() { return box.box().entry(); }
    // Aims 2 pixels inside the cell at y = 15, inside the box's height.
    QPoint Near(int cell) { return QPoint(box.box().painter().CellX(cell) + 2, 15); }

    QLabel messageLabel;
    QPushButton graphButton{"Graph Equation"};
    LabelMessageLine messages;
    QtClipboard clipboard;
    EquationBoxWidget box;
    QShortcut* undo = nullptr;
    QShortcut* deleteShortcut = nullptr;
    int deleteShortcutUsed = 0;
};

class EntryWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application must exist before any widget is made.
        qtTestApplication();
        screen = std::make_unique<OwnerScreen>();
        screen->box.SetUpEntry(29);
        screen->show();
        screen->activateWindow();
        // Key clicks depend on an active window and a focus widget, so the test waits for
        // activation before moving the focus to the button.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->graphButton.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &screen->graphButton);
    }

    // Type always sends to the button, like a student typing without clicking the box. Press sends
    // to whatever holds the focus at that moment.
    void Type(const char* text) { QTest::keyClicks(&screen->graphButton, text); }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }

    std::unique_ptr<OwnerScreen> screen;
};

TEST_F(EntryWidgetTest, SetUpSizesCentresAndStartsTheBlink) {
    EquationBoxWidget& box = screen->box;
    const EquationEntry& e = screen->entry();
    // The width is 29 cells plus 6 pixels. The box is centred horizontally in the screen, and its
    // pointer blinks every 500 ms.
    EXPECT_EQ(box.width(), 29 * e.cellWidth + 6);
    EXPECT_EQ(box.height(), 30);
    EXPECT_EQ(box.x(), (screen->width() - box.width()) / 2);
    EXPECT_EQ(screen->surfaceWidget().cursor().shape(), Qt::IBeamCursor);
    EXPECT_TRUE(box.tmrEqArrow().isActive());
    EXPECT_EQ(box.tmrEqArrow().interval(), 500);
    EXPECT_TRUE(e.pointerActive);
    EXPECT_EQ(e.maxCells, 29);
    EXPECT_EQ(e.undoCount, 1);
}

TEST_F(EntryWidgetTest, KeysReachTheBoxWhereverTheFocusIs) {
    Type("y=3x");
    // Up acts as the caret: "y=3x^2" has 5 cells, because the caret takes none.
    Press(Qt::Key_Up);
    Type("2");
    EXPECT_EQ(screen->entry().text, "y=3x^2");
    EXPECT_EQ(screen->entry().cellCount, 5);
    EXPECT_EQ(QApplication::focusWidget(), &screen->graphButton) << "the focus stays where it was";
    Type("+sinx");
    EXPECT_EQ(screen->entry().text, "y=3x^2+sin(x");
    EXPECT_EQ(screen->messageLabel.text().toStdString(), entry_messages::FunctionArgument);
    // The pointer moves back before "x", then before "(". Backspace removes the n, and Delete
    // removes the "(".
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(screen->entry().text, "y=3x^2+si(x");
    Press(Qt::Key_Delete);
    EXPECT_EQ(screen->entry().text, "y=3x^2+six");
    EXPECT_EQ(screen->deleteShortcutUsed, 0) << "the box takes Delete before the screen's shortcut";
}

TEST_F(EntryWidgetTest, ClickPlacesThePointerAndDragSelects) {
    Type("y=3x^2-1");
    QTest::mouseClick(&screen->surfaceWidget(), Qt::LeftButton, {}, screen->Near(2));
    EXPECT_EQ(screen->entry().pointerCell, 2);
    EXPECT_EQ(QApplication::focusWidget(), &screen->surfaceWidget()) << "a click gives the box the focus";
    // The box now has the focus and also previews the screen's keys, yet the 4 must arrive only
    // once.
    QTest::keyClicks(QApplication::focusWidget(), "4");
    EXPECT_EQ(screen->entry().text, "y=43x^2-1") << "typed once, not once per route";

    QTest::mousePress(&screen->surfaceWidget(), Qt::LeftButton, {}, screen->Near(3));
    // The move event is built by hand so that it carries the left button as held, which the drag
    // needs.
    QMouseEvent move(QEvent::MouseMove, screen->Near(6), screen->surfaceWidget().mapToGlobal(screen->Near(6)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&screen->surfaceWidget(), &move);
    QTest::mouseRelease(&screen->surfaceWidget(), Qt::LeftButton, {}, screen->Near(6));
    EXPECT_TRUE(screen->entry().selectionActive);
    // In "y=43x^2-1", cells 3 to 5 are "3", "x" and "2". selEnd is one past the last selected
    // cell.
    EXPECT_EQ(screen->entry().selStart, 3);
    EXPECT_EQ(screen->entry().selEnd, 6);
    EXPECT_EQ(screen->box.box().editor().SelectedText(), "3x^2");
    EXPECT_TRUE(screen->entry().pointerActive) << "the button's release shows the pointer again";

    Type("z");
    EXPECT_EQ(screen->entry().text, "y=4z-1");
}

TEST_F(EntryWidgetTest, DoubleClickSelectsEverything) {
    Type("y=x^2");
    QTest::mouseClick(&screen->surfaceWidget(), Qt::LeftButton, {}, screen->Near(1));
    QTest::mouseDClick(&screen->surfaceWidget(), Qt::LeftButton, {}, screen->Near(1));
    EXPECT_TRUE(screen->entry().wholeSelected);
    EXPECT_EQ(screen->entry().selStart, 0);
    // "y=x^2" has 4 cells, so a whole selection runs from 0 to 4.
    EXPECT_EQ(screen->entry().selEnd, 4);
}

TEST_F(EntryWidgetTest, ShiftBackspaceEmptiesAndCtrlZBringsItBack) {
    Type("y=2x");
    Press(Qt::Key_Backspace, Qt::ShiftModifier);
    EXPECT_EQ(screen->entry().text, "");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(screen->entry().text, "y=2x");
    // The second undo removes the x. The probe 4 pixels into cell 3 must be white, proving that
    // undo repaints and does not only change the text.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(screen->entry().text, "y=2");
    EXPECT_EQ(screen->box.surface().pixel(screen->box.box().painter().CellX(3) + 4, 15), colours::White)
        << "the undone x is gone from the picture";
}

TEST_F(EntryWidgetTest, CopyAndPasteThroughTheClipboard) {
    Type("y=px^3");
    QTest::mouseClick(&screen->surfaceWidget(), Qt::LeftButton, {}, screen->Near(2));
    // The shift-click extends the selection from cell 2 to the end, cell 5, so it covers "\x^3".
    QTest::mouseClick(&screen->surfaceWidget(), Qt::LeftButton, Qt::ShiftModifier, screen->Near(5));
    screen->box.box().EditEntry(EditItem::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "\\x^3");
    // Right moves the pointer to the end, so the paste lands after the existing text.
    Press(Qt::Key_Right);
    screen->box.box().EditEntry(EditItem::Paste);
    EXPECT_EQ(screen->entry().text, "y=\\x^3\\x^3");
}

TEST_F(EntryWidgetTest, TickBlinksThePointer) {
    Type("y=2");
    // The probe is on the pointer column just left of cell 3, two rows into the text.
    const int x = screen->box.box().painter().CellX(3) - 1;
    const int y = screen->entry().textTop + 2;
    screen->box.Tick();
    EXPECT_EQ(screen->box.surface().pixel(x, y), colours::Black);
    screen->box.Tick();
    EXPECT_EQ(screen->box.surface().pixel(x, y), colours::White);
}

TEST_F(EntryWidgetTest, ADisabledBoxLetsKeysPassAndRestsItsPointer) {
    Type("y=2");
    screen->box.Tick();
    screen->box.setEnabled(false);
    // Disabling the box stops the pointer and erases it, even right after a Tick has shown it.
    EXPECT_FALSE(screen->entry().pointerActive);
    EXPECT_EQ(
        screen->box.surface().pixel(screen->box.box().painter().CellX(3) - 1, screen->entry().textTop + 2),
        colours::White);
    Type("x");
    // Neither the typed x nor Ctrl+Z reaches a disabled box, so the text stays "y=2".
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(screen->entry().text, "y=2");
    screen->box.setEnabled(true);
    Type("x");
    EXPECT_EQ(screen->entry().text, "y=2x");
}

TEST_F(EntryWidgetTest, ADialogOfTheScreenKeepsItsKeys) {
    // The dialog is a child window of the screen, yet its line edit keeps the letters and the box
    // receives none.
    QWidget dialog(screen.get(), Qt::Dialog);
    QLineEdit name(&dialog);
    dialog.show();
    name.setFocus();
    QTest::keyClicks(&name, "Ann");
    EXPECT_EQ(name.text(), "Ann");
    EXPECT_EQ(screen->entry().text, "");
}

TEST(EntryWidgetDisplay, ShowsTheArrowAndTakesNoInput) {
    qtTestApplication();
    OwnerScreen screen(ScreenKind::ZogletsExpert);
    // Display mode has no I-beam cursor and no blink timer, but still sizes the box to its cells.
    screen.box.SetUpEntryDisplay(38);
    screen.show();
    EXPECT_EQ(screen.surfaceWidget().cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(screen.box.tmrEqArrow().isActive());
    EXPECT_EQ(screen.box.width(), 38 * screen.entry().cellWidth + 6);
    screen.box.box().SetText("Y=X^2-\\");
    QTest::keyClicks(&screen.graphButton, "7");
    QTest::mouseClick(&screen.surfaceWidget(), Qt::LeftButton, {}, screen.Near(0));
    EXPECT_EQ(screen.entry().text, "Y=X^2-\\");
    // SetText places the pointer after the 6 cells of "Y=X^2-\"; neither the key nor the click
    // moves it.
    EXPECT_EQ(screen.entry().pointerCell, 6);
}

TEST(EntryWidgetPlacement, HowToWriteKeepsItsOwnPlace) {
    qtTestApplication();
    OwnerScreen screen(ScreenKind::HowToWrite);
    screen.box.move(17, 40);
    // Unlike the centred Grapher box, this screen kind keeps the position set before SetUpEntry.
    screen.box.SetUpEntry(29);
    EXPECT_EQ(screen.box.pos(), QPoint(17, 40));
}

}  // namespace
}  // namespace quorvane::testing
