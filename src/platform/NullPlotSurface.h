/*
 * Keeps the pen colour, pen width, raster mode, background, font and pen position so that they
 * read back as set, and draws nothing. Line and point move the pen to their end point; fills and
 * text leave no trace.
 */
#pragma once

#include "platform/PlotSurface.h"

namespace quorvane {

// A surface that keeps its pen state and throws the drawing away: for graphs whose results are
// wanted but not their picture.
class NullPlotSurface : public PlotSurface {
public:
    int width() const override { return 601; }
    int height() const override { return 481; }
    Colour penColour() const override { return pen_; }
    void setPenColour(Colour c) override { pen_ = c; }
    int penWidth() const override { return width_; }
    void setPenWidth(int w) override { width_ = w; }
    RasterMode rasterMode() const override { return mode_; }
    void setRasterMode(RasterMode m) override { mode_ = m; }
    Colour backColour() const override { return back_; }
    void setBackColour(Colour c) override { back_ = c; }
    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void moveTo(int x, int y) override { x_ = x, y_ = y; }
    // There is no picture to fill, so only the pen goes back to (0, 0).
    void clear() override { x_ = y_ = 0; }
    void line(int, int, int x2, int y2) override { moveTo(x2, y2); }
    void point(int x, int y) override { moveTo(x, y); }
    void fillBox(int, int, int, int, Colour) override {}
    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& f) override { font_ = f; }
    void text(const std::string&) override {}
    // Counts 8 pixels per byte of UTF-8: "abc" measures 24, and a character of several bytes
    // counts once per byte.
    int textWidth(const std::string& s) const override { return 8 * static_cast<int>(s.size()); }
    int textHeight(const std::string&) const override { return 16; }
    void repaint() override {}

private:
    Colour pen_ = 0;
    Colour back_ = 0xFFFFFF;
    int width_ = 1;
    RasterMode mode_ = RasterMode::CopyPen;
    int x_ = 0, y_ = 0;
    FontSpec font_;
};

}  // namespace quorvane
