#pragma once

#include <array>

#include "engine/GraphSession.h"
#include "levels/GraphComparison.h"
#include "levels/LevelTarget.h"

namespace quorvane {

class PlotSurface;

// What the practice keeps of the target drawn to judge answers against (targetX, targetY): [0] the
// anchor, [1] and [2] key points 1 and 2, x[3] the target's GraphKind, [4]..[7] the end points of
// the two asymptote segments of a hyperbola.
struct TargetReference {
    std::array<float, 8> x{};
    std::array<float, 8> y{};
    int graphKind() const { return static_cast<int>(x[3]); }
};

// The result of drawing from coefficients, with the anchor the practice compares: for a hyperbola
// like XY=4 (kind 17, which has no anchor of its own) both coordinates are the constant over the
// product's working coefficient, the same number for every way of writing the same graph.
struct PracticeGraph {
    GraphResult result;
    // What is compared with the target: key points 1 and 2 (along x) and the anchor pair.
    GraphFeatures compared;
};

// Draws the equation whose term coefficients are in the session's request (the last check's, or
// a target's) in the request's pen colour; with DrawEnabled 0 nothing is drawn.
PracticeGraph DrawFromCoefficients(GraphSession& session, PlotSurface& grid);

// Draws the target in cyan and returns its reference data; the asymptotes of a type-5 target come
// from the generator, those of a type-6 target from the engine (its horizontal and vertical
// asymptote across the grid).
TargetReference DrawTarget(GraphSession& session, const LevelTarget& target, PlotSurface& grid);

}  // namespace quorvane
