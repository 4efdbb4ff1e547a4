#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "grapher/EGRectGraphLayout.h"
#include "grapher/GrapherHost.h"
#include "grapher/GrapherModel.h"
#include "grapher/SpanningSurface.h"
#include "platform/EditMenuStates.h"
#include "platform/qt/LabelMessageLine.h"
#include "ui/GraphingScreenParts.h"

namespace quorvane {

class Clipboard;
class EquationBoxWidget;
class PlotSurfaceWidget;

// The Vivadada Derared screen: an equation box, " Graph Equation", the grid with up to ten graphs
// in their colours, the list of their equations beside it, and the mouse read-out. Each window owns
// its engine, request and box, so several can be open at once. The small-display twin is the same
// screen laid out for a smaller display (the message a tall box at the left, a few messages broken
// into lines).
//
// The zoom and Set Bounds (GrapherZoom) and the saved grid file (GrapherSavedGrid) plug in through
// the state accessors, drawScale(), redrawAllGraphs(), repaintGrid(), the grid press, overlay and
// save hooks and the zoom buttons, which are placed but hidden until the zoom shows them.
class EGRectGraph : public QWidget, private GrapherHost {
    Q_OBJECT

public:
    struct Options {
        int gridNumber = 1;     // 1..3
        bool twin = false;      // the small-display layout
        bool listShown = true;  // equations are shown beside the grid at start
    };

    EGRectGraph(Clipboard& clipboard, BusyPointer& busy, Options options, QWidget* parent = nullptr);
    ~EGRectGraph() override;

    QSize sizeHint() const override;

    // --- What the main window's Edit, Save and Show/Hide items do here
    EditMenuStates editStates();
    void undoEdit();
    // 0 Cut, 1 Copy, 2 Paste, 3 Delete.
    void editItem(int index);
    void save();
    void showEquations(bool shown);
    // The window became the active one: the list follows the Show/Hide choice made meanwhile.
    void activated(bool equationsShown);

    // --- Seams for zoom, Set Bounds and the saved grid file
    GrapherModel& model() { return *model_; }
    GridScale& scale() { return model_->scale(); }
    GraphRequest& request() { return model_->request(); }
    // After the scale's bounds, texts or pi flags changed: the scale, the grid and its labels (the
    // graphs are re-plotted by redrawAllGraphs). The zoom owns the bounds and calls it.
    void drawScale();
    void redrawAllGraphs();
    // The grid's stores, the overlay and every listed graph from its segments.
    void repaintGrid();
    // A mouse press on the grid, after the screen has left list selection (the zoom centre).
    void setGridPressHandler(std::function<void(QPoint pixel, Qt::KeyboardModifiers)> handler) {
        gridPressHandler_ = std::move(handler);
    }
    // File > "&Save..." while this window is active.
    void setSaveHandler(std::function<void()> handler) { saveHandler_ = std::move(handler); }
    // Puts text in the equation box, the pointer at its end.
    void setBoxText(const std::string& text);
    // Saved work: the box starts afresh with this text (what one line of the box holds), the pointer
    // at its end; it is the first undo snapshot.
    void restoreBoxText(const std::string& text);
    std::string boxText() const override;
    // The hourglass of the window's long steps (a general graph, a repaint, a redraw after a zoom).
    BusyPointer& busyPointer() override { return busy_; }
    void hideMouseCoordinates();
    // The mouse read-out for this grid pixel, worked out afresh (a press where the mouse has not moved).
    void showMouseCoordinatesAt(QPoint pixel);
    // The four bound labels go while the grid waits for a delayed zoom; drawing the scale shows them.
    void hideBoundLabels();
    void showMessage(const std::string& text);
    std::string messageText() const;

    EquationBoxWidget& equationBox() { return *box_; }
    PlotSurfaceWidget& gridWidget() { return *grid_; }
    PlotSurfaceWidget& listWidget() { return *list_; }
    PlotSurfaceWidget& mouseCoordinates() { return *picMouseCoord_; }
    PlotSurfaceWidget& zoomCentreCoordinates() { return *picZoomCenterCoord_; }
    QLabel& mouseLabel() { return *lblMouse1_; }
    QLabel& zoomCentreLabel() { return *lblZoom1_; }
    QLabel& messageLabel() { return *lblMessage_; }
    QPushButton& graphButton() { return *btnOK_; }
    // "btnZoom", "btnZoomIn", "btnZoomOut", "btnExitZoom", "btnUndoAllZooms", "btnSetBounds".
    QPushButton* zoomButton(const QString& name) const;
    PlotSurfaceWidget& boundLabel(int bound);  // BoundXMin .. BoundYMax
    const EGRectGraphLayout& layoutOfScreen() const { return layout_; }
    bool twin() const { return options_.twin; }

    void focusEquationBox() { focusBox(); }

    // The " Graph Equation" step, as the button and Enter do it.
    void graphEquation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // GrapherHost
    void clearBoxSelection() override;
    void hideBoxPointer() override;
    void showBoxPointer() override;
    void focusBox() override;
    void setGraphEnabled(bool enabled) override;

    void buildControls(Clipboard& clipboard);
    void placeBoundLabels(const BoundLabelWidths& widths);
    void updateGraphButton();
    bool screenKey(QObject* watched, QEvent* event);
    bool isOnScreen(QObject* watched) const;
    void gridMouseMoved(QPoint p, Qt::MouseButtons buttons);
    void dragOverList(QPoint inScreen);

    BusyPointer& busy_;
    Options options_;
    EGRectGraphLayout layout_;
    QLabel* lblEquation_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    EquationBoxWidget* box_ = nullptr;
    PlotSurfaceWidget* grid_ = nullptr;
    PlotSurfaceWidget* list_ = nullptr;
    PlotSurfaceWidget* bounds_[5] = {};
    QLabel* lblMouse1_ = nullptr;
    PlotSurfaceWidget* picMouseCoord_ = nullptr;
    QLabel* lblZoom1_ = nullptr;
    PlotSurfaceWidget* picZoomCenterCoord_ = nullptr;
    std::unique_ptr<GraphingScreenParts> parts_;
    MessageLine* message_ = nullptr;
    std::unique_ptr<SpanningSurface> screen_;
    std::unique_ptr<GrapherModel> model_;
    std::function<void(QPoint, Qt::KeyboardModifiers)> gridPressHandler_;
    std::function<void()> saveHandler_;
};

}  // namespace quorvane
