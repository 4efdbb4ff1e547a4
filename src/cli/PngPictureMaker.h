#pragma once

#include "cli/PictureOutput.h"

namespace quorvane {

// Pictures on the program's own image surface. Needs a QGuiApplication.
class PngPictureMaker : public PictureMaker {
public:
    std::unique_ptr<Picture> make(int width, int height) override;
};

}  // namespace quorvane
