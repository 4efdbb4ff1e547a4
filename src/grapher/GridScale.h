#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GraphRequest.h"

namespace quorvane {

// pi as the grapher computes with it (single precision 3.1415927); 2 pi of grid 2 is twice this.
inline constexpr float GrapherPi = 3.14159265358979f;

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

// One segment of the grid's pen, in grid pixels, as it was drawn.
struct GridSegment {
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const GridSegment&) const = default;
};

// A grid mark (the crossing of an x tick and a y tick); its dot is drawn at (x, y - 1).
struct GridMark {
    std::int16_t x = 0, y = 0;
    bool operator==(const GridMark&) const = default;
};

// Which bounds are in units of pi, indexed like piFlags: XMin, XMax, YMin, YMax.
enum BoundIndex { BoundXMin = 1, BoundXMax = 2, BoundYMin = 3, BoundYMax = 4 };

// The scale of one grapher screen: its bounds and how they are shown, the number formats of the
// coordinates shown to the student, where the axes lie, and everything drawn for the grid so that a
// repaint or an erase can draw it again without working it out anew.
struct GridScale {
    GridBounds bounds;
    // The bounds as shown, in entry form: "\" after the factor stands for pi ("-2\" is -2 pi).
    std::string XMinText = "-10";
    std::string XMaxText = "10";
    std::string YMinText = "-8";
    std::string YMaxText = "8";
    std::array<std::int16_t, 5> piFlags{};  // 1..4: 1 when that bound is in units of pi
    bool xInPi = false;
    bool yInPi = false;
    int xLabelDecimals = 0;
    int yLabelDecimals = 0;
    std::string xFormat;
    std::string yFormat;
    int yAxisPx = -1;  // column of x = 0, or -1 off the grid
    int xAxisPy = -1;  // row of y = 0, or -1 off the grid
    std::vector<GridSegment> axisStore;
    std::vector<GridMark> markStore;

    int gridWidth() const { return 3 * bounds.xSpan + 1; }
    int gridHeight() const { return 3 * bounds.ySpan + 1; }
};

// The starting scale of grid 1, 2 or 3: bounds, texts, pi flags and label decimals.
GridScale StartingScale(int grid);

// Decimals a bound text asks of its axis: 0 without a "."; otherwise the characters from the "." to
// the end, the "." included, less a closing "\".
int LabelDecimals(const std::string& boundText);
// Both axes' label decimals from the four texts.
void RecomputeLabelDecimals(GridScale& scale);

// The number format of one axis ("###.00"), from its bounds (divided by pi on a pi axis), its span
// and its label decimals.
std::string AxisFormat(float lo, float hi, int span, int labelDecimals);

// Fills the request's scale fields from the bounds and works out the pi axes and the two formats.
// The request is what the world-to-pixel conversion reads, so this also publishes the scale.
void ComputeScale(GridScale& scale, GraphRequest& request);

}  // namespace quorvane
