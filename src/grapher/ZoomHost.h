#pragma once

#include <string>
#include <vector>

#include "grapher/ZoomBounds.h"

namespace quorvane {

// What the zoom needs of the grid's scale once it has been computed.
struct ZoomScaleView {
    float XPixelsPerUnit = 30.0f;
    float YPixelsPerUnit = 30.0f;
    std::string xFormat = "###.00";
    std::string yFormat = "###.00";
};

struct ZoomPixel {
    int x = 0;
    int y = 0;
    bool operator==(const ZoomPixel&) const = default;
};

// The Grapher screen as the zoom drives it. The screen implements it; the zoom decides when.
class ZoomHost {
public:
    virtual ~ZoomHost() = default;

    // Takes these bounds as the grid's scale, runs ComputeScale and DrawGrid (bound labels shown
    // again), and says what the zoom needs of the result.
    virtual ZoomScaleView applyScale(const ZoomBounds& bounds) = 0;
    // The recorded grid marks in pixels, in the order they were recorded.
    virtual std::vector<ZoomPixel> gridMarks() const = 0;
    // Re-plots every listed graph through the engine, the equation box's text kept meanwhile.
    virtual void redrawAllGraphs() = 0;
    // Redraws the recorded axes and marks and every listed graph from its segments, and the list
    // when asked; the zoom centre's marker only when ZoomModel::markerShown().
    virtual void redrawRecorded(bool withList) = 0;
    // The dark blue centre marker (pen width 1) and its erasing box in the grid's background.
    virtual void drawMarker(ZoomPixel at) = 0;
    virtual void eraseMarker(ZoomPixel at) = 0;
    // The first Zoom In or Zoom Out of a burst: hide the box's pointer and stop its blink, clear the
    // grid surface and hide the four bound labels.
    virtual void beginDelayedZoom() = 0;
    // (Re)starts the screen's timer with 1000 ms; its tick calls ZoomModel::timerFired while
    // ZoomModel::zoomPending(), and the timer then goes back to the 500 ms blink.
    virtual void restartZoomTimer() = 0;
    // The message line; "" clears it. Line breaks are "\n".
    virtual void showMessage(const std::string& text) = 0;
    virtual void hideMouseCoordinates() = 0;
    virtual void focusEquationBox() = 0;
    virtual void setBusy(bool busy) = 0;
    // The zoom buttons or the centre's coordinates changed: show ZoomModel::controls() and
    // ZoomModel::centreText().
    virtual void zoomControlsChanged() = 0;
};

}  // namespace quorvane
