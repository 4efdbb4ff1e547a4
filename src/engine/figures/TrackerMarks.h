#pragma once

#include "platform/PlotSurface.h"

namespace quorvane {

// Tracker's marks, centred on the pixel (x, y), with the surface's raster mode (the type chooser
// draws them in a not-xor pen so that drawing one twice erases it). Each leaves the pen colour,
// pen width and pen position as they were.

// The X mark of the first graph type: a dark green cross 19 pixels across in a pen 2 wide.
void DrawXMark(PlotSurface& surface, int x, int y);
// The O mark of the second graph type: a blue octagon 19 pixels across with a second one inside.
void DrawOMark(PlotSurface& surface, int x, int y);
// The smaller marks shown beside the type choices.
void DrawSmallXMark(PlotSurface& surface, int x, int y);
void DrawSmallOMark(PlotSurface& surface, int x, int y);

}  // namespace quorvane
