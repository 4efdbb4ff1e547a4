/*
 * Checks the box's undo history. The empty box is the first snapshot, and keys that change nothing
 * add none. A change after an undo drops the later snapshots, and the history holds at most sixty
 * states. Undo restores the text, the selection and a waiting exponent, and repaints in full. It
 * also checks that a disabled box ignores input, undo and the menu, and which edit menu flags turn
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryBoxFixture.h"

namespace quorvane::testing {
namespace {

class EntryUndoing : public ::testing::Test {
protected:
    // Each test gets a fresh Grapher box of 38 cells.
    RecordedBox box{ScreenKind::Grapher, 38};
};

TEST_F(EntryUndoing, FirstSnapshotIsTheEmptyBox) {
    EXPECT_EQ(box.entry().undoCount, 1);
    // With only the empty state recorded, there is nothing earlier to go back to.
    EXPECT_FALSE(box.box.Undo());
    box.Keys("a");
    EXPECT_EQ(box.entry().undoCount, 2);
    EXPECT_TRUE(box.box.Undo());
    EXPECT_EQ(box.entry().text, "");
    EXPECT_EQ(box.entry().undoCount, 1);
}

TEST_F(EntryUndoing, SixtyOneChangesKeepTheLastSixtyStates) {
    // 38 letters fill the box, then 23 Backspaces: 61 changes, every state a different text.
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL";
    std::vector<std::string> states{""};
    for (char c : letters) {
        box.Keys(std::string(1, c));
        states.push_back(box.entry().text);
    }
    for (int i = 0; i < 23; ++i) {
        box.Keys("<BS>");
        states.push_back(box.entry().text);
    }
    ASSERT_EQ(states.size(), 62u);
    // Sixty-one changes plus the empty start make 62 states, but the history holds 60. The two
    // oldest, states[0] and states[1], are dropped.
    EXPECT_EQ(box.entry().undoCount, 60);
    for (int undo = 1; undo <= 59; ++undo) {
        ASSERT_TRUE(box.box.Undo()) << "undo " << undo;
        // Undo number k returns to states[61 - k], so undo 59 reaches states[2], the oldest state
        // kept.
        EXPECT_EQ(box.entry().text, states[61 - undo]) << "undo " << undo;
        box.ExpectConsistent();
    }
    EXPECT_FALSE(box.box.Undo()) << "the 60th undo is refused";
    EXPECT_EQ(box.entry().text, states[2]) << "the state after the second change";
}

TEST_F(EntryUndoing, KeysThatChangeNothingTakeNoSnapshot) {
    box.Keys("ab");
    const int count = box.entry().undoCount;
    // '!' is refused, Down is ignored and Delete at the end removes nothing, so none of them
    // records a state.
    box.Keys("!<DOWN><DEL>");
    box.Keys("<LEFT><RIGHT>");  // the pointer moves, the text and selection stay
    EXPECT_EQ(box.entry().undoCount, count);
}

TEST_F(EntryUndoing, AChangeAfterUndoReplacesTheLaterSnapshots) {
    box.Keys("abc");
    box.box.Undo();
    // The undo took back "c"; typing "d" then discards the "abc" snapshot. The following undos
    // pass through "ab" and "a" only.
    box.Keys("d");
    EXPECT_EQ(box.entry().text, "abd");
    box.box.Undo();
    EXPECT_EQ(box.entry().text, "ab");
    box.box.Undo();
    EXPECT_EQ(box.entry().text, "a");
}

TEST_F(EntryUndoing, RestoresTheSelectionOfTheState) {
    box.Keys("y=x-1");
    box.Drag(RecordedBox::Near(2), RecordedBox::Near(3));
    box.box.EditEntry(EditItem::Copy);  // a snapshot of the selection
    box.Keys("2");
    EXPECT_EQ(box.entry().text, "y=2-1");
    // Clears the record so that only the calls made by Undo are counted.
    box.surface.forgetCalls();
    ASSERT_TRUE(box.box.Undo());
    EXPECT_EQ(box.entry().text, "y=x-1");
    EXPECT_TRUE(box.entry().selectionActive);
    EXPECT_TRUE(box.entry().pointerActive);
    // Repainted in full: cleared, every character drawn, the selection inverted last.
    const auto& calls = box.surface.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, RecordingSurface::Kind::Clear);
    EXPECT_EQ(box.surface.callsOf(RecordingSurface::Kind::Text).size(), 4u) << "y = x 1: the minus is a line";
    const RecordingSurface::Call& last = calls.back();
    EXPECT_EQ(last.kind, RecordingSurface::Kind::Box);
    EXPECT_EQ(last.mode, PlotSurface::RasterMode::NotXorPen);
    // The last call inverts cell 2 from X(2) - 1 to X(3) - 2, the same columns a live selection of
    // that cell covers.
    EXPECT_EQ(last.x1, RecordedBox::X(2) - 1);
    EXPECT_EQ(last.x2, RecordedBox::X(3) - 2);
}

TEST_F(EntryUndoing, ARestoredWaitingExponentCanBeCompleted) {
    box.Keys("x^");
    box.Keys("<S-BS>");
    // Undo goes back past Shift+Backspace to the waiting caret, so the next digit finishes it.
    ASSERT_TRUE(box.box.Undo());
    EXPECT_EQ(box.entry().text, "x?");
    EXPECT_TRUE(box.entry().exponentPending);
    box.Keys("3");
    EXPECT_EQ(box.entry().text, "x^3");
}

TEST(EntryBoxEnabled, ADisabledBoxIgnoresKeysMouseUndoAndTheMenu) {
    RecordedBox box(ScreenKind::Grapher, 38);
    box.Keys("ab");
    box.box.setEnabled(false);
    box.Keys("c<BS>");
    box.Click(RecordedBox::Near(0));
    EXPECT_FALSE(box.box.Undo());
    EXPECT_FALSE(box.box.EditMenuRefresh().has_value());
    box.box.EditEntry(EditItem::Paste);
    EXPECT_EQ(box.entry().text, "ab");
    EXPECT_EQ(box.entry().pointerCell, 2);
    box.box.setEnabled(true);
    // With the box enabled again, one undo gives "a". So "c<BS>" and the click recorded nothing
    // while the box was disabled.
    EXPECT_TRUE(box.box.Undo());
    EXPECT_EQ(box.entry().text, "a");
}

TEST(EntryEditMenu, EnablesItemsByUndoSelectionAndClipboard) {
    RecordedBox box(ScreenKind::Grapher, 38);
    // A new box with an empty clipboard has every flag at its default.
    EXPECT_EQ(*box.box.EditMenuRefresh(), EditMenuStates{});
    box.Keys("ab");
    box.clipboard.setText("x");
    // Typed text plus clipboard text turn on two of the five flags; a selection then turns on the
    // other three.
    EXPECT_EQ(*box.box.EditMenuRefresh(), (EditMenuStates{true, false, false, true, false}));
    box.Drag(RecordedBox::Near(0), RecordedBox::Near(1));
    EXPECT_EQ(*box.box.EditMenuRefresh(), (EditMenuStates{true, true, true, true, true}));
}

}  // namespace
}  // namespace quorvane::testing
