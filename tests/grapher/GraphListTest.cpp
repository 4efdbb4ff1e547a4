// Selecting rows of the list: click, Ctrl-click, Shift-click and drag, and removing the selected
// rows with the gaps closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "grapher/GraphList.h"

namespace quorvane {
namespace {

// Builds a list of n unselected rows in which row i holds slot i and the equation "y=ix". For
// example, ListOf(3) gives y=1x, y=2x and y=3x in slots 1, 2 and 3.
GraphList ListOf(int n) {
    GraphList list;
    for (int i = 1; i <= n; ++i)
        list.add(GraphRow{i, "", "y=" + std::to_string(i) + "x", 0, false});
    return list;
}

// Sets the flag on each row directly rather than through click, so no RowChange is produced. Row
// numbers are 1-based, as row() takes them.
void Select(GraphList& list, std::initializer_list<int> rows) {
    for (int r : rows)
        list.row(r).selected = true;
}

// One click case: the rows selected beforehand, the clicked row, the modifier keys held, and the
// selection expected afterwards.
struct ClickCase {
    const char* name;
    std::vector<int> before;
    int row;
    bool ctrl, shift;
    std::vector<int> after;
};

// gtest uses this to show a failing case by its name instead of dumping its bytes.
void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class ListClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ListClicks, SelectionAfterTheClick) {
    const ClickCase& c = GetParam();
    GraphList list = ListOf(6);
    for (int r : c.before)
        list.row(r).selected = true;
    const std::vector<RowChange> changes = list.click(c.row, c.ctrl, c.shift);
    EXPECT_EQ(list.selectedRows(), c.after);
    // Every row whose state changed is drawn again, the clicked row last and selected.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), RowChange(c.row, RowState::Selected));
    // Only rows whose state changed must appear in changes, each with its new state. In the Plain
    // case, rows 1 and 4 must be reported Unselected, and row 3 last as Selected.
    for (int r = 1; r <= 6; ++r) {
        const bool was = std::find(c.before.begin(), c.before.end(), r) != c.before.end();
        const bool is = list.row(r).selected;
        const bool drawn = std::any_of(changes.begin(), changes.end(), [&](const RowChange& ch) {
            return ch.first == r && ch.second == (is ? RowState::Selected : RowState::Unselected);
        });
        if (was != is) {
            EXPECT_TRUE(drawn) << "row " << r;
        }
    }
}

// Shift selects the span from a selected row to the clicked one and drops the rest: {2, 5} then
// Shift on 4 gives 2 to 4. With nothing selected, Shift selects only the clicked row. Ctrl with
// Shift adds the one row, with no span. The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Grapher, ListClicks,
    ::testing::Values(ClickCase{"Plain", {1, 4}, 3, false, false, {3}},
                      ClickCase{"Ctrl", {1, 4}, 3, true, false, {1, 3, 4}},
                      ClickCase{"ShiftAfterASelectedRow", {2, 5}, 4, false, true, {2, 3, 4}},
                      ClickCase{"ShiftBeforeTheSelection", {5}, 2, false, true, {2, 3, 4, 5}},
                      ClickCase{"ShiftWithNothingSelected", {}, 3, false, true, {3}},
                      ClickCase{"CtrlShiftAdds", {1}, 5, true, true, {1, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// After a click on row 2, dragging adds rows one at a time. Passing row 3 again reports nothing,
// and row 9 lies past the five rows, so it changes nothing.
TEST(GraphList, DragAddsEveryRowItCrosses) {
    GraphList list = ListOf(5);
    list.click(2, false, false);
    EXPECT_EQ(list.dragOver(3), (std::vector<RowChange>{{3, RowState::Selected}}));
    EXPECT_TRUE(list.dragOver(3).empty()) << "a selected row is left alone";
    list.dragOver(4);
    EXPECT_TRUE(list.dragOver(9).empty());
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{2, 3, 4}));
}

TEST(GraphList, CopyJoinsTheSelectedEquationsInListOrder) {
    GraphList list = ListOf(4);
    // Selected in the order 3 then 1, yet joined in list order with commas.
    Select(list, {3, 1});
    EXPECT_EQ(list.selectedEquations(), "y=1x,y=3x");
}

// Removing row 2 of 4 hands back that row. Rows 3 and 4 move up to positions 2 and 3 but keep
// their slots 3 and 4, and nothing is left selected.
TEST(GraphList, RemovingClosesTheGaps) {
    GraphList list = ListOf(4);
    Select(list, {2});
    const std::vector<GraphRow> removed = list.removeSelected();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].slot, 2);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.row(2).slot, 3);
    EXPECT_EQ(list.row(3).slot, 4);
    EXPECT_FALSE(list.anySelected());
}

TEST(GraphList, ClearSelectionDrawsEverySelectedRowUnselected) {
    GraphList list = ListOf(4);
    Select(list, {1, 4});
    EXPECT_EQ(list.clearSelection(),
              (std::vector<RowChange>{{1, RowState::Unselected}, {4, RowState::Unselected}}));
    EXPECT_FALSE(list.anySelected());
}

}  // namespace
}  // namespace quorvane
