#pragma once

#include "engine/GraphRequest.h"
#include "grapher/GridScale.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The grid a student would see under the graphs: the grapher's grid (axes, ticks and marks) for its
// scale in mode 2, the games' grid in every other mode. Clears the surface first.
void DrawPictureGrid(PlotSurface& surface, GridScale& grapherScale, const GraphRequest& request);

}  // namespace quorvane
