#pragma once

#include "engine/GraphRequest.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The size of the grapher's grid for the request's scale (3 * span + 1 pixels each way).
int GrapherGridWidth(const GraphRequest& request);
int GrapherGridHeight(const GraphRequest& request);

// The colour of the grapher's graph slot 1..10.
Colour GrapherSlotColour(int slot);

// The grid a student would see under the graphs: the grapher's grid in mode 2, the games' grid in
// every other mode. Clears the surface first.
void DrawPictureGrid(PlotSurface& surface, const GraphRequest& request);

}  // namespace quorvane
