/*
 * Fills a request with its mode and the fixed grid. Each step is one pixel (1/30 unit), and the
 * tolerances set how close two key points must be to merge.
 */
#include "engine/GraphRequest.h"

namespace quorvane {

void SetUpStandardGrid(GraphRequest& request, std::int16_t mode) {
    request.Mode = mode;
    request.XPixelsPerUnit = 30.0f;
    request.YPixelsPerUnit = 30.0f;
    request.XStep = 1.0f / 30.0f;
    request.YStep = 1.0f / 30.0f;
    request.XTolerance = 0.00001f;
    request.YTolerance = 0.00001f;
    request.XMin = -10.0f;
    request.XMax = 10.0f;
    request.YMin = -8.0f;
    request.YMax = 8.0f;
}

}  // namespace quorvane
