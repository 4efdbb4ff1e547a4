// The list beside the grid: drawing rows, selecting them and erasing their graphs.
#include "grapher/GrapherModel.h"
#include "platform/BusyPointer.h"

namespace quorvane {

// The painter returns the row's new right edge, which is stored. While the list is hidden only
// Erase reaches the screen. ranOn is read from the old right edge before drawing, so it tells
// whether the old text lay over the grid.
void GrapherModel::DrawRow(int r, RowState state) {
    if (!listShown_ && state != RowState::Erase) return;
    GraphRow& row = list_.row(r);
    const bool ranOn = RunsOnOverGrid(geometry_, row.rightX);
    row.rightX =
        DrawListRow(screen_, geometry_, r, row.equation, GraphSlots::colourOf(row.slot), state, row.rightX);
    // Plain and Selected draw over what is there; only Unselected and Erase wipe, and need the
    // repairs below.
    if (state != RowState::Unselected && state != RowState::Erase) return;
    // The wipe reached the foot of the row above: it is printed again.
    if (r > 1 && listShown_) PrintRow(r - 1);
    // Wiping the black box off the grid also wiped what lay under it; the grid is drawn again there.
    if (state == RowState::Unselected && ranOn) RepaintGrid();
}

// Prints without DrawRow's wipe and repair, so DrawRow and RepaintGrid can call it without calling
// back into each other.
void GrapherModel::PrintRow(int r) {
    GraphRow& row = list_.row(r);
    row.rightX = DrawListRow(screen_, geometry_, r, row.equation, GraphSlots::colourOf(row.slot),
                             row.selected ? RowState::Selected : RowState::Plain, row.rightX);
}

void GrapherModel::RedrawRows() {
    for (int i = 1; i <= list_.count(); ++i)
        DrawRow(i, list_.row(i).selected ? RowState::Selected : RowState::Plain);
}

void GrapherModel::PrintRowsOverGrid() {
    if (!listShown_) return;
    for (int i = 1; i <= list_.count(); ++i)
        if (RunsOnOverGrid(geometry_, list_.row(i).rightX)) PrintRow(i);
}

bool GrapherModel::AnyRowRunsOn() const {
    for (const GraphRow& row : list_.rows())
        if (RunsOnOverGrid(geometry_, row.rightX)) return true;
    return false;
}

void GrapherModel::ApplyChanges(const std::vector<RowChange>& changes) {
    for (const auto& [r, state] : changes)
        DrawRow(r, state);
}

void GrapherModel::ListMouseDown(int yInList, bool ctrl, bool shift) {
    if (!listShown_) return;
    host_.clearBoxSelection();
    // A press above the list, or below its last row, clears the selection instead of selecting.
    const int r = ListGeometry::rowAt(yInList);
    if (yInList < 0 || r > list_.count()) {
        LeaveListSelection();
        return;
    }
    ApplyChanges(list_.click(r, ctrl, shift));
    // Marks that a list selection hid the box pointer, so LeaveListSelection knows to show it
    // again.
    listSelecting_ = true;
    host_.hideBoxPointer();
}

void GrapherModel::ListDragOver(int yInList) {
    if (!listShown_ || yInList < 0) return;
    const int r = ListGeometry::rowAt(yInList);
    if (r > list_.count()) return;
    const std::vector<RowChange> changes = list_.dragOver(r);
    // A row that is already selected yields no changes, and nothing else happens.
    if (changes.empty()) return;
    ApplyChanges(changes);
    listSelecting_ = true;
    host_.hideBoxPointer();
}

void GrapherModel::LeaveListSelection() {
    ApplyChanges(list_.clearSelection());
    // The pointer is shown again only when a list selection hid it, so repeated calls do not show
    // it twice.
    if (listSelecting_) {
        listSelecting_ = false;
        host_.showBoxPointer();
    }
}

void GrapherModel::ListCopy() {
    if (list_.anySelected()) clipboard_.setText(list_.selectedEquations());
}

void GrapherModel::ListCut() {
    ListCopy();
    EraseSelected();
}

void GrapherModel::EraseSelected() {
    if (!list_.anySelected()) return;
    host_.busyPointer().showBusy();
    for (int r : list_.selectedRows()) {
        // Each selected graph is wiped by drawing its segments in the background colour; its slot
        // is then freed for lowestFree to reuse.
        const int slot = list_.row(r).slot;
        slots_.drawSegments(grid_, slot, grid_.backColour());
        slots_.free(slot);
    }
    // Every row is wiped; the kept rows close the gaps and are printed plain in their new places.
    for (int i = 1; i <= list_.count(); ++i) {
        const GraphRow& row = list_.row(i);
        // Rows are wiped at their old places before removal, because removal renumbers them: with
        // rows 1 to 4 and row 2 removed, old row 3 becomes row 2.
        DrawListRow(screen_, geometry_, i, row.equation, GraphSlots::colourOf(row.slot), RowState::Erase,
                    row.rightX);
    }
    list_.removeSelected();
    for (int i = 1; i <= list_.count(); ++i)
        DrawRow(i, RowState::Plain);

    // Redraws the graphs that remain, which the erased ones may have crossed.
    RepaintGrid();
    host_.busyPointer().showIdle();
    listSelecting_ = false;
    host_.focusBox();
    host_.showBoxPointer();
    message_.setText("");
    // Graph Equation is enabled again only if the box still holds text.
    host_.setGraphEnabled(!host_.boxText().empty());
}

void GrapherModel::HideList() {
    LeaveListSelection();
    // Read before the Erase draws change the rows' right edges, since those edges tell whether
    // text lay over the grid.
    const bool ranOn = AnyRowRunsOn();
    listShown_ = false;
    for (int i = 1; i <= list_.count(); ++i)
        DrawRow(i, RowState::Erase);
    if (ranOn) RepaintGrid();
}

void GrapherModel::ShowList() {
    listShown_ = true;
    RedrawRows();
}

}  // namespace quorvane
