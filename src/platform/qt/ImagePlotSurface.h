#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "platform/PlotSurface.h"

namespace quorvane {

// A picture surface drawn on a QImage that keeps its picture between repaints. Every coordinate is
// a logical pixel; the image holds devicePixelRatio device pixels per logical pixel, so a high-DPI
// screen shows it without scaling: lines, points and boxes set whole logical pixels (each a sharp
// block of device pixels), text is drawn at the device resolution. Lines, points, boxes and text
// honour the raster mode.
//
// A line sets, along its longer axis, one pixel per step: the pixel nearest to the exact line
// (halves towards the larger coordinate), both end points included, the same pixels whichever end
// it is drawn from. A wider pen sets a square of its width around each of those pixels; a point is
// such a square on its own. Every pixel is set once per call, so a not-xor figure drawn twice
// leaves no trace.
class ImagePlotSurface : public PlotSurface {
public:
    ImagePlotSurface(int width, int height, double devicePixelRatio = 1.0);

    int width() const override { return width_; }
    int height() const override { return height_; }

    Colour penColour() const override { return penColour_; }
    void setPenColour(Colour colour) override { penColour_ = colour; }
    int penWidth() const override { return penWidth_; }
    void setPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    RasterMode rasterMode() const override { return mode_; }
    void setRasterMode(RasterMode mode) override { mode_ = mode; }
    Colour backColour() const override { return backColour_; }
    // Only sets the colour; clear() paints it.
    void setBackColour(Colour colour) override { backColour_ = colour; }

    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void moveTo(int x, int y) override;

    void clear() override;
    void line(int x1, int y1, int x2, int y2) override;
    void point(int x, int y) override;
    // The pen ends at (x2, y2).
    void fillBox(int x1, int y1, int x2, int y2, Colour colour) override;

    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& font) override { font_ = font; }
    void text(const std::string& utf8) override;
    int textWidth(const std::string& utf8) const override;
    int textHeight(const std::string& utf8) const override;

    void repaint() override;

    double devicePixelRatio() const { return dpr_; }
    // The colour at a logical pixel, or -1 outside the surface.
    Colour pixel(int x, int y) const;
    const QImage& image() const { return image_; }
    bool savePng(const std::string& path) const;
    // Puts back a picture this surface gave out through image() (a screen's hidden copy of its board);
    // the pen stays where it is. False, and nothing changes, when the picture is not of this size.
    bool restoreImage(const QImage& picture);

    // Called by every drawing call (a widget schedules a paint) and by repaint() (a widget paints
    // at once).
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    void setRepaintHandler(std::function<void()> handler) { onRepaint_ = std::move(handler); }

private:
    // Sets the logical pixels [x1, x2] x [y1, y2], cut to the surface, in the colour and raster mode.
    void fillPixels(long long x1, long long y1, long long x2, long long y2, Colour colour);
    void thinLine(long long x1, long long y1, long long x2, long long y2);
    void wideLine(long long x1, long long y1, long long x2, long long y2);
    void changed();

    int width_;
    int height_;
    double dpr_;
    QImage image_;
    std::vector<int> columnStart_;  // device column of each logical column; one more for the end
    std::vector<int> rowStart_;
    Colour penColour_ = colours::Black;
    int penWidth_ = 1;
    RasterMode mode_ = RasterMode::CopyPen;
    Colour backColour_ = colours::White;
    int x_ = 0;
    int y_ = 0;
    FontSpec font_;
    std::function<void()> onChange_;
    std::function<void()> onRepaint_;
};

}  // namespace quorvane
