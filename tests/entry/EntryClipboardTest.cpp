/*
 * Tests the equation box's clipboard and mouse selection through the RecordedBox fixture. Keys,
 * clicks and drags drive the box, and EditEntry runs Cut, Copy, Paste and Delete against an
 * in-memory clipboard. The results are read back from the entry's text, cell counts, pointer,
 * selection and message line. A table of paste cases checks which clipboard text fits and what is
 * dropped, and a final test checks that odd clipboard text still leaves every cell whole for
 * Backspace and Delete.
 */
#include <gtest/gtest.h>

#include <string>

#include "EntryBoxFixture.h"
#include "entry/EntryMessages.h"

namespace quorvane::testing {
namespace {

namespace msg = entry_messages;

struct PasteCase {
    const char* name;
    int maxCells;
    const char* before;  // keys typed first
    // Text placed on the clipboard after the keys are typed.
    std::string clipboard;
    // Expected entry text after the paste, in its stored form.
    std::string text;
    // Expected pointer, counted in cells rather than characters.
    int pointerCell;
    // Expected message line text; "" means no message was shown.
    const char* message;
};

// Makes gtest print only the case name for a failing parameter, not every field.
void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryPasting : public ::testing::TestWithParam<PasteCase> {};

TEST_P(EntryPasting, InsertsWhatFits) {
    const PasteCase& c = GetParam();
    RecordedBox box(ScreenKind::Grapher, c.maxCells);
    box.Keys(c.before);
    // The clipboard is filled after typing, so the typed keys cannot affect it.
    box.clipboard.setText(c.clipboard);
    box.box.EditEntry(EditItem::Paste);
    box.ExpectConsistent();
    EXPECT_EQ(box.entry().text, c.text);
    EXPECT_EQ(box.entry().pointerCell, c.pointerCell);
    EXPECT_EQ(box.messages.text(), c.message);
    EXPECT_EQ(box.clipboard.text(), c.clipboard) << "pasting leaves the clipboard alone";
}

// An exponent (caret and digit) counts as one cell, so "y=x^2" is four cells: y, =, x, ^2. With 3
// cells, "ax^2b" keeps a, x, ^2; with 2 cells, "ax^2" drops ^2 whole rather than splitting it. "\"
// stays as entered, so "Y=\x^3+sin" is nine cells. Line breaks, non-ASCII bytes and a caret with
// no digit are left out.
const PasteCase pasteCases[] = {
    {"equation_with_exponent_is_four_cells", 29, "", "y=x^2", "y=x^2", 4, ""},
    {"fifty_characters_into_tracker_box", 29, "", std::string(50, '7'), std::string(29, '7'), 29, ""},
    {"entry_form_kept_unchanged", 38, "", "Y=\\x^3+sin", "Y=\\x^3+sin", 9, ""},
    {"into_the_middle", 38, "ab<LEFT>", "12", "a12b", 3, ""},
    {"cut_keeps_exponent_whole", 3, "", "ax^2b", "ax^2", 3, ""},
    {"cut_never_splits_caret_from_digit", 2, "", "ax^2", "ax", 2, ""},
    {"fills_the_rest_of_the_box", 5, "y=", "123456", "y=123", 5, ""},
    {"full_box", 2, "ab", "c", "ab", 2, msg::NoMoreRoom},
    {"waiting_exponent_refuses", 38, "x^", "2", "x?", 2, msg::Exponent},
    {"empty_clipboard", 38, "ab", "", "ab", 2, ""},
    {"dangling_caret_left_out", 38, "", "x^", "x", 1, ""},
    {"line_breaks_left_out", 38, "", "y=2x\r\n", "y=2x", 4, ""},
    {"non_ascii_left_out", 38, "", "y=\xCF\x80x", "y=x", 3, ""},
};

// The name generator uses each case's name, which gtest requires to contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EntryKey, EntryPasting, ::testing::ValuesIn(pasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EntrySelecting : public ::testing::Test {
protected:
    RecordedBox box{ScreenKind::Grapher, 38};
};

TEST_F(EntrySelecting, DragSelectsCellsAndTypingReplacesThem) {
    box.Keys("abcd");
    // The drag runs from boundary 1 to boundary 3, so cells 1 and 2 ("bc") are selected and the
    // pointer stays where the drag ended.
    box.Drag(RecordedBox::Near(1), RecordedBox::Near(3));
    EXPECT_TRUE(box.entry().selectionActive);
    EXPECT_EQ(box.entry().selStart, 1);
    EXPECT_EQ(box.entry().selEnd, 3);
    EXPECT_EQ(box.entry().pointerCell, 3);
    // A typed key replaces the whole selection: "a" + "x" + "d", with the pointer just after the
    // new cell.
    box.Keys("x");
    EXPECT_EQ(box.entry().text, "axd");
    EXPECT_EQ(box.entry().pointerCell, 2);
    EXPECT_FALSE(box.entry().selectionActive);
    box.ExpectConsistent();
}

TEST_F(EntrySelecting, BackspaceAndDeleteTakeOnlyTheSelection) {
    for (const char* key : {"<BS>", "<DEL>"}) {
        // ClearEntry resets the box, so each key starts from the same "abcd".
        box.box.editor().ClearEntry();
        box.Keys("abcd");
        // A backward drag still gives selStart 1 and selEnd 3, since ExpectConsistent requires
        // selStart < selEnd.
        box.Drag(RecordedBox::Near(3), RecordedBox::Near(1));
        box.Keys(key);
        EXPECT_EQ(box.entry().text, "ad") << key;
        EXPECT_EQ(box.entry().pointerCell, 1) << key;
    }
}

TEST_F(EntrySelecting, ShiftClickExtendsFromThePointer) {
    box.Keys("y=3x^2-1");
    box.Click(RecordedBox::Near(2));
    // Shift-click selects between the pointer (boundary 2) and the click (boundary 5): cells 3, x
    // and ^2.
    box.Click(RecordedBox::Near(5), true);
    EXPECT_EQ(box.entry().selStart, 2);
    EXPECT_EQ(box.entry().selEnd, 5);
    EXPECT_EQ(box.box.editor().SelectedText(), "3x^2");
    // The anchor is still the pointer set by the plain click at 2, not the last shift-click end,
    // so the selection becomes boundaries 1 to 2, which is "=".
    box.Click(RecordedBox::Near(1), true);
    EXPECT_EQ(box.entry().selStart, 1);
    EXPECT_EQ(box.entry().selEnd, 2);
    EXPECT_EQ(box.box.editor().SelectedText(), "=");
}

TEST_F(EntrySelecting, DraggingBackToTheAnchorEndsTheSelection) {
    box.Keys("abcd");
    box.box.MouseDown({}, RecordedBox::Near(1), 10);
    box.box.MouseMove(true, {}, RecordedBox::Near(3), 10);
    // Returning to the anchor leaves an empty range, which ends the selection rather than keeping
    // a zero-width one.
    box.box.MouseMove(true, {}, RecordedBox::Near(1), 10);
    box.box.MouseUp();
    EXPECT_FALSE(box.entry().selectionActive);
    EXPECT_EQ(box.entry().pointerCell, 1);
}

TEST_F(EntrySelecting, MovingWithoutAButtonSelectsNothing) {
    box.Keys("abcd");
    // The first argument reports no button held, so the move is treated as a hover.
    box.box.MouseMove(false, {}, RecordedBox::Near(3), 10);
    EXPECT_FALSE(box.entry().selectionActive);
}

TEST_F(EntrySelecting, DoubleClickSelectsAllAndAPlainDragKeepsIt) {
    box.Keys("y=x^2+1");
    box.DoubleClick(RecordedBox::Near(2));
    EXPECT_TRUE(box.entry().wholeSelected);
    EXPECT_EQ(box.entry().selStart, 0);
    // "y=x^2+1" is six cells (y, =, x, ^2, +, 1), so the whole selection runs 0 to 6.
    EXPECT_EQ(box.entry().selEnd, 6);
    EXPECT_EQ(box.entry().pointerCell, 6);
    box.box.MouseMove(true, {}, RecordedBox::Near(2), 10);
    EXPECT_EQ(box.entry().selEnd, 6) << "a plain drag after a double-click changes nothing";
    KeyModifiers ctrl;
    ctrl.ctrl = true;
    // Only a drag with ctrl held after a double-click changes the range. It keeps boundary 0 as
    // the anchor, ends at 2 and clears wholeSelected.
    box.box.MouseMove(true, ctrl, RecordedBox::Near(2), 10);
    EXPECT_FALSE(box.entry().wholeSelected);
    EXPECT_EQ(box.entry().selStart, 0);
    EXPECT_EQ(box.entry().selEnd, 2);
}

TEST_F(EntrySelecting, DoubleClickOnAnEmptyBoxSelectsNothing) {
    box.DoubleClick(RecordedBox::Near(0));
    EXPECT_FALSE(box.entry().selectionActive);
    EXPECT_FALSE(box.entry().wholeSelected);
    // With nothing selectable, the Edit menu refresh disables Copy.
    EXPECT_EQ(box.box.EditMenuRefresh()->copy, false);
}

TEST_F(EntrySelecting, ClickCancelsAWaitingExponent) {
    box.Keys("ab^");
    // A click drops the waiting caret before it moves the pointer, so only "ab" is left and the
    // pointer lands at boundary 1.
    box.Click(RecordedBox::Near(1));
    EXPECT_EQ(box.entry().text, "ab");
    EXPECT_FALSE(box.entry().exponentPending);
    EXPECT_EQ(box.entry().pointerCell, 1);
}

TEST_F(EntrySelecting, ArrowDropsTheSelectionAndMoves) {
    box.Keys("abcd");
    box.Drag(RecordedBox::Near(1), RecordedBox::Near(3));
    // LEFT starts from the pointer at boundary 3, the end of the drag, and moves to 2. It drops
    // the selection without deleting anything.
    box.Keys("<LEFT>");
    EXPECT_FALSE(box.entry().selectionActive);
    EXPECT_EQ(box.entry().pointerCell, 2);
    EXPECT_EQ(box.entry().text, "abcd");
}

TEST_F(EntrySelecting, ClickFindsTheNearestBoundary) {
    box.Keys("abcdef");
    // Cells are 11 pixels wide, so a click goes to the boundary within 5.5 pixels. X(2)+5 stays at
    // 2, X(2)+6 goes to 3, and anything left of the text or past its end is held to 0 or to
    // cellCount (6).
    struct {
        int x;
        int cell;
    } const cases[] = {
        {RecordedBox::X(2) + 5, 2},  // 5 of 11 pixels past the boundary
        {RecordedBox::X(2) + 6, 3}, {RecordedBox::X(2) - 5, 2}, {-40, 0},
        {RecordedBox::X(30), 6},  // beyond the text: its end
    };
    for (const auto& c : cases) {
        box.Click(c.x);
        EXPECT_EQ(box.entry().pointerCell, c.cell) << "x = " << c.x;
        box.ExpectConsistent();
    }
}

TEST_F(EntrySelecting, HalfwayGoesToTheEvenBoundary) {
    box.Keys("abcdef");
    // The cell width is written straight into the entry, and the click positions below depend on
    // it.
    box.box.entry().cellWidth = 10;  // an even cell, so a click can fall exactly halfway
    struct {
        int halfCells;
        int cell;
    } const cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {9, 4}};
    for (const auto& c : cases) {
        // x = 4 + 5·halfCells lies exactly midway between two boundaries. For example, 3 half
        // cells is x = 19, midway between boundaries 1 (14) and 2 (24), and the expected result is
        // the even boundary, 2.
        box.box.editor().PlacePointer(4 + 5 * c.halfCells);
        EXPECT_EQ(box.entry().pointerCell, c.cell) << c.halfCells << " half cells";
    }
}

