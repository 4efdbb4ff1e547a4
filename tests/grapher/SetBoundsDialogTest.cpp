// The Set Bounds dialog driven offscreen as a student drives it: typing into the boxes, OK and
// Cancel, the "no" marks and messages, and where it stands.
#include <gtest/gtest.h>

#include <QApplication>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "QtTestApplication.h"

#include "grapher/SetBoundsDialog.h"

namespace quorvane::testing {
namespace {

// A one-character pi sign, so expected box texts can be built by concatenation.
const QString Pi = QString(QChar(0x03c0));

class SetBoundsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtTestApplication();
        // The starting texts are in entry form; the test below shows each backslash appearing as a
        // pi sign in the box.
        dialog = std::make_unique<frmSetBounds>(std::array<std::string, 4>{"-2\\", "2\\", "-5", "5"});
        dialog->show();
        dialog->activateWindow();
        // Focus, key clicks and Return and Escape need the dialog to be the active window, so
        // every test stops here if it never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // Replaces a box's text as a student would: click in it, select everything, type.
    void Retype(int index, const char* keys) {
        QLineEdit* box = dialog->box(index);
        // Processing events after setFocus lets the first-focus handling, which selects the whole
        // box, finish before selectAll. Typed keys then replace the old text either way.
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    void PressOk() { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); }

    std::unique_ptr<frmSetBounds> dialog;
};

TEST_F(SetBoundsDialogTest, OpensWithTheGraphersTextsInPiSigns) {
    EXPECT_EQ(dialog->windowTitle(), "Set Bounds");
    EXPECT_EQ(dialog->box(0)->text(), "-2" + Pi);
    EXPECT_EQ(dialog->box(1)->text(), "2" + Pi);
    EXPECT_EQ(dialog->box(3)->text(), "5");
    EXPECT_EQ(dialog->messageLine()->text(), "Click in a box to change it.");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(dialog->noMark(i)->isVisible()) << i;
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(SetBoundsDialogTest, TheFirstFocusSelectsTheWholeBox) {
    QLineEdit* box = dialog->box(2);
    // The click lands near the left edge, where an ordinary click would only place the cursor. A
    // whole-box selection therefore comes from the first focus.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "-5");
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "7");
    // Later clicks place the cursor as usual.
    QTest::mouseClick(dialog->box(3), Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "");
}

TEST_F(SetBoundsDialogTest, KeysKeepOnlyTheCharactersOfABound) {
    // 'a', space, 'X' and '(' are dropped, and 'P' becomes the pi sign. dialogTexts reports the pi
    // as a lower-case p.
    Retype(0, "aP/2 X(");
    EXPECT_EQ(dialog->box(0)->text(), Pi + "/2");
    EXPECT_EQ(dialog->dialogTexts()[0], "p/2");

    Retype(1, "12345");
    EXPECT_EQ(dialog->messageLine()->text(), "");
    // A sixth digit is refused and shows the message instead of being typed.
    QTest::keyClicks(dialog->box(1), "6");
    EXPECT_EQ(dialog->box(1)->text(), "12345");
    EXPECT_EQ(dialog->messageLine()->text(), "Limit is 5 digits.");
    // The '.' is not a digit, so it is typed even though the box already holds five digits.
    QTest::keyClicks(dialog->box(1), ".");  // any key clears the message
    EXPECT_EQ(dialog->messageLine()->text(), "");
    EXPECT_EQ(dialog->box(1)->text(), "12345.");

    // Ten characters are typed, but the box keeps the first eight: a minus and three "+pi" pairs
    // after the first pi.
    Retype(2, "-p+p+p+p+p");  // eight characters at most
    EXPECT_EQ(dialog->box(2)->text(), "-" + Pi + "+" + Pi + "+" + Pi + "+" + Pi);
    Retype(3, "p*p*p*p*p*p");
    EXPECT_EQ(dialog->box(3)->text().size(), 8);
}

TEST_F(SetBoundsDialogTest, PastedTextKeepsOnlyTheCharactersOfABound) {
    QLineEdit* box = dialog->box(0);
    box->setFocus();
    box->selectAll();
    // The pasted text goes through the same filter as typed keys: "x" and "=" go, and "P" becomes
    // the pi sign.
    QApplication::clipboard()->setText("x=2P");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "2" + Pi);
}

