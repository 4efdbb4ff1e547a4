#pragma once

#include <string>

#include "platform/Colour.h"

namespace quorvane {

struct FontSpec {
    std::string name = "DejaVu Sans";
    int pointSize = 10;
    bool bold = false;
    bool underline = false;
};

// A picture surface in pixel units, (0, 0) at the top-left corner. It keeps its picture between
// repaints. Lines, points and text use the pen colour, the pen width and the raster mode; every
// drawing call moves the pen position to where the drawing ended.
class PlotSurface {
public:
    enum class RasterMode { CopyPen, NotXorPen };

    virtual ~PlotSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual Colour penColour() const = 0;
    virtual void setPenColour(Colour colour) = 0;
    virtual int penWidth() const = 0;
    virtual void setPenWidth(int width) = 0;
    virtual RasterMode rasterMode() const = 0;
    virtual void setRasterMode(RasterMode mode) = 0;
    virtual Colour backColour() const = 0;
    virtual void setBackColour(Colour colour) = 0;

    virtual int currentX() const = 0;
    virtual int currentY() const = 0;
    virtual void moveTo(int x, int y) = 0;

    // Fills the whole surface with the background colour and puts the pen at (0, 0).
    virtual void clear() = 0;
    // A line from (x1, y1) to (x2, y2), both end points included; the pen ends at (x2, y2).
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // A single point of the pen's width at (x, y); the pen ends there.
    virtual void point(int x, int y) = 0;
    // A filled rectangle with corners (x1, y1) and (x2, y2) inclusive, in the given colour.
    virtual void fillBox(int x1, int y1, int x2, int y2, Colour colour) = 0;

    virtual FontSpec font() const = 0;
    virtual void setFont(const FontSpec& font) = 0;
    // Text (UTF-8) with its top-left corner at the pen position; the pen moves to its right edge.
    virtual void text(const std::string& utf8) = 0;
    virtual int textWidth(const std::string& utf8) const = 0;
    virtual int textHeight(const std::string& utf8) const = 0;

    // Shows what has been drawn so far at once (a shot is seen travelling).
    virtual void repaint() = 0;
};

}  // namespace quorvane
