#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvane {

// How a list row is drawn: plain, selected (on a black box), unselected again, or erased.
enum class RowState { Plain = 0, Selected = 1, Unselected = 2, Erase = 3 };

// One listed graph, in list order.
struct GraphRow {
    int slot = 0;
    std::string plotText;  // what the engine plotted
    std::string equation;  // the equation in entry form
    int rightX = 0;        // where the row's text ends, in screen coordinates
    bool selected = false;
};

// A row whose drawing changes, and the state to draw it in.
using RowChange = std::pair<int, RowState>;

// The rows listed beside the grid (1..count, at most ten) and their selection. The selection rules
// are those of the list: a click selects one row, Ctrl adds one, Shift takes a run, a drag adds
// every row it crosses. Each rule returns the rows to draw again.
class GraphList {
public:
    static constexpr int MaxRows = 10;

    int count() const { return static_cast<int>(rows_.size()); }
    bool full() const { return count() >= MaxRows; }
    // Row i (1-based).
    GraphRow& row(int i) { return rows_[static_cast<std::size_t>(i - 1)]; }
    const GraphRow& row(int i) const { return rows_[static_cast<std::size_t>(i - 1)]; }
    const std::vector<GraphRow>& rows() const { return rows_; }

    // Appends a row; returns its number.
    int add(GraphRow row);
    // Replaces every row (saved work).
    void assign(std::vector<GraphRow> rows) { rows_ = std::move(rows); }

    bool anySelected() const;
    std::vector<int> selectedRows() const;

    // A mouse press on row r (r <= count). The rows to draw: those leaving the selection as
    // Unselected, those entering it as Selected, and r itself as Selected at the end.
    std::vector<RowChange> click(int r, bool ctrl, bool shift);
    // A drag over row r: r joins the selection unless it already belongs to it.
    std::vector<RowChange> dragOver(int r);
    // Unselects every row; returns them as Unselected.
    std::vector<RowChange> clearSelection();

    // The selected rows' equations in list order, joined by ",".
    std::string selectedEquations() const;

    // Removes the selected rows, closing the gaps; returns the removed rows.
    std::vector<GraphRow> removeSelected();

private:
    void select(int r, bool on, std::vector<RowChange>& changes);

    std::vector<GraphRow> rows_;
};

}  // namespace quorvane
