#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "grapher/CoordinateText.h"
#include "grapher/ZoomBounds.h"
#include "grapher/ZoomHost.h"

namespace quorvane {

struct SavedGridRecord;

// Which zoom buttons the screen shows and enables, and whether the centre's label and coordinates
// are shown.
struct ZoomControls {
    bool zoomShown = true;  // "&Zoom"
    bool zoomInShown = false;
    bool zoomInEnabled = false;
    bool zoomOutShown = false;
    bool zoomOutEnabled = false;
    bool exitZoomShown = false;
    bool exitZoomEnabled = false;
    bool undoAllZoomsShown = false;
    bool undoAllZoomsEnabled = false;
    bool centreCoordinatesShown = false;  // lblZoom1 and picZoomCenterCoord
    bool operator==(const ZoomControls&) const = default;
};

// The zoom of one Grapher window: the centre and its marker, Zoom In and Zoom Out gathered into one
// redraw by the screen's timer, the bounds that each change of scale snaps to their texts, the state
// from before zooming, Exit Zoom, Undo All Zooms, Set Bounds and ApplyBounds. The bounds live here;
// the screen takes them as its scale whenever ZoomHost::applyScale is called.
class ZoomModel {
public:
    enum State : std::int16_t { NotZooming = 0, CentreAwaited = 1, Zooming = 2 };

    explicit ZoomModel(ZoomHost& host, bool twinLayout = false);

    // A new window: these bounds, zooming off, both directions allowed; the grid is drawn.
    void start(const ZoomBounds& bounds);
    // The same for a window that has already scaled and drawn its starting grid itself.
    void adopt(const ZoomBounds& bounds, const ZoomScaleView& view);

    // "&Zoom".
    void zoomClicked();
    // A mouse press on the grid at pixel `at`; mouseX, mouseY are the coordinates last shown for the
    // mouse (the centre without Shift).
    void gridPressed(ZoomPixel at, bool shift, float mouseX, float mouseY);
    // " Zoom &In" and " Zoom &Out": the targets move and the timer restarts; the grid is redrawn
    // once, when the timer fires after the last click. Ignored while the button is disabled.
    void zoomInClicked();
    void zoomOutClicked();
    // The screen's timer fired: ZoomRedraw when a zoom waits. False (nothing done) otherwise.
    bool timerFired();
    // " E&xit Zoom" and " &Undo All Zooms", both ignored while a redraw waits.
    void exitZoomClicked();
    void undoAllZoomsClicked();
    // Set Bounds' OK: the texts in entry form ("\" for pi) and their values, Lower X, Upper X,
    // Lower Y, Upper Y. A bound is in pi units exactly when its text has pi.
    void setBounds(const std::array<std::string, 4>& texts, const std::array<float, 4>& values);
    // Recomputes the scale, draws the grid, moves or ends the zoom, re-plots every graph.
    void applyBounds();

    // The zoom part of a saved grid: state words, bounds, texts, pi flags, centre, pre-zoom state.
    void saveTo(SavedGridRecord& record) const;
    // Takes the zoom part of a saved grid (texts without trailing blanks, label decimals recomputed);
    // the screen calls applyBounds() once its graphs are listed again.
    void loadFrom(const SavedGridRecord& record);

    const ZoomBounds& bounds() const { return bounds_; }
    const ZoomScaleView& scaleView() const { return view_; }
    State zoomState() const { return state_; }
    float centreX() const { return centreX_; }
    float centreY() const { return centreY_; }
    ZoomPixel centrePixel() const { return centrePixel_; }
    bool markerShown() const { return centreShown_; }
    float halfWidth() const { return halfWidth_; }
    float halfHeight() const { return halfHeight_; }
    std::array<float, 4> targets() const { return targets_; }
    bool zoomInAllowed() const { return zoomInAllowed_; }
    bool zoomOutAllowed() const { return zoomOutAllowed_; }
    bool zoomPending() const { return pendingClicks_ > 0; }
    int pendingClicks() const { return pendingClicks_; }
    bool zoomSaved() const { return zoomSaved_; }
    const ZoomBounds& preZoomBounds() const { return preZoom_; }
    float preZoomCentreX() const { return preZoomCentreX_; }
    float preZoomCentreY() const { return preZoomCentreY_; }

    ZoomControls controls() const;
    // The centre's coordinates as picZoomCenterCoord prints them (PrintCoordinates).
    CoordinatePair centreText() const;
    // The centre while its marker is shown, for the mouse read-out (exact at the centre's pixel).
    std::optional<CentreMark> centreMark() const;

private:
    void workOutAllowed();
    void snapCentreToFormats();
    ZoomPixel pixelOf(float x, float y) const;
    ZoomPixel nearestMark(ZoomPixel at) const;
    void zoomRedraw();
    void endZooming();
    void zoomClick(bool in);

    ZoomHost& host_;
    bool twin_;
    ZoomBounds bounds_;
    ZoomScaleView view_;
    State state_ = NotZooming;
    float centreX_ = 0.0f;
    float centreY_ = 0.0f;
    ZoomPixel centrePixel_{-1000, -1000};
    bool centreShown_ = false;
    float halfWidth_ = 0.0f;
    float halfHeight_ = 0.0f;
    std::array<float, 4> targets_{};
    bool zoomInAllowed_ = true;
    bool zoomOutAllowed_ = true;
    int pendingClicks_ = 0;
    bool zoomSaved_ = false;
    ZoomBounds preZoom_;
    float preZoomCentreX_ = 0.0f;
    float preZoomCentreY_ = 0.0f;
};

}  // namespace quorvane
