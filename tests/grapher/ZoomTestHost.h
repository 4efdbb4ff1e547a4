#pragma once

#include <string>
#include <vector>

#include "grapher/ZoomHost.h"
#include "grapher/ZoomModel.h"

namespace quorvane::testing {

// A Grapher screen for the zoom: it scales a grid 1 sized surface (600 x 480 pixels) from the bounds
// it is given, with formats the test chooses, and writes down everything the zoom asks of it.
class ZoomTestHost : public ZoomHost {
public:
    std::string xFormat = "###.00";
    std::string yFormat = "###.00";
    std::vector<ZoomPixel> marks;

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
        ZoomScaleView view;
        view.XPixelsPerUnit = 600.0f / (bounds.XMax() - bounds.XMin());
        view.YPixelsPerUnit = 480.0f / (bounds.YMax() - bounds.YMin());
        view.xFormat = xFormat;
        view.yFormat = yFormat;
        return view;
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

}  // namespace quorvane::testing
