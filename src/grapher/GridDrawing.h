#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/GraphRequest.h"
#include "grapher/GridScale.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The tick spacing of an axis in world units: 1, 2 or 5 times a power of ten fitting half the
// axis's range (times pi on a pi axis). Grid 1: 1; grid 2: pi/2 along x. 0 (no ticks) for bounds that
// are equal, out of order or not numbers.
float TickSpacing(float lo, float hi, float tolerance, bool inPi);

// The most ticks drawn along one axis; a grid shows about twenty.
inline constexpr std::size_t MaxTicksPerAxis = 64;

// Clears the grid and draws its axes, ticks and marks with the grid's pen (black, 2 pixels wide);
// sets the axis pixels and fills the axis and mark stores of the scale. Whatever the bounds, at most
// MaxTicksPerAxis ticks an axis and their crossings as marks: bounds too close for pixels to tell apart
// get none.
void DrawGrid(PlotSurface& grid, GridScale& scale, const GraphRequest& request);

// Draws the axis store and the marks again (a repaint, or after erasing a graph).
void RedrawGridStores(PlotSurface& grid, const GridScale& scale);

// The pen every grid line and mark is drawn with.
inline constexpr int GridPenWidth = 2;

// The four bound labels at the grid's corners; any of them may be missing.
struct BoundLabelSurfaces {
    PlotSurface* lowerX = nullptr;
    PlotSurface* lowerY = nullptr;
    PlotSurface* upperX = nullptr;
    PlotSurface* upperY = nullptr;
};

// The printed width of each label, to cut its picture to.
struct BoundLabelWidths {
    int lowerX = 0;
    int lowerY = 0;
    int upperX = 0;
    int upperY = 0;
};

// Clears a label and prints "x = " or "y = " and a bound text on it, "\" as π; returns the width.
int PrintBoundLabel(PlotSurface& label, const std::string& prefix, const std::string& boundText);
// The four labels in their order: lower x, lower y, upper x, upper y.
BoundLabelWidths PrintBoundLabels(const BoundLabelSurfaces& labels, const GridScale& scale);

}  // namespace quorvane
