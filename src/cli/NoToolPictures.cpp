#include "cli/ToolPictures.h"

namespace quorvane {

// A build without Qt writes no pictures: graph --png is refused.
std::unique_ptr<PictureMaker> MakeToolPictures() {
    return nullptr;
}

}  // namespace quorvane