TEST_F(EntrySelecting, CopyPutsEntryFormOnTheClipboardAndPasteRestoresIt) {
    box.Keys("y=px^2+1");
    box.Drag(RecordedBox::Near(2), RecordedBox::Near(5));
    box.box.EditEntry(EditItem::Copy);
    // Typing "p" stores "\", so cells 2 to 5 copy out as "\x^2" and not in their drawn form.
    EXPECT_EQ(box.clipboard.text(), "\\x^2");
    EXPECT_EQ(box.entry().text, "y=\\x^2+1") << "copy changes nothing";
    // X(20) is past the end of the text, so the click puts the pointer at the end before the
    // paste.
    box.Click(RecordedBox::X(20));
    box.box.EditEntry(EditItem::Paste);
    EXPECT_EQ(box.entry().text, "y=\\x^2+1\\x^2");
    // Ten cells: y, =, \, x, ^2, +, 1, \, x, ^2.
    EXPECT_EQ(box.entry().cellCount, 10);
    box.ExpectConsistent();
}

TEST_F(EntrySelecting, CutTakesTheSelectionAway) {
    box.Keys("y=3x^2-1");
    box.Drag(RecordedBox::Near(2), RecordedBox::Near(5));
    box.box.EditEntry(EditItem::Cut);
    EXPECT_EQ(box.clipboard.text(), "3x^2");
    EXPECT_EQ(box.entry().text, "y=-1");
    // The pointer goes to the start of the removed range, boundary 2.
    EXPECT_EQ(box.entry().pointerCell, 2);
}

