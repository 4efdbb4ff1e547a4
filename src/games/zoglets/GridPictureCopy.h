#pragma once

#include <QImage>

#include "games/zoglets/BoardPictureCopy.h"
#include "platform/qt/ImagePlotSurface.h"

namespace quorvane {

// picGridCopy: the hidden copy of the board picture, taken before each shot; putting it back wipes a
// shot that hit nothing.
class GridPictureCopy : public BoardPictureCopy {
public:
    explicit GridPictureCopy(ImagePlotSurface& grid) : grid_(grid) {}

    void keep() override { copy_ = grid_.image().copy(); }
    void putBack() override {
        if (!copy_.isNull()) grid_.restoreImage(copy_);
    }
    bool kept() const { return !copy_.isNull(); }

private:
    ImagePlotSurface& grid_;
    QImage copy_;
};

}  // namespace quorvane
