#include "grapher/GridDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/WorldToPixel.h"
#include "grapher/CoordinateText.h"

namespace quorvane {

namespace {

std::int16_t Clamp16(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767));
}

// Pixel of world 0 along an axis, not held to the 16-bit range, so ticks of a grid far from 0 still
// fall on the right pixels. Not a number when the bounds give no scale (a width of 0, or one so small
// that its pixels per unit overflow).
double ZeroPixelX(const GraphRequest& r) {
    return std::rint(static_cast<double>((0.0f - r.XMin) * r.XPixelsPerUnit));
}
double ZeroPixelY(const GraphRequest& r) {
    return std::rint(static_cast<double>((r.YMax - 0.0f) * r.YPixelsPerUnit));
}

// Every tick position p(i) = round(zero + i * spacing) with lo <= p(i) <= hi, at most MaxTicksPerAxis
// of them. A grid shows about twenty ticks an axis; bounds that give no scale, a spacing below a pixel or
// a zero beyond reach have none rather than a loop without end.
std::vector<int> Ticks(double zero, double spacing, int lo, int hi) {
    std::vector<int> out;
    if (!std::isfinite(zero) || !std::isfinite(spacing) || spacing < 1.0) return out;
    const double first = std::floor((lo - zero) / spacing) - 1.0;
    if (!(std::fabs(first) < 1e15)) return out;
    auto at = [&](long long i) { return std::llrint(zero + static_cast<double>(i) * spacing); };
    long long i = static_cast<long long>(first);
    for (int step = 0; at(i) < lo && step < 4; ++step)
        ++i;
    for (; at(i) >= lo && at(i) <= hi && out.size() < MaxTicksPerAxis; ++i)
        out.push_back(static_cast<int>(at(i)));
    return out;
}

class GridPen {
public:
    GridPen(PlotSurface& grid, GridScale& scale) : grid_(grid), scale_(scale) {}

    void line(int x1, int y1, int x2, int y2) {
        grid_.line(x1, y1, x2, y2);
        scale_.axisStore.push_back({Clamp16(x1), Clamp16(y1), Clamp16(x2), Clamp16(y2)});
    }
    void thereAndBack(int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y2);
        line(x2, y2, x1, y1);
    }

private:
    PlotSurface& grid_;
    GridScale& scale_;
};

void SetGridPen(PlotSurface& grid) {
    grid.setPenWidth(GridPenWidth);
    grid.setPenColour(colours::Black);
    grid.setRasterMode(PlotSurface::RasterMode::CopyPen);
}

}  // namespace

float TickSpacing(float lo, float hi, float tolerance, bool inPi) {
    float h = (hi - lo) / 2.0f;
    if (inPi) h /= GrapherPi;
    // Bounds that are equal, out of order or not numbers have no ticks.
    const double room = static_cast<double>(h - tolerance);
    if (!(room > 0.0) || !std::isfinite(room)) return 0.0f;
    const int k = static_cast<int>(std::floor(std::log10(room)));
    float spacing = static_cast<float>(std::pow(10.0, k));
    // The same slack as for k: a range of 4 pi set with the engine's pi (3.141593) is divided by the
    // grid's pi with a hair to spare, and must still get ticks every pi/2.
    if (h - tolerance <= 2.0f * spacing) spacing = static_cast<float>(5.0 * std::pow(10.0, k - 1));
    if (inPi) spacing *= GrapherPi;
    return spacing;
}