TEST_F(SetBoundsDialogTest, EqualLowerAndUpperXKeepTheDialogOpen) {
    Retype(0, "5");
    Retype(1, "5");
    // The order check runs on OK, not while the student types.
    PressOk();
    EXPECT_EQ(dialog->messageLine()->text(), "Lower X must be less than Upper X.");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->chosenBounds().has_value());

    // With X now in order, the next check reaches Y, and the Y message replaces the X one.
    Retype(0, "6");
    Retype(1, "7");
    Retype(2, "3");
    Retype(3, "2");
    PressOk();
    EXPECT_EQ(dialog->messageLine()->text(), "Lower Y must be less than Upper Y.");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SetBoundsDialogTest, ABoxThatCannotBeEvaluatedShowsNo) {
    // The box can be typed but not evaluated, so only its own "no" shows on OK and the others stay
    // hidden.
    Retype(2, "1/0");
    PressOk();
    EXPECT_TRUE(dialog->noMark(2)->isVisible());
    EXPECT_FALSE(dialog->noMark(0)->isVisible());
    EXPECT_FALSE(dialog->noMark(3)->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->chosenBounds().has_value());

    // Backspace leaves "1/", and typing "2" makes "1/2", which evaluates to 0.5.
    QTest::keyClick(dialog->box(2), Qt::Key_Backspace);  // a key in that box hides its "no"
    EXPECT_FALSE(dialog->noMark(2)->isVisible());
    QTest::keyClicks(dialog->box(2), "2");
    PressOk();
    EXPECT_TRUE(dialog->noMark(2)->isHidden());
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(dialog->chosenBounds().has_value());
    EXPECT_EQ(dialog->chosenBounds()->values[2], 0.5f);
    EXPECT_EQ(dialog->chosenBounds()->texts[2], "1/2");
}

TEST_F(SetBoundsDialogTest, OkHandsBackTwoPiToThreePiInEntryForm) {
    Retype(0, "2p");
    Retype(1, "3P");
    PressOk();
    // The qualified call reads the accept or reject code kept by QDialog itself.
    EXPECT_EQ(dialog->QDialog::result(), QDialog::Accepted);
    ASSERT_TRUE(dialog->chosenBounds().has_value());
    // Both "p" and "P" come back as a backslash in entry form. The Y boxes, which were never
    // touched, keep their starting texts.
    EXPECT_EQ(dialog->chosenBounds()->texts, (std::array<std::string, 4>{"2\\", "3\\", "-5", "5"}));
    EXPECT_EQ(dialog->chosenBounds()->values,
              (std::array<float, 4>{2.0f * 3.141593f, 3.0f * 3.141593f, -5.0f, 5.0f}));
}

TEST_F(SetBoundsDialogTest, EnterIsOkAndEscapeIsCancel) {
    Retype(0, "-1");
    // Return in a box acts as OK and closes the dialog with bounds.
    QTest::keyClick(dialog->box(0), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->chosenBounds().has_value());

    // A second, independent dialog with plain starting texts, so Escape is tested on its own
    // window.
    frmSetBounds second({"-10", "10", "-8", "8"});
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    QTest::keyClicks(second.box(0), "1");
    // Escape rejects even after a key was typed, and no bounds are chosen.
    QTest::keyClick(second.box(0), Qt::Key_Escape);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(second.QDialog::result(), QDialog::Rejected);
    EXPECT_FALSE(second.chosenBounds().has_value());
}

TEST_F(SetBoundsDialogTest, CancelChangesNothing) {
    Retype(0, "1");
    // Cancel closes the dialog without bounds, even though box 0 was retyped.
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->chosenBounds().has_value());
}

TEST_F(SetBoundsDialogTest, StandsCentredBelowTheGrapherWindowAndOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A 500 by 400 Grapher near the screen's top left, leaving room for the dialog below its
    // centre.
    const QRect grapher(screen.left() + 10, screen.top() + 10, 500, 400);
    dialog->placeRelativeTo(grapher, false);
    const QRect frame = dialog->frameGeometry();
    EXPECT_NEAR(frame.center().x(), grapher.center().x(), 1);
    // top plus height is one past the bottom row, so the dialog's frame ends 40 pixels below the
    // Grapher's.
    EXPECT_EQ(frame.top() + frame.height(), grapher.top() + grapher.height() + 40);

    const QRect twin(screen.left(), screen.top(), 400, screen.height());
    // With true, the bottom is measured from the Grapher's half height, not its full height.
    dialog->placeRelativeTo(twin, true);
    EXPECT_EQ(dialog->frameGeometry().top() + dialog->frameGeometry().height(),
              twin.top() + twin.height() / 2 + 40);

    // A Grapher filling the screen would push the dialog's bottom, and its OK button, off it.
    dialog->placeRelativeTo(screen, false);
    EXPECT_LE(dialog->frameGeometry().bottom(), screen.bottom());
    EXPECT_TRUE(screen.contains(dialog->frameGeometry()));
}

}  // namespace
}  // namespace quorvane::testing
