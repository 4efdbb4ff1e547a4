#pragma once

#include "grapher/ZoomHost.h"
#include "platform/Colour.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The zoom centre's marker: a small dark blue octagon around the centre's pixel.
inline constexpr Colour ZoomMarkerColour = 0x800000;

// Draws the outline with pen width 1 in dark blue; the surface's pen width and colour are restored.
void DrawZoomMarker(PlotSurface& grid, ZoomPixel at);

// Fills the marker's box with the grid's background. The box from (x - 3, y - 3) to (x + 5, y + 5) is
// drawn with the grid's pen of width 2, which reaches one pixel further on every side.
void EraseZoomMarker(PlotSurface& grid, ZoomPixel at);

}  // namespace quorvane
