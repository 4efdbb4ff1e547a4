#pragma once

#include <string>
#include <vector>

#include "grapher/GridScale.h"
#include "grapher/ZoomGridLink.h"
#include "grapher/ZoomHost.h"
#include "grapher/ZoomModel.h"

namespace quorvane::testing {

// A Grapher screen for the zoom: it takes the bounds it is given into a grid's scale and computes
// it as the screen does (no drawing), and writes down everything the zoom asks of it.
class ZoomTestHost : public ZoomHost {
public:
    explicit ZoomTestHost(int grid = 1) : scale(StartingScale(grid)) {}

    GridScale scale;
    GraphRequest request;
    std::vector<ZoomPixel> marks;  // DrawGrid is not run here: the test says where the marks are

    std::vector<ZoomBounds> scales;  // every applyScale, in order
    int graphReplots = 0;
    int recordedRedraws = 0;
    int delayedStarts = 0;
    int timerRestarts = 0;
    int controlChanges = 0;
    std::vector<ZoomPixel> markersDrawn;
    std::vector<ZoomPixel> markersErased;
    std::vector<std::string> messages;
    std::string messageLine;
    int busyNow = 0;

    ZoomScaleView applyScale(const ZoomBounds& bounds) override {
        scales.push_back(bounds);
        CopyZoomBoundsToScale(bounds, scale);
        ComputeScale(scale, request);
        return ZoomViewOf(scale, request);
    }
    std::vector<ZoomPixel> gridMarks() const override { return marks; }
    void redrawAllGraphs() override { ++graphReplots; }
    void redrawRecorded(bool) override { ++recordedRedraws; }
    void drawMarker(ZoomPixel at) override { markersDrawn.push_back(at); }
    void eraseMarker(ZoomPixel at) override { markersErased.push_back(at); }
    void beginDelayedZoom() override { ++delayedStarts; }
    void restartZoomTimer() override { ++timerRestarts; }
    void showMessage(const std::string& text) override {
        messages.push_back(text);
        messageLine = text;
    }
    void hideMouseCoordinates() override {}
    void focusEquationBox() override {}
    void setBusy(bool busy) override { busyNow += busy ? 1 : -1; }
    void zoomControlsChanged() override { ++controlChanges; }
};

// Picks the centre under the mouse at world (x, y) as the screen's coordinate display would show it.
inline void ChooseCentre(ZoomModel& zoom, float x, float y) {
    const ZoomBounds& b = zoom.bounds();
    const ZoomScaleView& v = zoom.scaleView();
    const ZoomPixel at{static_cast<int>((x - b.XMin()) * v.XPixelsPerUnit),
                       static_cast<int>((b.YMax() - y) * v.YPixelsPerUnit)};
    zoom.gridPressed(at, false, x, y);
}

// A coordinate pair as one line, pi as "π".
inline std::string Shown(const CoordinatePair& p) {
    return "x = " + p.xText + (p.xPi ? "\u03c0" : "") + "   y = " + p.yText + (p.yPi ? "\u03c0" : "");
}

}  // namespace quorvane::testing
