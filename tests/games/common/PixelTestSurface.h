/*
 * Implements a PlotSurface in memory for tests: a row-major vector of colours, width times height,
 * starts filled with the back colour and changes only through line, point, fillBox and clear. Pen
 * width, raster mode and font are only stored and never change the drawing, so every mark is one
 * pixel in the pen colour, or the given colour for boxes. Text draws nothing but measures 8 pixels
 * a character and 16 pixels high. Drawing calls move the current point as a pen would, and tests
 * read the result through at, count and pixels.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/PlotSurface.h"

namespace quorvane::testing {

// A picture surface that keeps pixels, for tests that look at what a sequence of drawing leaves behind:
// lines (both ends included, one pixel wide), points and boxes; text is not drawn. The board's size
// unless told otherwise.
class PixelSurface : public PlotSurface {
public:
    // The pixel vector is filled from back_, which is declared before pixels_ and so is already
    // White when the vector is built.
    PixelSurface(int width = 601, int height = 481)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), back_) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    Colour penColour() const override { return pen_; }
    void setPenColour(Colour colour) override { pen_ = colour; }
    int penWidth() const override { return penWidth_; }
    void setPenWidth(int width) override { penWidth_ = width; }
    RasterMode rasterMode() const override { return mode_; }
    void setRasterMode(RasterMode mode) override { mode_ = mode; }
    Colour backColour() const override { return back_; }
    void setBackColour(Colour colour) override { back_ = colour; }
    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void moveTo(int x, int y) override { x_ = x, y_ = y; }
    void clear() override {
        // Clearing uses the current back colour, so setBackColour shows only at the next clear; it
        // also puts the current point back at the origin.
        pixels_.assign(pixels_.size(), back_);
        x_ = y_ = 0;
    }
    // Integer Bresenham walk with a signed error term, one step in x, y or both at a time; for
    // example (0,0) to (3,1) sets (0,0), (1,0), (2,1) and (3,1).
    void line(int x1, int y1, int x2, int y2) override {
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        int x = x1, y = y1;
        for (;;) {
            set(x, y, pen_);
            if (x == x2 && y == y2) break;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x += sx;
            if (e2 <= dx) err += dx, y += sy;
        }
        moveTo(x2, y2);
    }
    void point(int x, int y) override {
        set(x, y, pen_);
        moveTo(x, y);
    }
    void fillBox(int x1, int y1, int x2, int y2, Colour colour) override {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
                set(x, y, colour);
        moveTo(x2, y2);
    }
    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& font) override { font_ = font; }
    void text(const std::string&) override {}
    int textWidth(const std::string& s) const override { return 8 * static_cast<int>(s.size()); }
    int textHeight(const std::string&) const override { return 16; }
    void repaint() override {}

    // Unlike set, this does no bounds check, so callers must stay inside the surface.
    Colour at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    // How many pixels hold the colour.
    long count(Colour colour) const { return std::count(pixels_.begin(), pixels_.end(), colour); }
    const std::vector<Colour>& pixels() const { return pixels_; }
    void setPixels(const std::vector<Colour>& pixels) { pixels_ = pixels; }

private:
    void set(int x, int y, Colour colour) {
        // Pixels off the surface are dropped silently, so lines and boxes may run past the edges.
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
    }

    int width_, height_;
    Colour back_ = colours::White;
    Colour pen_ = colours::Black;
    int penWidth_ = 1;
    RasterMode mode_ = RasterMode::CopyPen;
    int x_ = 0, y_ = 0;
    FontSpec font_;
    std::vector<Colour> pixels_;
};

}  // namespace quorvane::testing
