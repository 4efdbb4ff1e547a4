/*
 * Builds the frame a graph is drawn in from a request, exchanging the x and y values when drawing
 * along y. It also keeps the list of key points free of non-finite values and near-duplicates.
 */
#include "engine/PlotFrame.h"

#include <cmath>

#include "engine/GraphRequest.h"

namespace quorvane {

PlotFrame PlotFrame::of(const GraphRequest& r, bool alongY) {
    // The games step by a tenth of a unit; every other screen by its own step (one pixel).
    const bool games = r.Mode < 2;
    const float xStep = games ? 0.1f : r.XStep;
    const float yStep = games ? 0.1f : r.YStep;
    PlotFrame f;
    f.alongY = alongY;
    if (!alongY) {
        f.indMin = r.XMin;
        f.indMax = r.XMax;
        f.depMin = r.YMin;
        f.depMax = r.YMax;
        f.indTolerance = r.XTolerance;
        f.depTolerance = r.YTolerance;
        f.indStep = xStep;
        f.depStep = yStep;
    } else {
        f.indMin = r.YMin;
        f.indMax = r.YMax;
        f.depMin = r.XMin;
        f.depMax = r.XMax;
        f.indTolerance = r.YTolerance;
        f.depTolerance = r.XTolerance;
        f.indStep = yStep;
        f.depStep = xStep;
    }
    return f;
}

bool PlotFrame::duplicates(const std::vector<PlotPoint>& points, PlotPoint p) const {
    for (const PlotPoint& q : points)
        if (std::fabs(q.t - p.t) <= indTolerance && std::fabs(q.v - p.v) <= depTolerance) return true;
    return false;
}

void PlotFrame::addKeyPoint(std::vector<PlotPoint>& points, PlotPoint p) const {
    // Non-finite points are dropped first, since a NaN coordinate compares false against every
    // tolerance and would never count as a duplicate.
    if (!std::isfinite(p.t) || !std::isfinite(p.v)) return;
    if (points.size() >= 4 || duplicates(points, p)) return;
    points.push_back(p);
}

}  // namespace quorvane
