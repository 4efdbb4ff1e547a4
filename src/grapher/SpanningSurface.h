#pragma once

#include <vector>

#include "platform/PlotSurface.h"

namespace quorvane {

// One picture surface made of several that sit side by side on a screen: drawing at screen
// coordinates reaches each part at its own place; each part keeps what falls on it, and its own pen
// and font. The list beside the grapher's grid draws through one, so a long equation runs on over
// the grid.
class SpanningSurface : public PlotSurface {
public:
    struct Part {
        PlotSurface* surface = nullptr;
        int left = 0;  // where the part's (0, 0) lies on the screen
        int top = 0;
    };

    SpanningSurface(int width, int height, std::vector<Part> parts);

    int width() const override { return width_; }
    int height() const override { return height_; }

    Colour penColour() const override { return penColour_; }
    void setPenColour(Colour colour) override;
    int penWidth() const override { return penWidth_; }
    void setPenWidth(int width) override;
    RasterMode rasterMode() const override { return mode_; }
    void setRasterMode(RasterMode mode) override;
    Colour backColour() const override { return backColour_; }
    void setBackColour(Colour colour) override { backColour_ = colour; }

    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void moveTo(int x, int y) override;

    // Clears every part.
    void clear() override;
    void line(int x1, int y1, int x2, int y2) override;
    void point(int x, int y) override;
    void fillBox(int x1, int y1, int x2, int y2, Colour colour) override;

    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& font) override;
    void text(const std::string& utf8) override;
    // Measured on the first part.
    int textWidth(const std::string& utf8) const override;
    int textHeight(const std::string& utf8) const override;

    void repaint() override;

private:
    int width_;
    int height_;
    std::vector<Part> parts_;
    Colour penColour_ = colours::Black;
    int penWidth_ = 1;
    RasterMode mode_ = RasterMode::CopyPen;
    Colour backColour_ = colours::White;
    FontSpec font_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace quorvane
