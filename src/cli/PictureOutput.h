#pragma once

#include <memory>
#include <string>

#include "platform/PlotSurface.h"

namespace quorvane {

// A picture surface that can be written out as a PNG file.
class Picture {
public:
    virtual ~Picture() = default;
    virtual PlotSurface& surface() = 0;
    // Empty on success, else the reason.
    virtual std::string savePng(const std::string& path) = 0;
};

// Makes pictures for `graph --png`; null where the tool was built without pictures.
class PictureMaker {
public:
    virtual ~PictureMaker() = default;
    virtual std::unique_ptr<Picture> make(int width, int height) = 0;
};

}  // namespace quorvane
