/*
 * Drives one grapher screen. Load sets the scale, draws the grid and starts the engine.
 * GraphEquation checks an equation, graphs it into the lowest free slot and lists it. RepaintGrid
 * and ApplyNewBounds redraw the grid and every listed graph. All graph operations go through the
 * one request owned by session_: prepareRequest sets its pen and log range for a slot just before
 * each graph, and the segments the engine draws land in that slot's own log, which later repaints
 * replay.
 */
#include "grapher/GrapherModel.h"

#include "grapher/GrapherMessages.h"
#include "platform/BusyPointer.h"

namespace quorvane {

GrapherModel::GrapherModel(GrapherHost& host, Surfaces surfaces, MessageLine& message, Clipboard& clipboard,
                           ListGeometry geometry, bool twin, bool listShown)
    : host_(host),
      grid_(surfaces.grid),
      screen_(surfaces.screen),
      labels_(surfaces.labels),
      message_(message),
      clipboard_(clipboard),
      geometry_(geometry),
      twin_(twin),
      listShown_(listShown) {}

GrapherModel::~GrapherModel() = default;

BoundLabelWidths GrapherModel::Load(int gridNumber) {
    // Grid numbers outside 1..3 fall back to 1, so 0 or 4 load grid 1.
    gridNumber_ = gridNumber < 1 || gridNumber > 3 ? 1 : gridNumber;
    session_.setMode(GraphMode::Grapher);
    scale_ = StartingScale(gridNumber_);
    grid_.setBackColour(colours::White);
    grid_.setPenWidth(GridPenWidth);
    grid_.setPenColour(colours::Black);
    const BoundLabelWidths widths = DrawScale();
    StartEngine();
    return widths;
}

void GrapherModel::StartEngine() {
    session_.initialise();
}

void GrapherModel::ShowMessage(int code) {
    message_.setText(GrapherMessage(code, twin_, listShown_));
}

void GrapherModel::GraphIntoSlot(int slot) {
    GraphSlots::prepareRequest(request_, slot);
    // The log pointer is set for this call only and cleared afterwards, so no later engine
    // operation writes into the slot's vector.
    session_.setSegmentLog(&slots_.freshLog(slot));
    session_.graph(grid_, message_);
    session_.setSegmentLog(nullptr);
}

void GrapherModel::Graph(int slot, const std::string& equation) {
    GraphSlots::prepareRequest(request_, slot);
    // A rejected equation leaves the slot with an empty log and its log end at its base, 2800 for
    // slot 2.
    if (!session_.check(equation, message_).accepted()) {
        // Nothing of it is drawn; the slot keeps no segments.
        slots_.setLogEnd(slot, static_cast<std::int16_t>(GraphSlots::logBase(slot)));
        slots_.freshLog(slot);
        return;
    }
    GraphIntoSlot(slot);
    slots_.setLogEnd(slot, request_.LogEnd);
}

void GrapherModel::GraphEquation(const std::string& equation) {
    host_.focusBox();
    LeaveListSelection();
    message_.setText("");
    host_.clearBoxSelection();

    // The check runs before the full test, so a bad equation shows the check's message even when
    // the list is full.
    if (!session_.check(equation, message_).accepted()) return;
    if (list_.full()) {
        ShowMessage(12);
        return;
    }

    const bool general = request_.IsGeneral != 0;
    // The busy pointer is shown only when the checked request is marked general.
    if (general) host_.busyPointer().showBusy();
    const int slot = slots_.lowestFree();
    GraphIntoSlot(slot);
    if (general) host_.busyPointer().showIdle();

    lastMessage_ = MessageCodeForOutcome(request_.Outcome);
    ShowMessage(lastMessage_);
    // An outcome of 0 or more is listed. A negative one (false or true for all points) discards
    // whatever segments reached the slot's log, and the slot, never taken, stays free.
    if (request_.Outcome >= 0) {
        GraphRow row;
        row.slot = slot;
        row.plotText = request_.PlotText;
        row.equation = equation;
        const int r = list_.add(row);
        slots_.take(slot, request_.LogEnd);
        DrawRow(r, RowState::Plain);
    } else {
        slots_.freshLog(slot);
    }
    host_.setGraphEnabled(false);
    host_.showBoxPointer();
}

void GrapherModel::RepaintGrid() {
    // Grid stores first, then the overlay, then the graphs in list order, and last the row text
    // that runs onto the grid, so that text ends on top.
    RedrawGridStores(grid_, scale_);
    if (overlay_) overlay_(grid_);
    for (const GraphRow& row : list_.rows())
        slots_.drawSegments(grid_, row.slot, GraphSlots::colourOf(row.slot));
    PrintRowsOverGrid();
}

BoundLabelWidths GrapherModel::DrawScale() {
    ComputeScale(scale_, request_);
    DrawGrid(grid_, scale_, request_);
    return PrintBoundLabels(labels_, scale_);
}

BoundLabelWidths GrapherModel::ApplyNewBounds() {
    const BoundLabelWidths widths = DrawScale();
    if (overlay_) overlay_(grid_);
    RedrawAllGraphs();
    return widths;
}

void GrapherModel::RedrawAllGraphs() {
    for (int i = 1; i <= list_.count(); ++i) {
        GraphRow& row = list_.row(i);
        DrawRow(i, row.selected ? RowState::Selected : RowState::Plain);
        // Each graph is checked and drawn again, refilling its slot's log for the new bounds;
        // plotText keeps its old value when the request reports an error.
        Graph(row.slot, row.equation);
        if (request_.ErrorCode == 0) row.plotText = request_.PlotText;
    }
}

void GrapherModel::RestoreRows(const std::vector<std::pair<int, std::string>>& rows) {
    std::vector<GraphRow> restored;
    for (const auto& [slot, equation] : rows) {
        // Slots outside 1..10 and slots already taken are skipped, and at most ten rows are kept:
        // slots 3, 3, 5 give rows for 3 and 5. Each log end sits at its base until ApplyNewBounds
        // graphs the rows.
        if (slot < 1 || slot > GraphSlots::Count || slots_.used(slot)) continue;
        GraphRow row;
        row.slot = slot;
        row.equation = equation;
        slots_.take(slot, static_cast<std::int16_t>(GraphSlots::logBase(slot)));
        restored.push_back(row);
        if (static_cast<int>(restored.size()) == GraphList::MaxRows) break;
    }
    list_.assign(std::move(restored));
}

std::optional<CoordinatePair> GrapherModel::MouseOverGrid(int px, int py) {
    // After the read-out was hidden, lastPx_ is reset, so the first move reports even over the
    // pixel shown last.
    if (!coordsShown_) lastPx_ = -1000;
    coordsShown_ = true;
    // A move to the pixel shown last returns nothing, so the caller prints only on a change.
    if (px == lastPx_ && py == lastPy_) return std::nullopt;
    lastPx_ = px;
    lastPy_ = py;
    mouseX_ = MouseWorldX(scale_, request_, px, centre_);
    mouseY_ = MouseWorldY(scale_, request_, py, centre_);
    return CoordinatesOf(scale_, mouseX_, mouseY_);
}

}  // namespace quorvane
