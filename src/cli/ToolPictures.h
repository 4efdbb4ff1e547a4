#pragma once

#include <memory>

#include "cli/PictureOutput.h"

namespace quorvane {

// The tool's own pictures for graph --png: PNG files drawn by the program's image surface where the
// build has Qt (its GUI machinery starts, offscreen, with the first picture), none otherwise (null).
std::unique_ptr<PictureMaker> MakeToolPictures();

}  // namespace quorvane
