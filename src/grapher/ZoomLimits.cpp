/*
 * Decides whether one more Zoom In or Zoom Out is allowed, checking each axis separately and
 * requiring both to pass. On a pi axis, values are divided by pi first, so the checks apply to the
 * numbers actually shown.
 */
#include "grapher/ZoomLimits.h"

#include <algorithm>
#include <cmath>

#include "grapher/GridScale.h"

namespace quorvane {

namespace {

float inAxisUnits(float value, bool inPi) {
    const float v = inPi ? value / GrapherPi : value;
    // Zero becomes 1e-20 so the log10 in decimalsShown stays finite.
    return v == 0.0f ? 1e-20f : v;
}

int decimalsShown(float t) {
    const double l = std::log10(std::fabs(static_cast<double>(t)));
    // For t = 250, log10 is about 2.4 and its floor is 2, giving 2 decimals; for t = 0.3 the log
    // is negative, giving 5.
    return l >= 0 ? 4 - static_cast<int>(std::floor(l)) : 5;
}

bool axisAllowsZoomIn(float centre, float half, bool inPi) {
    const float c = half / 2.0f;
    const float d = inAxisUnits(centre + c, inPi);
    const float e = inAxisUnits(centre - c, inPi);
    const int decimals = std::min(decimalsShown(d), decimalsShown(e));
    // The check takes the coarser of the two sides' decimals. Example: centre 100, half 0.001
    // gives d = 100.0005 (2 decimals) and e = 99.9995 (3), so 2 decimals. The gap 0.001 is under 2
    // * 0.01, so Zoom In is refused.
    return !(d - e < 2.0 * std::pow(10.0, -decimals));
}

bool axisAllowsZoomOut(float centre, float half, bool inPi) {
    // A pi axis compares against its own larger limit. With 2 * half, the bounds of the following
    // zoom out are tested, not those of the current one.
    const float limit = inPi ? 314156.125f : 99999.0f;
    return !(centre + 2.0f * half > limit || centre - 2.0f * half < -limit);
}

}  // namespace

bool ZoomInAllowed(float centreX, float centreY, float halfWidth, float halfHeight, bool xInPi, bool yInPi) {
    return axisAllowsZoomIn(centreX, halfWidth, xInPi) && axisAllowsZoomIn(centreY, halfHeight, yInPi);
}

bool ZoomOutAllowed(float centreX, float centreY, float halfWidth, float halfHeight, bool xInPi, bool yInPi) {
    return axisAllowsZoomOut(centreX, halfWidth, xInPi) && axisAllowsZoomOut(centreY, halfHeight, yInPi);
}

}  // namespace quorvane