TEST_F(EntrySelecting, PasteReplacesTheSelection) {
    box.Keys("y=3x^2-1");
    box.clipboard.setText("2x");
    box.Drag(RecordedBox::Near(2), RecordedBox::Near(5));
    box.box.EditEntry(EditItem::Paste);
    EXPECT_EQ(box.entry().text, "y=2x-1");
    // "2x" is two cells inserted at boundary 2, so the pointer ends at 4.
    EXPECT_EQ(box.entry().pointerCell, 4);
}

TEST_F(EntrySelecting, CutCopyAndDeleteWithoutASelectionChangeNothing) {
    box.Keys("abc");
    box.clipboard.setText("kept");
    // The clipboard is checked after every item, so Cut and Copy are shown not to overwrite it
    // when nothing is selected.
    for (EditItem item : {EditItem::Cut, EditItem::Copy, EditItem::Delete}) {
        box.box.EditEntry(item);
        EXPECT_EQ(box.entry().text, "abc");
        EXPECT_EQ(box.clipboard.text(), "kept");
    }
}

TEST_F(EntrySelecting, DeleteItemRemovesTheSelection) {
    box.Keys("abcd");
    box.Drag(RecordedBox::Near(0), RecordedBox::Near(2));
    box.box.EditEntry(EditItem::Delete);
    EXPECT_EQ(box.entry().text, "cd");
}

}  // namespace
}  // namespace quorvane::testing

