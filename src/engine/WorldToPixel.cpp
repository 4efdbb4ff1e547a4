/*
 * Turns world coordinates of a request into pixel coordinates and pixel segments. pixelX and
 * pixelY apply the request's offset and scale in float. toPixel rounds the result and holds it
 * within -32768..32767. SegmentToPixels first picks each end's world x and y by orientation and
 * converts both ends. It returns an invisible segment if any end is not finite, passes a wholly
 * in-range segment straight through, and otherwise clips it in double with Liang-Barsky before
 * rounding.
 */
#include "engine/WorldToPixel.h"

#include <cmath>

namespace quorvane {

namespace {

constexpr double PixelMin = -32768.0;
constexpr double PixelMax = 32767.0;

int toPixel(float value) {
    // NaN compares unequal to itself, so it becomes pixel 0 instead of reaching the cast, which is
    // undefined for NaN.
    if (!(value == value)) return 0;
    // nearbyint follows the current rounding mode, which by default is to nearest with halves to
    // even: 2.5 gives 2 and 3.5 gives 4.
    const double v = std::nearbyint(static_cast<double>(value));
    if (v < PixelMin) return static_cast<int>(PixelMin);
    if (v > PixelMax) return static_cast<int>(PixelMax);
    return static_cast<int>(v);
}

float pixelX(const GraphRequest& r, float x) {
    return (x - r.XMin) * r.XPixelsPerUnit;
}
float pixelY(const GraphRequest& r, float y) {
    // Pixel y grows downward, so it is measured from YMax rather than from a minimum.
    return (r.YMax - y) * r.YPixelsPerUnit;
}

// Liang-Barsky clipping of (x1,y1)-(x2,y2) to the 16-bit square.
bool clip(double& x1, double& y1, double& x2, double& y2) {
    // [t0, t1] is the stretch of the segment's parameter that lies inside; each of the four edges
    // narrows it. A zero p[k] means the segment runs parallel to that edge, and it is rejected
    // only if it lies outside it (q < 0).
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - PixelMin, PixelMax - x1, y1 - PixelMin, PixelMax - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        // A negative p is an entering edge and raises t0; a positive p is a leaving edge and
        // lowers t1. For example, (-40000, 0) to (0, 0) gives p = -40000 and q = -7232 at the left
        // edge, so t0 = 0.1808 and x1 becomes -32768.
        if (p[k] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    // Both new ends are computed from the original x1 and y1 before either is overwritten.
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    const double nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
    return true;
}

}  // namespace

int WorldToPixelX(const GraphRequest& request, float x) {
    return toPixel(pixelX(request, x));
}
int WorldToPixelY(const GraphRequest& request, float y) {
    return toPixel(pixelY(request, y));
}

PixelSegment SegmentToPixels(const GraphRequest& r, bool alongY, PlotPoint from, PlotPoint to) {
    // Along y, t is the world y and v the world x; otherwise the reverse.
    const float wx1 = alongY ? from.v : from.t, wy1 = alongY ? from.t : from.v;
    const float wx2 = alongY ? to.v : to.t, wy2 = alongY ? to.t : to.v;
    const float fx1 = pixelX(r, wx1), fy1 = pixelY(r, wy1);
    const float fx2 = pixelX(r, wx2), fy2 = pixelY(r, wy2);
    PixelSegment s;
    // An infinite or NaN end leaves s at its default, invisible.
    if (!std::isfinite(fx1) || !std::isfinite(fy1) || !std::isfinite(fx2) || !std::isfinite(fy2)) return s;
    auto inRange = [](float v) { return v >= PixelMin && v <= PixelMax; };
    if (inRange(fx1) && inRange(fy1) && inRange(fx2) && inRange(fy2)) {
        s = {true, toPixel(fx1), toPixel(fy1), toPixel(fx2), toPixel(fy2)};
        return s;
    }
    // The clipping runs in double so that the cut ends land on the range's edge before they are
    // rounded.
    double x1 = fx1, y1 = fy1, x2 = fx2, y2 = fy2;
    if (!clip(x1, y1, x2, y2)) return s;
    s = {true, toPixel(static_cast<float>(x1)), toPixel(static_cast<float>(y1)),
         toPixel(static_cast<float>(x2)), toPixel(static_cast<float>(y2))};
    return s;
}

}  // namespace quorvane
