#pragma once

#include "platform/PlotSurface.h"

namespace quorvane {

// Keeps a surface's pen colour, pen width and pen position and puts them back when it goes, so a
// figure leaves the surface as its caller set it up.
class SavedPen {
public:
    explicit SavedPen(PlotSurface& surface)
        : surface_(surface),
          colour_(surface.penColour()),
          width_(surface.penWidth()),
          x_(surface.currentX()),
          y_(surface.currentY()) {}
    ~SavedPen() {
        surface_.setPenColour(colour_);
        surface_.setPenWidth(width_);
        surface_.moveTo(x_, y_);
    }
    SavedPen(const SavedPen&) = delete;
    SavedPen& operator=(const SavedPen&) = delete;

    int x() const { return x_; }
    int y() const { return y_; }

private:
    PlotSurface& surface_;
    Colour colour_;
    int width_;
    int x_;
    int y_;
};

}  // namespace quorvane
