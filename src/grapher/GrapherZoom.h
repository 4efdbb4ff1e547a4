#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "grapher/SetBoundsDialog.h"
#include "grapher/ZoomHost.h"
#include "grapher/ZoomModel.h"

namespace quorvane {

class EGRectGraph;
struct SavedGridRecord;

// The zoom of one Grapher window on its screen: "&Zoom" and the centre chosen on the grid with its
// marker, Zoom In and Zoom Out gathered by the box's timer into one redraw, Exit Zoom, Undo All
// Zooms and Set Bounds. It lives as a child of the screen and goes with it.
class GrapherZoom : public QObject, private ZoomHost {
    Q_OBJECT

public:
    // What Set Bounds shows: the dialog, over the Grapher window, modal. Returns what OK handed back.
    using BoundsAsker =
        std::function<std::optional<SetBoundsResult>(const std::array<std::string, 4>& texts)>;

    // Takes over the screen's zoom buttons, grid presses, grid overlay and the ticks of its box's
    // timer, and starts from the grid the screen has drawn.
    GrapherZoom(EGRectGraph& screen, int twipsPerPixel);

    ZoomModel& zoom() { return zoom_; }
    const ZoomModel& zoom() const { return zoom_; }

    // One tick of the box's timer: the delayed zoom when one waits, else the pointer's blink.
    void timerTick();
    // A zoom still waiting for the timer is drawn now (before saving, before Set Bounds).
    void finishWaitingZoom();
    // " &Set Bounds".
    void setBoundsClicked();
    // The zoom part of saved work; applyBounds() follows once the rows are listed again.
    void loadFrom(const SavedGridRecord& record);
    void applyBounds();

    // Tests answer the Set Bounds dialog here; the program shows frmSetBounds.
    void setBoundsAsker(BoundsAsker asker) { asker_ = std::move(asker); }

private:
    // ZoomHost
    ZoomScaleView applyScale(const ZoomBounds& bounds) override;
    std::vector<ZoomPixel> gridMarks() const override;
    void redrawAllGraphs() override;
    void redrawRecorded(bool withList) override;
    void drawMarker(ZoomPixel at) override;
    void eraseMarker(ZoomPixel at) override;
    void beginDelayedZoom() override;
    void restartZoomTimer() override;
    void showMessage(const std::string& text) override;
    void hideMouseCoordinates() override;
    void focusEquationBox() override;
    void setBusy(bool busy) override;
    void zoomControlsChanged() override;

    void gridPressed(QPoint pixel, Qt::KeyboardModifiers modifiers);
    std::optional<SetBoundsResult> askWithDialog(const std::array<std::string, 4>& texts);

    EGRectGraph& screen_;
    int twipsPerPixel_;
    ZoomModel zoom_;
    BoundsAsker asker_;
};

}  // namespace quorvane
