/*
 * Wraps the image surface in a Picture, so each make call returns a new, separately owned picture
 * whose savePng turns the surface's failure into a message.
 */
#include "cli/PngPictureMaker.h"

#include "platform/qt/ImagePlotSurface.h"

namespace quorvane {

namespace {

class ImagePicture : public Picture {
public:
    ImagePicture(int width, int height) : surface_(width, height) {}
    PlotSurface& surface() override { return surface_; }
    std::string savePng(const std::string& path) override {
        // An empty string means success, as the Picture contract requires.
        return surface_.savePng(path) ? std::string() : "the picture could not be written to " + path;
    }

private:
    ImagePlotSurface surface_;
};

}  // namespace

std::unique_ptr<Picture> PngPictureMaker::make(int width, int height) {
    return std::make_unique<ImagePicture>(width, height);
}

}  // namespace quorvane
