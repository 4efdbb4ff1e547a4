#pragma once

#include <vector>

namespace quorvane {

struct GraphRequest;

// A point in the drawing orientation: t along the independent variable, v the dependent value.
struct PlotPoint {
    float t = 0.0f;
    float v = 0.0f;
};

// The bounds, steps and tolerances seen from the orientation a graph is drawn in. Drawing along y
// exchanges every per-axis value.
struct PlotFrame {
    bool alongY = false;
    float indMin = 0.0f;
    float indMax = 0.0f;
    float depMin = 0.0f;
    float depMax = 0.0f;
    float indTolerance = 0.0f;
    float depTolerance = 0.0f;
    float indStep = 0.0f;
    float depStep = 0.0f;

    static PlotFrame of(const GraphRequest& request, bool alongY);

    bool depWithinTolerance(float v) const {
        return v >= depMin - depTolerance && v <= depMax + depTolerance;
    }
    bool indWithinTolerance(float t) const {
        return t >= indMin - indTolerance && t <= indMax + indTolerance;
    }
    // A new key point duplicates an existing one when it lies within the tolerances of it.
    bool duplicates(const std::vector<PlotPoint>& points, PlotPoint p) const;
    // Adds p unless it duplicates a point already there (at most four are kept).
    void addKeyPoint(std::vector<PlotPoint>& points, PlotPoint p) const;
};

}  // namespace quorvane
