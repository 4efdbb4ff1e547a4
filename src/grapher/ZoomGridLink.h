#pragma once

#include <vector>

#include "engine/GraphRequest.h"
#include "grapher/GridScale.h"
#include "grapher/ZoomBounds.h"
#include "grapher/ZoomHost.h"

namespace quorvane {

// Between the zoom's bounds and the screen's scale.

// Takes the bounds, texts, pi flags and label decimals into the scale; its spans stay.
void CopyZoomBoundsToScale(const ZoomBounds& bounds, GridScale& scale);
ZoomBounds ZoomBoundsOf(const GridScale& scale);
// What the zoom needs of a scale that ComputeScale has just filled, with its request.
ZoomScaleView ZoomViewOf(const GridScale& scale, const GraphRequest& request);
// The scale's recorded marks, in their order.
std::vector<ZoomPixel> ZoomMarksOf(const GridScale& scale);

}  // namespace quorvane
