/*
 * Keeps the graph rows in order, each with a selected flag, numbered from 1 by the callers and the
 * methods here. The selection operations return RowChange entries naming each row whose state they
 * set, so the caller can redraw just those rows. removeSelected takes the selected rows out and
 * renumbers the rest.
 */
#include "grapher/GraphList.h"

namespace quorvane {

int GraphList::add(GraphRow row) {
    rows_.push_back(std::move(row));
    // Returns the new row's number, which is the count after adding.
    return count();
}

bool GraphList::anySelected() const {
    for (const GraphRow& r : rows_)
        if (r.selected) return true;
    return false;
}

std::vector<int> GraphList::selectedRows() const {
    std::vector<int> out;
    // Row numbers in ascending order, from 1.
    for (int i = 1; i <= count(); ++i)
        if (row(i).selected) out.push_back(i);
    return out;
}

void GraphList::select(int r, bool on, std::vector<RowChange>& changes) {
    // A change is recorded only when the flag actually flips.
    if (row(r).selected == on) return;
    row(r).selected = on;
    changes.emplace_back(r, on ? RowState::Selected : RowState::Unselected);
}

std::vector<RowChange> GraphList::click(int r, bool ctrl, bool shift) {
    std::vector<RowChange> changes;
    // Numbers outside 1..count give no changes.
    if (r < 1 || r > count()) return changes;
    // Rows 1..5 with 2 selected: Shift-clicking 4 selects 2..4. With only 5 selected,
    // Shift-clicking 3 gives 3..5. With nothing selected, the run is just r.
    if (!ctrl && shift) {
        // The run from the first selected row to r, or from r to the first selected row after it.
        int first = 0;
        for (int i = 1; i < r && first == 0; ++i)
            if (row(i).selected) first = i;
        int from = r, to = r;
        if (first != 0) {
            from = first;
        } else {
            for (int i = r + 1; i <= count(); ++i) {
                if (row(i).selected) {
                    to = i;
                    break;
                }
            }
        }
        for (int i = 1; i <= count(); ++i)
            if (i < from || i > to) select(i, false, changes);
        for (int i = from; i <= to; ++i)
            if (i != r) select(i, true, changes);
    } else if (!ctrl) {
        for (int i = 1; i <= count(); ++i)
            if (i != r) select(i, false, changes);
    }
    // Row r is always reported as Selected, even if it already was; a Ctrl-click never unselects
    // it.
    row(r).selected = true;
    changes.emplace_back(r, RowState::Selected);
    return changes;
}

std::vector<RowChange> GraphList::dragOver(int r) {
    std::vector<RowChange> changes;
    // Dragging only adds rows; a row already selected gives no change.
    if (r < 1 || r > count() || row(r).selected) return changes;
    select(r, true, changes);
    return changes;
}

std::vector<RowChange> GraphList::clearSelection() {
    std::vector<RowChange> changes;
    for (int i = 1; i <= count(); ++i)
        select(i, false, changes);
    return changes;
}

std::string GraphList::selectedEquations() const {
    // Comma-joined in row order; empty when nothing is selected.
    std::string out;
    bool first = true;
    for (const GraphRow& r : rows_) {
        if (!r.selected) continue;
        if (!first) out += ",";
        out += r.equation;
        first = false;
    }
    return out;
}

std::vector<GraphRow> GraphList::removeSelected() {
    // Order is kept on both sides, and the kept rows' numbers close up.
    std::vector<GraphRow> removed, kept;
    for (GraphRow& r : rows_)
        (r.selected ? removed : kept).push_back(std::move(r));
    rows_ = std::move(kept);
    return removed;
}

}  // namespace quorvane
