/*
 * Wraps another surface by reference and forwards every state and drawing call to it unchanged,
 * keeping a copy of each line and point while recording is on. The wrapped surface must outlive
 * this one. Only line and point are kept; fillBox, text and clear leave the list as it is, so
 * clearing the picture does not empty the segments.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/PlotSurface.h"

namespace quorvane {

// Passes every call on to another surface and keeps the lines and points drawn, in order, as pixel
// quads (a point is a line from itself to itself).
class SegmentRecordingSurface : public PlotSurface {
public:
    explicit SegmentRecordingSurface(PlotSurface& inner) : inner_(inner) {}

    const std::vector<std::array<int, 4>>& segments() const { return segments_; }
    // Turning recording off skips later segments but keeps those already kept; recording starts
    // on.
    void record(bool on) { recording_ = on; }

    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    Colour penColour() const override { return inner_.penColour(); }
    void setPenColour(Colour c) override { inner_.setPenColour(c); }
    int penWidth() const override { return inner_.penWidth(); }
    void setPenWidth(int w) override { inner_.setPenWidth(w); }
    RasterMode rasterMode() const override { return inner_.rasterMode(); }
    void setRasterMode(RasterMode m) override { inner_.setRasterMode(m); }
    Colour backColour() const override { return inner_.backColour(); }
    void setBackColour(Colour c) override { inner_.setBackColour(c); }
    int currentX() const override { return inner_.currentX(); }
    int currentY() const override { return inner_.currentY(); }
    void moveTo(int x, int y) override { inner_.moveTo(x, y); }
    void clear() override { inner_.clear(); }
    void line(int x1, int y1, int x2, int y2) override {
        // Kept before forwarding, with the coordinates exactly as given, so a line from (2,3) to
        // (7,3) is stored as {2,3,7,3} whether or not it falls on the surface.
        if (recording_) segments_.push_back({x1, y1, x2, y2});
        inner_.line(x1, y1, x2, y2);
    }
    void point(int x, int y) override {
        if (recording_) segments_.push_back({x, y, x, y});
        inner_.point(x, y);
    }
    void fillBox(int x1, int y1, int x2, int y2, Colour c) override { inner_.fillBox(x1, y1, x2, y2, c); }
    FontSpec font() const override { return inner_.font(); }
    void setFont(const FontSpec& f) override { inner_.setFont(f); }
    void text(const std::string& s) override { inner_.text(s); }
    int textWidth(const std::string& s) const override { return inner_.textWidth(s); }
    int textHeight(const std::string& s) const override { return inner_.textHeight(s); }
    void repaint() override { inner_.repaint(); }

private:
    PlotSurface& inner_;
    std::vector<std::array<int, 4>> segments_;
    bool recording_ = true;
};

}  // namespace quorvane
