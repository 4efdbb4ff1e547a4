#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GraphRequest.h"
#include "engine/GraphSession.h"
#include "grapher/CoordinateText.h"
#include "grapher/GraphList.h"
#include "grapher/GraphSlots.h"
#include "grapher/GrapherHost.h"
#include "grapher/GridDrawing.h"
#include "grapher/GridScale.h"
#include "grapher/ListRowPainter.h"
#include "platform/Clipboard.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The grapher screen without its widgets: the scale and grid, the ten graph slots with their
// segment logs, the list of graphs beside the grid with its selection, the messages, and the mouse
// read-out. It owns the screen's engine and request, so several grapher screens never disturb each
// other.
class GrapherModel {
public:
    struct Surfaces {
        PlotSurface& grid;
        // The screen as the list rows see it: the list area and the grid at their screen places.
        PlotSurface& screen;
        BoundLabelSurfaces labels;
    };

    GrapherModel(GrapherHost& host, Surfaces surfaces, MessageLine& message, Clipboard& clipboard,
                 ListGeometry geometry, bool twin, bool listShown);
    ~GrapherModel();
    GrapherModel(const GrapherModel&) = delete;
    GrapherModel& operator=(const GrapherModel&) = delete;

    // Load: the grid's starting scale, the grid drawn, the engine initialised.
    BoundLabelWidths Load(int gridNumber);

    // Operation 0 of the engine (Load runs it; a window rebuilt from saved work runs it again).
    void StartEngine();

    // " Graph Equation" or Enter, with the box's text in entry form.
    void GraphEquation(const std::string& equation);

    // --- The list
    // A mouse press at y in the list area.
    void ListMouseDown(int yInList, bool ctrl, bool shift);
    // A move with a button held over the list area at y.
    void ListDragOver(int yInList);
    // A click on the screen or the grid, the list losing the focus, hiding the list.
    void LeaveListSelection();
    bool listSelecting() const { return listSelecting_; }
    // Cut and Copy put the selected equations on the clipboard; Cut and Delete erase their graphs.
    void ListCut();
    void ListCopy();
    void EraseSelected();
    void HideList();
    void ShowList();
    bool listShown() const { return listShown_; }
    // Draws every row again in its state (the list's paint).
    void RedrawRows();

    // --- The grid
    // Draws the grid's stores, the overlay (the zoom centre), every listed graph from its segments
    // and the rows' text over the grid again.
    void RepaintGrid();
    // The scale from the bounds, the grid and its labels drawn afresh (no graphs).
    BoundLabelWidths DrawScale();
    // After a change of bounds: DrawScale, the overlay, then every listed graph checked and graphed
    // again into its slot.
    BoundLabelWidths ApplyNewBounds();
    void RedrawAllGraphs();

    // --- Mouse read-out
    // The coordinates to print for the mouse at a grid pixel, or nothing when the pixel is the one
    // shown last.
    std::optional<CoordinatePair> MouseOverGrid(int px, int py);
    void HideCoordinates() { coordsShown_ = false; }
    bool coordinatesShown() const { return coordsShown_; }
    float mouseX() const { return mouseX_; }
    float mouseY() const { return mouseY_; }

    // --- State for the screen, zoom, Set Bounds and the saved grid file
    GraphRequest& request() { return session_.request(); }
    GraphEngine& engine() { return session_.engine(); }
    GridScale& scale() { return scale_; }
    GraphList& list() { return list_; }
    GraphSlots& graphSlots() { return slots_; }
    int gridNumber() const { return gridNumber_; }
    int lastMessage() const { return lastMessage_; }
    void setLastMessage(int code) { lastMessage_ = code; }
    bool twin() const { return twin_; }
    const ListGeometry& geometry() const { return geometry_; }
    // The zoom centre while its marker is shown.
    void setCentre(std::optional<CentreMark> centre) { centre_ = centre; }
    const std::optional<CentreMark>& centre() const { return centre_; }
    // Drawn on the grid after its stores whenever the grid is repainted (the zoom centre marker).
    void setGridOverlay(std::function<void(PlotSurface&)> overlay) { overlay_ = std::move(overlay); }
    // Lists graphs again from saved equations (slots and equations in list order); call
    // ApplyNewBounds afterwards to graph them.
    void RestoreRows(const std::vector<std::pair<int, std::string>>& rows);

    void ShowMessage(int code);

private:
    void DrawRow(int row, RowState state);
    // Prints a row in its state over what is there (no wipe).
    void PrintRow(int row);
    void ApplyChanges(const std::vector<RowChange>& changes);
    void PrintRowsOverGrid();
    bool AnyRowRunsOn() const;
    void Graph(int slot, const std::string& equation);
    // Operation 6 into the slot: its colour, its part of the request's log and its own log.
    void GraphIntoSlot(int slot);

    GrapherHost& host_;
    PlotSurface& grid_;
    PlotSurface& screen_;
    BoundLabelSurfaces labels_;
    MessageLine& message_;
    Clipboard& clipboard_;
    ListGeometry geometry_;
    bool twin_;
    bool listShown_;

    GraphSession session_{GraphMode::Grapher};
    GraphRequest& request_ = session_.request();
    GridScale scale_;
    GraphSlots slots_;
    GraphList list_;
    int gridNumber_ = 1;
    bool listSelecting_ = false;
    int lastMessage_ = 0;
    std::optional<CentreMark> centre_;
    std::function<void(PlotSurface&)> overlay_;

    bool coordsShown_ = false;
    int lastPx_ = -1000;
    int lastPy_ = -1000;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
};

}  // namespace quorvane
