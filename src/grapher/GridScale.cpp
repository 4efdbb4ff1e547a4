/*
 * Builds a grapher screen's scale: the three starting grids and their bound texts, the request's
 * pixels per unit, steps and tolerances, the label decimals the bound texts ask for, and each
 * axis's number format. ComputeScale ties these together: it publishes the bounds into the
 * request, decides which axes are in units of pi, then formats each axis from its bounds, divided
 * by pi where needed. Label decimals must be set before ComputeScale, since AxisFormat reads them.
 */
#include "grapher/GridScale.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

// Grid 1, and any number other than 2 or 3, keeps the defaults of GridBounds.
GridBounds StartingGrid(int grid) {
    GridBounds b;
    if (grid == 2) {
        const float twoPi = 2.0f * GrapherPi;  // single precision 6.2831855
        b.XMin = -twoPi;
        b.XMax = twoPi;
        b.YMin = -5.0f;
        b.YMax = 5.0f;
    } else if (grid == 3) {
        b.XMin = -8.0f;
        b.XMax = 8.0f;
        // 3 * 160 + 1 = 481 columns over 16 units gives 30 pixels a unit, the same as y over its
        // 16 units.
        b.xSpan = 160;
    }
    return b;
}

void ApplyGridScale(GraphRequest& r, const GridBounds& b) {
    // Three pixel columns per span unit: grid 1 gives 3 * 200 / 20 = 30 pixels per unit, so XStep
    // is 1/30, one pixel in world units.
    r.XPixelsPerUnit = 3.0f * b.xSpan / (b.XMax - b.XMin);
    r.YPixelsPerUnit = 3.0f * b.ySpan / (b.YMax - b.YMin);
    r.XStep = 1.0f / r.XPixelsPerUnit;
    r.YStep = 1.0f / r.YPixelsPerUnit;
    // A ten-thousandth of a span unit in world units; grid 1 along x gives 20 / 200 * 0.0001 =
    // 0.00001.
    r.XTolerance = (b.XMax - b.XMin) / b.xSpan * 0.0001f;
    r.YTolerance = (b.YMax - b.YMin) / b.ySpan * 0.0001f;
    r.XMin = b.XMin;
    r.XMax = b.XMax;
    r.YMin = b.YMin;
    r.YMax = b.YMax;
}

GridScale StartingScale(int grid) {
    GridScale s;
    s.bounds = StartingGrid(grid);
    if (grid == 2) {
        s.XMinText = "-2\\";
        s.XMaxText = "2\\";
        s.YMinText = "-5";
        s.YMaxText = "5";
        // Only the x bounds are in pi; index 0 of piFlags is unused.
        s.piFlags[BoundXMin] = 1;
        s.piFlags[BoundXMax] = 1;
    } else if (grid == 3) {
        s.XMinText = "-8";
        s.XMaxText = "8";
        s.YMinText = "-8";
        s.YMaxText = "8";
    }
    RecomputeLabelDecimals(s);
    return s;
}

// The count includes the "." itself: "2.50" gives 4 - 1 = 3, and "1.5\" gives 3 less 1 for the
// closing backslash, so 2.
int LabelDecimals(const std::string& text) {
    const auto point = text.find('.');
    if (point == std::string::npos) return 0;
    int n = static_cast<int>(text.size() - point);
    if (!text.empty() && text.back() == '\\') --n;
    return n;
}

void RecomputeLabelDecimals(GridScale& s) {
    s.xLabelDecimals = std::max(LabelDecimals(s.XMinText), LabelDecimals(s.XMaxText));
    s.yLabelDecimals = std::max(LabelDecimals(s.YMinText), LabelDecimals(s.YMaxText));
}

namespace {

// Held to +-64, as far as any float reaches, for values that are 0 or not numbers.
int FloorLog10(float value) {
    const double l = std::floor(std::log10(static_cast<double>(value)));
    return std::isfinite(l) ? static_cast<int>(std::clamp(l, -64.0, 64.0)) : (l > 0 ? 64 : -64);
}

}  // namespace

// Grid 1 along x: b = 1 and v = 2; e = 20 / 600, f is about -1.48, w = 2; the result is "###.00".
std::string AxisFormat(float lo, float hi, int span, int labelDecimals) {
    // Integer digits of the larger bound, at least one more than the smaller's.
    const int b = std::fabs(lo) > 1.0f ? FloorLog10(std::fabs(lo)) : -1;
    int v = std::fabs(hi) > 1.0f ? FloorLog10(std::fabs(hi)) : -1;
    // v becomes one past the larger bound's floor log, or the smaller's plus two when the
    // smaller's is greater; two bounds within 1 give 0.
    v = v < b ? b + 1 : v + 1;

    // Decimals: enough to tell neighbouring pixels apart.
    const float e = (hi - lo) / (3.0f * static_cast<float>(span));
    // Bounds too close (or too far apart) for a float give the most decimals the format takes.
    double f = std::log10(static_cast<double>(e));
    if (!std::isfinite(f)) f = f > 0 ? 64.0 : -64.0;
    int w = 0;
    if (f < 0.0) {
        w = static_cast<int>(std::floor(0.999 + std::fabs(f)));
        // A single decimal is raised to two unless f is exactly -1.
        if (w == 1 && f != -1.0) w = 2;
    } else if (e != std::floor(e)) {
        // A step of at least one pixel unit that is not whole, for example e = 2.5 (f about 0.4),
        // gets 2 - 0 = 2 decimals.
        w = std::max(0, 2 - static_cast<int>(std::floor(f)));
    }
    w = std::max(w, labelDecimals);
    // Digits and decimals together are held to 10, so wide bounds give up decimals first.
    if (v + w > 10) w = 10 - v;
    w = std::max(w, 0);

    std::string format(static_cast<std::size_t>(std::max(v, 1) + 1), '#');
    if (w > 0) format += "." + std::string(static_cast<std::size_t>(w), '0');
    return format;
}

void ComputeScale(GridScale& s, GraphRequest& r) {
    ApplyGridScale(r, s.bounds);
    const GridBounds& b = s.bounds;
    // An axis is in pi when its lower bound is, or when that bound is 0 and the upper bound is in
    // pi.
    s.xInPi = s.piFlags[BoundXMin] == 1 || (b.XMin == 0.0f && s.piFlags[BoundXMax] == 1);
    s.yInPi = s.piFlags[BoundYMin] == 1 || (b.YMin == 0.0f && s.piFlags[BoundYMax] == 1);
    const float xDiv = s.xInPi ? GrapherPi : 1.0f;
    const float yDiv = s.yInPi ? GrapherPi : 1.0f;
    s.xFormat = AxisFormat(b.XMin / xDiv, b.XMax / xDiv, b.xSpan, s.xLabelDecimals);
    s.yFormat = AxisFormat(b.YMin / yDiv, b.YMax / yDiv, b.ySpan, s.yLabelDecimals);
}

}  // namespace quorvane
