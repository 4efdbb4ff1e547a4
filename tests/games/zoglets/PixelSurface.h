#pragma once

#include <vector>

#include "PixelTestSurface.h"
#include "games/zoglets/BoardPictureCopy.h"

namespace quorvane::testing {

// The board picture copy of a screen, over a pixel surface.
class PixelPictureCopy : public BoardPictureCopy {
public:
    explicit PixelPictureCopy(PixelSurface& surface) : surface_(surface) {}
    void keep() override {
        kept_ = surface_.pixels();
        ++keeps;
    }
    void putBack() override {
        ++putBacks;
        surface_.setPixels(kept_);
    }
    int keeps = 0;
    int putBacks = 0;

private:
    PixelSurface& surface_;
    std::vector<Colour> kept_;
};

}  // namespace quorvane::testing
