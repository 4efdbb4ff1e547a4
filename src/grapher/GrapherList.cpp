// The list beside the grid: drawing rows, selecting them and erasing their graphs.
#include "grapher/GrapherModel.h"

namespace quorvane {

void GrapherModel::DrawRow(int r, RowState state) {
    if (!listShown_ && state != RowState::Erase) return;
    GraphRow& row = list_.row(r);
    const bool ranOn = RunsOnOverGrid(geometry_, row.rightX);
    row.rightX =
        DrawListRow(screen_, geometry_, r, row.equation, GraphSlots::colourOf(row.slot), state, row.rightX);
    // Wiping the black box off the grid also wiped what lay under it; the grid is drawn again there.
    if (state == RowState::Unselected && ranOn) RepaintGrid();
}

void GrapherModel::RedrawRows() {
    for (int i = 1; i <= list_.count(); ++i)
        DrawRow(i, list_.row(i).selected ? RowState::Selected : RowState::Plain);
}

void GrapherModel::PrintRowsOverGrid() {
    if (!listShown_) return;
    for (int i = 1; i <= list_.count(); ++i) {
        GraphRow& row = list_.row(i);
        if (!RunsOnOverGrid(geometry_, row.rightX)) continue;
        row.rightX = DrawListRow(screen_, geometry_, i, row.equation, GraphSlots::colourOf(row.slot),
                                 row.selected ? RowState::Selected : RowState::Plain, row.rightX);
    }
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
    const int r = ListGeometry::rowAt(yInList);
    if (yInList < 0 || r > list_.count()) {
        LeaveListSelection();
        return;
    }
    ApplyChanges(list_.click(r, ctrl, shift));
    listSelecting_ = true;
    host_.hideBoxPointer();
}

void GrapherModel::ListDragOver(int yInList) {
    if (!listShown_ || yInList < 0) return;
    const int r = ListGeometry::rowAt(yInList);
    if (r > list_.count()) return;
    const std::vector<RowChange> changes = list_.dragOver(r);
    if (changes.empty()) return;
    ApplyChanges(changes);
    listSelecting_ = true;
    host_.hideBoxPointer();
}

void GrapherModel::LeaveListSelection() {
    ApplyChanges(list_.clearSelection());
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
    host_.showBusy();
    const std::vector<int> selected = list_.selectedRows();
    for (int r : selected) {
        DrawRow(r, RowState::Erase);
        const int slot = list_.row(r).slot;
        slots_.free(slot);
        slots_.drawSegments(grid_, request_, slot, grid_.backColour());
    }
    // Close the gaps: every kept row below a removed one moves up.
    int next = 1;
    std::vector<int> moved;
    for (int i = 1; i <= list_.count(); ++i) {
        if (list_.row(i).selected) continue;
        if (i != next) {
            DrawRow(i, RowState::Erase);
            moved.push_back(next);
        }
        ++next;
    }
    list_.removeSelected();
    for (int r : moved)
        DrawRow(r, RowState::Plain);

    RepaintGrid();
    host_.showIdle();
    listSelecting_ = false;
    host_.focusBox();
    host_.showBoxPointer();
    message_.setText("");
    host_.setGraphEnabled(!host_.boxText().empty());
}

void GrapherModel::HideList() {
    LeaveListSelection();
    const bool ranOn = AnyRowRunsOn();
    for (int i = 1; i <= list_.count(); ++i)
        DrawRow(i, RowState::Erase);
    listShown_ = false;
    if (ranOn) RepaintGrid();
}

void GrapherModel::ShowList() {
    listShown_ = true;
    RedrawRows();
}

}  // namespace quorvane