namespace quorvane::testing {
namespace {

// Clipboard text comes from anywhere. Whatever its shape, the box keeps its cells whole: counts
// agree with the text, and Backspace and Delete each take one whole cell until the box is empty.
TEST(EntryOddClipboard, KeepsEveryCellWhole) {
    // Carets with no digit, repeated carets and question marks. The paste lands between "a" and
    // "b" because of the LEFT typed below.
    const char* clips[] = {"^", "^^", "^^2", "x^", "^x^", "a^^b", "??", "\\^", "^^^^^", "1^2^3"};
    for (const char* clip : clips) {
        for (const char* erase : {"<BS>", "<DEL>"}) {
            RecordedBox box(ScreenKind::Grapher, 38);
            box.Keys("ab<LEFT>");
            box.clipboard.setText(clip);
            box.box.EditEntry(EditItem::Paste);
            box.ExpectConsistent();
            // Backspace from the end, Delete from the start.
            const bool backspace = std::string(erase) == "<BS>";
            // Twelve arrow presses are more than the cells any of these entries can have, so the
            // pointer reaches the end (for Backspace) or the start (for Delete).
            for (int i = 0; i < 12; ++i)
                box.Keys(backspace ? "<RIGHT>" : "<LEFT>");
            // The guard limits the loop to 20 presses if a key ever stopped removing text. The
            // ASSERT below stops the case at the first wrong step.
            for (int guard = 0; guard < 20 && !box.entry().text.empty(); ++guard) {
                const std::string before = box.entry().text;
                const int cells = box.entry().cellCount;
                box.Keys(erase);
                box.ExpectConsistent();
                // Each press must remove exactly one cell, never a stray caret or half of an
                // exponent.
                ASSERT_EQ(box.entry().cellCount, cells - 1) << clip << " " << erase << " at " << before;
                // Exactly the cell that was shown last (Backspace) or first (Delete) is gone.
                const std::string expected =
                    backspace
                        ? before.substr(
                              0, static_cast<std::size_t>(entry_text::CharsBeforeCell(before, cells - 1)))
                        : before.substr(static_cast<std::size_t>(entry_text::CharsBeforeCell(before, 1)));
                ASSERT_EQ(box.entry().text, expected) << clip << " " << erase;
            }
            EXPECT_EQ(box.entry().text, "") << clip << " " << erase;
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
