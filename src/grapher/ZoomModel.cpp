/*
 * Runs the Grapher's zoom as a small state machine, with states including NotZooming,
 * CentreAwaited and Zooming, and drives the screen only through ZoomHost. Zoom asks for a centre,
 * and a grid press sets it. Each Zoom In or Zoom Out halves or doubles the half spans and restarts
 * the host's timer, and only timerFired redraws, so a quick burst of clicks costs one redraw. The
 * bounds before the first redraw are kept for Undo All Zooms. saveTo and loadFrom copy the state,
 * bounds and centres to and from a saved grid record.
 */
#include "grapher/ZoomModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "grapher/BoundsText.h"
#include "grapher/SavedGridRecord.h"
#include "grapher/ZoomLimits.h"
#include "grapher/ZoomMessages.h"

namespace quorvane {

namespace {

// Nine digits tell any two different single-precision numbers apart.
constexpr int kMostBoundDigits = 9;

// Nearest whole pixel, halves to even, held within the 16-bit pixel range.
int toPixel(float value) {
    // An infinite value goes to the matching end of the range, and NaN goes to -32768. Halves
    // round to even, so 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(value)) return value > 0 ? 32767 : -32768;
    const double v = std::nearbyint(static_cast<double>(value));
    return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

SavedGridScale scaleOf(const ZoomBounds& b, float centreX, float centreY) {
    SavedGridScale s;
    s.piFlags = b.piFlags;
    s.XMin = b.values[0];
    s.XMax = b.values[1];
    s.YMin = b.values[2];
    s.YMax = b.values[3];
    s.centreX = centreX;
    s.centreY = centreY;
    s.XMinText = b.texts[0];
    s.XMaxText = b.texts[1];
    s.YMinText = b.texts[2];
    s.YMaxText = b.texts[3];
    return s;
}

ZoomBounds boundsOf(const SavedGridScale& s) {
    ZoomBounds b;
    b.piFlags = s.piFlags;
    b.values = {s.XMin, s.XMax, s.YMin, s.YMax};
    // Texts read from a record lose trailing blanks, and the label decimals are recomputed from
    // those texts rather than read.
    b.texts = {WithoutTrailingBlanks(s.XMinText), WithoutTrailingBlanks(s.XMaxText),
               WithoutTrailingBlanks(s.YMinText), WithoutTrailingBlanks(s.YMaxText)};
    b.recomputeLabelDecimals();
    return b;
}

}  // namespace

ZoomModel::ZoomModel(ZoomHost& host, bool twinLayout) : host_(host), twin_(twinLayout) {
    // preZoom_ holds zero values and empty texts until a first zoom redraw saves real bounds into
    // it.
    preZoom_.values = {};
    preZoom_.texts = {};
    preZoom_.recomputeLabelDecimals();
}

void ZoomModel::start(const ZoomBounds& bounds) {
    // The host applies the bounds first so adopt receives the computed view; adopt then resets
    // every zoom flag, so start leaves zooming off.
    adopt(bounds, host_.applyScale(bounds));
    host_.zoomControlsChanged();
}

void ZoomModel::adopt(const ZoomBounds& bounds, const ZoomScaleView& view) {
    bounds_ = bounds;
    state_ = NotZooming;
    centreShown_ = false;
    // The centre pixel is set off the grid at (-1000, -1000) until a centre is chosen.
    centrePixel_ = {-1000, -1000};
    zoomInAllowed_ = true;
    zoomOutAllowed_ = true;
    pendingClicks_ = 0;
    zoomSaved_ = false;
    view_ = view;
}

void ZoomModel::zoomClicked() {
    host_.hideMouseCoordinates();
    // Only before zooming does the click ask for a centre; while zooming it just moves focus.
    if (state_ < Zooming) {
        host_.showMessage(ZoomCentreMessage(twin_));
        state_ = CentreAwaited;
    }
    host_.focusEquationBox();
}

void ZoomModel::gridPressed(ZoomPixel at, bool shift, float mouseX, float mouseY) {
    // While a zoom waits the grid is blank and its scale about to change: a centre chosen now would
    // belong to neither grid.
    if (zoomPending()) return;
    const State before = state_;
    // Moving an existing centre: under the busy state, the old marker is erased and the recorded
    // picture is redrawn with the list before the new marker is drawn.
    if (before == Zooming) {
        host_.setBusy(true);
        host_.eraseMarker(centrePixel_);
        centreShown_ = false;
        host_.redrawRecorded(true);
    }
    ZoomPixel p = at;
    if (shift) {
        // Shift snaps to the nearest recorded mark, and the centre is worked back from that pixel.
        // With XMin -10 and 30 pixels per unit, pixel x 150 gives -10 + 5 = -5; y counts down from
        // YMax.
        p = nearestMark(at);
        centreX_ = bounds_.XMin() + static_cast<float>(p.x) / view_.XPixelsPerUnit;
        centreY_ = bounds_.YMax() - static_cast<float>(p.y) / view_.YPixelsPerUnit;
    } else {
        centreX_ = mouseX;
        centreY_ = mouseY;
    }
    centrePixel_ = p;
    // The centre is rounded to what the axis formats show before its marker is drawn.
    snapCentreToFormats();
    host_.drawMarker(centrePixel_);
    centreShown_ = true;
    if (before == CentreAwaited) host_.showMessage("");
    // Only the first centre takes the spans from the bounds and works out which zooms are allowed;
    // a later move keeps the spans and allowed flags already set.
    if (before < Zooming) {
        halfWidth_ = (bounds_.XMax() - bounds_.XMin()) / 2.0f;
        halfHeight_ = (bounds_.YMax() - bounds_.YMin()) / 2.0f;
        workOutAllowed();
        host_.showMessage(ZoomFactorMessage());
        state_ = Zooming;
    }
    host_.zoomControlsChanged();
    if (before == Zooming) host_.setBusy(false);
}

void ZoomModel::zoomInClicked() {
    zoomClick(true);
}

void ZoomModel::zoomOutClicked() {
    zoomClick(false);
}

void ZoomModel::zoomClick(bool in) {
    // The click is ignored unless a centre is set, or when that direction was found not allowed.
    if (state_ != Zooming || (in ? !zoomInAllowed_ : !zoomOutAllowed_)) return;
    if (in) host_.hideMouseCoordinates();
    // The first click of a burst blanks the grid and takes the spans from the current bounds;
    // later clicks keep halving or doubling from there. Example: X from -10 to 10 and two Zoom In
    // clicks take the half width from 10 to 5 to 2.5, so around centre 0 the target is -2.5 to
    // 2.5.
    if (!zoomPending()) {
        host_.beginDelayedZoom();
        host_.showMessage("");
        halfWidth_ = (bounds_.XMax() - bounds_.XMin()) / 2.0f;
        halfHeight_ = (bounds_.YMax() - bounds_.YMin()) / 2.0f;
    }
    ++pendingClicks_;
    // Every click restarts the timer, so the redraw waits until the clicks pause for a full tick.
    host_.restartZoomTimer();
    if (in) {
        halfWidth_ /= 2.0f;
        halfHeight_ /= 2.0f;
    } else {
        halfWidth_ *= 2.0f;
        halfHeight_ *= 2.0f;
    }
    targets_ = {centreX_ - halfWidth_, centreX_ + halfWidth_, centreY_ - halfHeight_, centreY_ + halfHeight_};
    const bool xPi = bounds_.xInPi(), yPi = bounds_.yInPi();
    if (in) {
        // After a Zoom In, Zoom Out is enabled again, and vice versa; only the direction just
        // taken is checked for one more step.
        zoomInAllowed_ = ZoomInAllowed(centreX_, centreY_, halfWidth_, halfHeight_, xPi, yPi);
        zoomOutAllowed_ = true;
    } else {
        zoomOutAllowed_ = ZoomOutAllowed(centreX_, centreY_, halfWidth_, halfHeight_, xPi, yPi);
        zoomInAllowed_ = true;
    }
    host_.zoomControlsChanged();
    host_.focusEquationBox();
}

bool ZoomModel::timerFired() {
    if (!zoomPending()) return false;
    zoomRedraw();
    return true;
}

void ZoomModel::zoomRedraw() {
    host_.setBusy(true);
    // The bounds before the first redraw since the last save are kept only once, so Undo All Zooms
    // goes back past every zoom made since.
    if (!zoomSaved_) {
        preZoom_ = bounds_;
        preZoomCentreX_ = centreX_;
        preZoomCentreY_ = centreY_;
        zoomSaved_ = true;
    }
    const bool xPi = bounds_.xInPi(), yPi = bounds_.yInPi();
    int labelDecimals[4] = {0, 0, 0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const bool inPi = axis == 0 ? xPi : yPi;
        const int lo = 2 * axis, hi = lo + 1;
        // Five digits as a rule; a window narrower than five digits can show (Set Bounds allows one)
        // takes more, so that its bounds never become one and Zoom Out still widens it.
        const float width = targets_[hi] - targets_[lo];
        SnappedBound lower, upper;
        // Each bound is snapped to text with 5 digits, then with more up to kMostBoundDigits,
        // until the snapped window keeps at least half the target width. This stops both bounds of
        // a very narrow window from snapping to the same number.
        for (int digits = 5; digits <= kMostBoundDigits; ++digits) {
            lower = SnapBoundToText(targets_[lo], inPi, digits);
            upper = SnapBoundToText(targets_[hi], inPi, digits);
            if (upper.value - lower.value >= width / 2.0f) break;
        }
        // If even the most digits leave the window too narrow, the raw targets become the values,
        // while the texts stay the last snapped ones.
        if (!(upper.value - lower.value >= width / 2.0f)) {
            lower.value = targets_[lo];
            upper.value = targets_[hi];
        }
        for (const auto& [k, snapped] : {std::pair{lo, lower}, std::pair{hi, upper}}) {
            bounds_.values[static_cast<std::size_t>(k)] = snapped.value;
            bounds_.texts[static_cast<std::size_t>(k)] = snapped.text;
            labelDecimals[k] = SnappedLabelDecimals(snapped, inPi);
        }
    }
    // Each axis's label decimals are the larger of its two bounds' values.
    bounds_.xLabelDecimals = static_cast<std::int16_t>(std::max(labelDecimals[0], labelDecimals[1]));
    bounds_.yLabelDecimals = static_cast<std::int16_t>(std::max(labelDecimals[2], labelDecimals[3]));
    view_ = host_.applyScale(bounds_);
    // The centre keeps its coordinates; only its pixel changes with the new scale.
    centrePixel_ = pixelOf(centreX_, centreY_);
    host_.drawMarker(centrePixel_);
    centreShown_ = true;
    // The burst's click count is cleared once its redraw is done.
    pendingClicks_ = 0;
    host_.redrawAllGraphs();
    host_.zoomControlsChanged();
    host_.setBusy(false);
}

void ZoomModel::exitZoomClicked() {
    // Exit is refused while a zoom waits or when not zooming. It erases the marker, forgets the
    // saved pre-zoom bounds and redraws without the list.
    if (zoomPending() || state_ != Zooming) return;
    centreShown_ = false;
    host_.eraseMarker(centrePixel_);
    zoomSaved_ = false;
    state_ = NotZooming;
    host_.zoomControlsChanged();
    host_.showMessage("");
    host_.redrawRecorded(false);
    host_.focusEquationBox();
}

void ZoomModel::undoAllZoomsClicked() {
    if (zoomPending() || !zoomSaved_) return;
    host_.hideMouseCoordinates();
    // Undo goes back to the bounds and centre saved before the first redraw, then recomputes the
    // label decimals and reapplies the bounds, which redraws the graphs.
    bounds_ = preZoom_;
    centreX_ = preZoomCentreX_;
    centreY_ = preZoomCentreY_;
    zoomSaved_ = false;
    host_.zoomControlsChanged();
    host_.setBusy(true);
    bounds_.recomputeLabelDecimals();
    applyBounds();
    host_.setBusy(false);
    host_.focusEquationBox();
}

void ZoomModel::setBounds(const std::array<std::string, 4>& texts, const std::array<float, 4>& values) {
    for (std::size_t k = 0; k < 4; ++k)
        bounds_.piFlags[k] = texts[k].find('\\') != std::string::npos ? 1 : 0;
    bounds_.texts = texts;
    bounds_.values = values;
    host_.setBusy(true);
    bounds_.recomputeLabelDecimals();
    applyBounds();
    host_.setBusy(false);
}

void ZoomModel::applyBounds() {
    // If the new bounds leave the centre outside them, zooming ends before the scale is applied,
    // so no marker is drawn for that centre.
    if (state_ == Zooming && (bounds_.XMin() > centreX_ || centreX_ > bounds_.XMax() ||
                              bounds_.YMin() > centreY_ || centreY_ > bounds_.YMax()))
        endZooming();
    view_ = host_.applyScale(bounds_);
    // Still zooming: the centre is re-snapped to the new formats, its pixel is recomputed, and the
    // allowed zooms are worked out from the new spans.
    if (state_ == Zooming) {
        snapCentreToFormats();
        centrePixel_ = pixelOf(centreX_, centreY_);
        pendingClicks_ = 0;
        host_.drawMarker(centrePixel_);
        centreShown_ = true;
        halfWidth_ = (bounds_.XMax() - bounds_.XMin()) / 2.0f;
        halfHeight_ = (bounds_.YMax() - bounds_.YMin()) / 2.0f;
        workOutAllowed();
    }
    host_.zoomControlsChanged();
    host_.redrawAllGraphs();
}

void ZoomModel::endZooming() {
    state_ = NotZooming;
    centreShown_ = false;
    zoomSaved_ = false;
    centrePixel_ = {-1000, -1000};
    host_.zoomControlsChanged();
    host_.showMessage("");
}

void ZoomModel::saveTo(SavedGridRecord& record) const {
    record.zoomState = state_;
    // The record stores centreShown as -1 for true and zoomSaved as 1; loadFrom reads any nonzero
    // value as true.
    record.centreShown = centreShown_ ? -1 : 0;
    record.zoomSaved = zoomSaved_ ? 1 : 0;
    record.scale = scaleOf(bounds_, centreX_, centreY_);
    record.preZoom = scaleOf(preZoom_, preZoomCentreX_, preZoomCentreY_);
}

void ZoomModel::loadFrom(const SavedGridRecord& record) {
    // An out-of-range stored state is clamped into NotZooming..Zooming. The centre pixel and the
    // allowed flags are not stored, and they restart as after adopt.
    state_ = static_cast<State>(std::clamp<std::int16_t>(record.zoomState, NotZooming, Zooming));
    centreShown_ = record.centreShown != 0;
    zoomSaved_ = record.zoomSaved != 0;
    bounds_ = boundsOf(record.scale);
    centreX_ = record.scale.centreX;
    centreY_ = record.scale.centreY;
    preZoom_ = boundsOf(record.preZoom);
    preZoomCentreX_ = record.preZoom.centreX;
    preZoomCentreY_ = record.preZoom.centreY;
    centrePixel_ = {-1000, -1000};
    zoomInAllowed_ = true;
    zoomOutAllowed_ = true;
    pendingClicks_ = 0;
}

ZoomControls ZoomModel::controls() const {
    ZoomControls c;
    // The Zoom button shows only when not zooming. The other four buttons and the centre's
    // coordinates show only while zooming, with Undo All Zooms enabled once a zoom has been saved.
    c.zoomShown = state_ != Zooming;
    if (state_ == Zooming) {
        c.zoomInShown = c.zoomOutShown = c.exitZoomShown = c.undoAllZoomsShown = true;
        c.zoomInEnabled = zoomInAllowed_;
        c.zoomOutEnabled = zoomOutAllowed_;
        c.exitZoomEnabled = true;
        c.undoAllZoomsEnabled = zoomSaved_;
        c.centreCoordinatesShown = true;
    }
    return c;
}

CoordinatePair ZoomModel::centreText() const {
    CoordinatePair p;
    p.xText = CoordinateText(centreX_, bounds_.xInPi(), view_.xFormat);
    // The pi sign goes with a pi axis's coordinate unless its text is "0".
    p.xPi = bounds_.xInPi() && p.xText != "0";
    p.yText = CoordinateText(centreY_, bounds_.yInPi(), view_.yFormat);
    p.yPi = bounds_.yInPi() && p.yText != "0";
    return p;
}

std::optional<CentreMark> ZoomModel::centreMark() const {
    if (!centreShown_) return std::nullopt;
    return CentreMark{centrePixel_.x, centrePixel_.y, centreX_, centreY_};
}

void ZoomModel::workOutAllowed() {
    const bool xPi = bounds_.xInPi(), yPi = bounds_.yInPi();
    zoomInAllowed_ = ZoomInAllowed(centreX_, centreY_, halfWidth_, halfHeight_, xPi, yPi);
    zoomOutAllowed_ = ZoomOutAllowed(centreX_, centreY_, halfWidth_, halfHeight_, xPi, yPi);
}

void ZoomModel::snapCentreToFormats() {
    centreX_ = RoundToAxisFormat(centreX_, view_.xFormat, bounds_.xInPi());
    centreY_ = RoundToAxisFormat(centreY_, view_.yFormat, bounds_.yInPi());
}

ZoomPixel ZoomModel::pixelOf(float x, float y) const {
    // y counts down from YMax: with YMax 8 and 30 pixels per unit, y = 5 lands on pixel (8 - 5) *
    // 30 = 90.
    return {toPixel((x - bounds_.XMin()) * view_.XPixelsPerUnit),
            toPixel((bounds_.YMax() - y) * view_.YPixelsPerUnit)};
}

ZoomPixel ZoomModel::nearestMark(ZoomPixel at) const {
    const std::vector<ZoomPixel> marks = host_.gridMarks();
    ZoomPixel best = at;
    long bestDistance = -1;
    for (const ZoomPixel& m : marks) {
        // Distance is horizontal plus vertical. The first mark at the smallest distance wins, and
        // with no marks the pressed pixel itself is returned.
        const long d = std::labs(static_cast<long>(m.x) - at.x) + std::labs(static_cast<long>(m.y) - at.y);
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = m;
        }
    }
    return best;
}

}  // namespace quorvane
