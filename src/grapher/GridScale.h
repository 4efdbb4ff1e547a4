#pragma once

#include <cstdint>

#include "engine/GraphRequest.h"

namespace quorvane {

// The grapher's bounds and the width of its grid in thirds of a pixel column count.
struct GridBounds {
    float XMin = -10.0f;
    float XMax = 10.0f;
    float YMin = -8.0f;
    float YMax = 8.0f;
    std::int16_t xSpan = 200;  // the grid is 3 * xSpan + 1 pixels wide
    std::int16_t ySpan = 160;
};

// The three starting grids of the grapher (1, 2 or 3).
GridBounds StartingGrid(int grid);

// Fills the request's bounds, scales (one pixel steps) and tolerances from the bounds.
void ApplyGridScale(GraphRequest& request, const GridBounds& bounds);

}  // namespace quorvane