void DrawGrid(PlotSurface& grid, GridScale& s, const GraphRequest& r) {
    const GridBounds& b = s.bounds;
    const int pxL = WorldToPixelX(r, b.XMin);
    const int pxR = WorldToPixelX(r, b.XMax);
    const int pyT = WorldToPixelY(r, b.YMax);
    const int pyB = WorldToPixelY(r, b.YMin);
    const int px0 = WorldToPixelX(r, 0.0f);
    const int py0 = WorldToPixelY(r, 0.0f);
    const bool yAxis = pxL <= px0 && px0 <= pxR;
    const bool xAxis = pyT <= py0 && py0 <= pyB;
    s.yAxisPx = yAxis ? px0 : -1;
    s.xAxisPy = xAxis ? py0 : -1;
    s.axisStore.clear();
    s.markStore.clear();
    grid.clear();
    SetGridPen(grid);
    GridPen pen(grid, s);

    const double sx =
        static_cast<double>(TickSpacing(b.XMin, b.XMax, r.XTolerance, s.xInPi) * r.XPixelsPerUnit);
    if (xAxis) pen.thereAndBack(pxL, py0, pxR, py0);
    const double sy =
        static_cast<double>(TickSpacing(b.YMin, b.YMax, r.YTolerance, s.yInPi) * r.YPixelsPerUnit);
    if (yAxis) pen.line(px0, pyT, px0, pyB);

    const std::vector<int> xTicks = Ticks(ZeroPixelX(r), sx, pxL, pxR);
    const std::vector<int> yTicks = Ticks(ZeroPixelY(r), sy, pyT, pyB);
    if (xAxis) {
        for (int x : xTicks)
            pen.line(x, std::max(py0 - 6, pyT), x, std::min(py0 + 6, pyB));
    }
    if (yAxis) {
        for (int y : yTicks)
            pen.thereAndBack(std::max(px0 - 6, pxL), y, std::min(px0 + 6, pxR), y);
    }
    for (int x : xTicks) {
        for (int y : yTicks) {
            grid.point(x, y - 1);
            s.markStore.push_back({Clamp16(x), Clamp16(y)});
        }
    }
    // The standard grid's fives stand out.
    if (b.XMin == -10.0f && b.XMax == 10.0f && b.YMin == -8.0f && b.YMax == 8.0f) {
        for (float x : {-5.0f, 5.0f}) {
            const int px = WorldToPixelX(r, x);
            pen.line(px, py0 - 12, px, py0 + 12);
        }
        for (float y : {-5.0f, 5.0f}) {
            const int py = WorldToPixelY(r, y);
            pen.thereAndBack(px0 - 12, py, px0 + 12, py);
        }
    }
}

void RedrawGridStores(PlotSurface& grid, const GridScale& s) {
    const Colour colour = grid.penColour();
    const int width = grid.penWidth();
    SetGridPen(grid);
    for (const GridSegment& g : s.axisStore)
        grid.line(g.x1, g.y1, g.x2, g.y2);
    for (const GridMark& m : s.markStore)
        grid.point(m.x, m.y - 1);
    grid.setPenColour(colour);
    grid.setPenWidth(width);
}

int PrintBoundLabel(PlotSurface& label, const std::string& prefix, const std::string& text) {
    label.clear();
    label.setPenColour(colours::Black);
    label.moveTo(0, 0);
    label.setFont(CoordinateFont(true));
    std::string run = prefix;
    for (char c : text) {
        if (c != '\\') {
            run += c;
            continue;
        }
        if (!run.empty()) label.text(run);
        run.clear();
        label.setFont(PiFont());
        label.text(PiSign);
        label.setFont(CoordinateFont(true));
    }
    if (!run.empty()) label.text(run);
    return label.currentX();
}

BoundLabelWidths PrintBoundLabels(const BoundLabelSurfaces& l, const GridScale& s) {
    BoundLabelWidths w;
    if (l.lowerX) w.lowerX = PrintBoundLabel(*l.lowerX, "x = ", s.XMinText);
    if (l.lowerY) w.lowerY = PrintBoundLabel(*l.lowerY, "y = ", s.YMinText);
    if (l.upperX) w.upperX = PrintBoundLabel(*l.upperX, "x = ", s.XMaxText);
    if (l.upperY) w.upperY = PrintBoundLabel(*l.upperY, "y = ", s.YMaxText);
    return w;
}

}  // namespace quorvane
