// The Edit menu on a plain text box: its selection and the clipboard decide, and a password box
// takes no edits at all.
#include <QLineEdit>

#include "ShellFixture.h"

namespace quorvane::testing {
namespace {

// A screen with one text box in it, which has the focus.
class TextBoxScreen : public QWidget {
public:
    // Gives the screen its name and title and places the text box inside it.
    TextBoxScreen() {
        setObjectName("OTNewTitle");
        setWindowTitle("Title");
        box = new QLineEdit(this);
        box->setObjectName("txtTitle");
        box->setGeometry(10, 10, 250, 28);
    }
    QSize sizeHint() const override { return {300, 120}; }
    QLineEdit* box;
};

class ShellEditRouting : public ShellFixture {
protected:
    // The assertion stops a test early if the box lacks the focus, because every test here depends
    // on the focused box.
    void SetUp() override {
        ShellFixture::SetUp();
        screen = new TextBoxScreen;
        ScreenRole role;  // a Teacher Options dialog screen: no program menu, no edits of its own
        mdi->addScreen(screen, role);
        screen->box->setFocus();
        screen->box->setText("Room 12 Algebra");
        ASSERT_EQ(QApplication::focusWidget(), screen->box);
    }

    // Holds five menu states in the order Undo, Cut, Copy, Paste, Delete; the defaulted == lets
    // one EXPECT_EQ compare all of them at once.
    struct States {
        bool undo, cut, copy, paste, remove;
        bool operator==(const States&) const = default;
    };
    // Refreshes the Edit menu first, so the reads reflect the current focus, selection and
    // clipboard rather than those at the last refresh.
    States states() {
        mdi->refreshEditMenu();
        return {enabled("mnuEditUndo"), enabled("mnuEditItem(0)"), enabled("mnuEditItem(1)"),
                enabled("mnuEditItem(2)"), enabled("mnuEditItem(3)")};
    }

    TextBoxScreen* screen = nullptr;
};

TEST_F(ShellEditRouting, StatesFollowTheSelectionAndTheClipboard) {
    struct Case {
        int selectFrom, selectLength;
        const char* clipboardText;
        States expected;
    };
    // Undo stays off in every row; a selection such as 2 characters from 5 turns on Cut, Copy and
    // Delete, and clipboard text turns on Paste, each independently of the other.
    const Case cases[] = {
        {0, 0, "", {false, false, false, false, false}},
        {0, 0, "x", {false, false, false, true, false}},
        {5, 2, "", {false, true, true, false, true}},
        {5, 2, "x", {false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // Labels a failing row by clipboard text and selection length, for example "x 2".
        SCOPED_TRACE(std::string(c.clipboardText) + " " + std::to_string(c.selectLength));
        screen->box->setSelection(c.selectFrom, c.selectLength);
        // Zero length rows must run with no selection at all.
        if (c.selectLength == 0) screen->box->deselect();
        clipboard.setText(c.clipboardText);
        EXPECT_EQ(states(), c.expected);
    }
}

TEST_F(ShellEditRouting, CutCopyPasteAndDeleteWorkOnTheBox) {
    screen->box->setSelection(0, 5);  // "Room "
    // Each trigger is preceded by a refresh, because a QAction that is still disabled ignores
    // trigger().
    states();
    item("mnuEditItem(1)")->trigger();
    EXPECT_EQ(clipboard.text(), "Room ");
    EXPECT_EQ(screen->box->text(), "Room 12 Algebra");

    screen->box->setSelection(5, 3);  // "12 "
    states();
    item("mnuEditItem(0)")->trigger();
    EXPECT_EQ(clipboard.text(), "12 ");
    EXPECT_EQ(screen->box->text(), "Room Algebra");

    screen->box->setSelection(0, 4);  // "Room"
    clipboard.setText("Class");
    states();
    item("mnuEditItem(2)")->trigger();
    EXPECT_EQ(screen->box->text(), "Class Algebra");

    screen->box->setSelection(5, 8);  // " Algebra"
    states();
    item("mnuEditItem(3)")->trigger();
    EXPECT_EQ(screen->box->text(), "Class");
    EXPECT_EQ(clipboard.text(), "Class");
}

// With at most 8 characters and 4 already used, only the first 4 pasted characters, " twe", fit at
// the cursor.
TEST_F(ShellEditRouting, PasteKeepsTheBoxesMaximumLength) {
    screen->box->setMaxLength(8);
    screen->box->setText("Room");
    screen->box->setCursorPosition(4);
    clipboard.setText(" twelve and more");
    states();
    item("mnuEditItem(2)")->trigger();
    EXPECT_EQ(screen->box->text(), "Room twe");
}

TEST_F(ShellEditRouting, PasswordBoxDisablesEveryEditItem) {
    // All three modes hide what is typed, so even a full selection and clipboard text leave every
    // item off.
    for (QLineEdit::EchoMode mode : {QLineEdit::Password, QLineEdit::PasswordEchoOnEdit, QLineEdit::NoEcho}) {
        SCOPED_TRACE(static_cast<int>(mode));
        screen->box->setEchoMode(mode);
        screen->box->setText("secret");
        screen->box->selectAll();
        clipboard.setText("pasted");
        EXPECT_EQ(states(), (States{false, false, false, false, false}));
    }
}

// A read-only box can still give its selection to the clipboard but cannot change, so only Copy is
// on.
TEST_F(ShellEditRouting, ReadOnlyBoxOnlyCopies) {
    screen->box->setReadOnly(true);
    screen->box->setSelection(0, 4);
    clipboard.setText("x");
    EXPECT_EQ(states(), (States{false, false, true, false, false}));
}

TEST_F(ShellEditRouting, EditMenuOfATextBoxOnAScreenThatTakesEditsStillWorksOnTheBox) {
    // A screen with both: the text box that has the focus wins.
    auto* fake = new FakeScreen("HowToWrite");
    auto* box = new QLineEdit(fake);
    box->setText("abc");
    ScreenRole role;
    role.program = Program::Grapher;
    role.commands = fake;
    mdi->addScreen(fake, role);
    box->setFocus();
    box->selectAll();
    // The screen would enable every item, yet Undo stays off and Copy reaches the box's text.
    fake->states = {true, true, true, true, true};
    mdi->refreshEditMenu();
    EXPECT_FALSE(enabled("mnuEditUndo"));
    item("mnuEditItem(1)")->trigger();
    EXPECT_EQ(clipboard.text(), "abc");
    // commands() skips state queries, so this shows no edit command reached the screen.
    EXPECT_TRUE(fake->commands().empty());
}

TEST_F(ShellEditRouting, NoActiveWindowDisablesEverything) {
    // With no window left open, nothing can take an edit, so even clipboard text enables no item.
    mdi->workspace()->closeAllSubWindows();
    settle();
    clipboard.setText("x");
    EXPECT_EQ(states(), (States{false, false, false, false, false}));
}

}  // namespace
}  // namespace quorvane::testing
