#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/GraphSession.h"

namespace quorvane {

// The limits every one of the six differences must stay below: an exact answer, and one that is close
// enough. Single precision, as the differences are.
inline constexpr float ExactLimit = 0.01f;
inline constexpr float CloseLimit = 0.21f;

// What the practice and Tracker compare of two graphs: the kind, key points 1 and 2, and the anchor pair.
struct GraphFeatures {
    std::int16_t graphKind = 0;
    std::array<float, 3> keyPointX{};  // indexes 1 and 2
    std::array<float, 3> keyPointY{};
    float anchorX = 0.0f;
    float anchorY = 0.0f;
};

// The anchor pair of the graph the request has just been graphed as. A hyperbola like XY=4 (kind 17)
// has no anchor of its own: both members are then the constant over the product's working coefficient
// A3 G3 A6 G6, which does not change when the equation is multiplied through or a factor is scaled, so
// every way of writing the same graph gives the same pair.
std::pair<float, float> ComparedAnchor(const GraphRequest& request, const GraphResult& result);

// The kind, key points 1 and 2 and the anchor pair of the graph the request has just been graphed as.
// Targets and hidden graphs are drawn along x; a hyperbola like X = 1/(Y-3) + 3 (kind 17 written
// X = ...) is drawn along y, and its key points are then other points of the same curve. Its key points
// for comparing are therefore those of the same terms classified along x (nothing drawn), so every way
// of writing the graph compares the same.
GraphFeatures FeaturesOf(const GraphRequest& request, const GraphResult& result);

// The six absolute differences [1..6] between two graphs: key point 1 x and y, key point 2 x and y,
// anchor x and y ([0] unused).
using SixDifferences = std::array<float, 7>;
SixDifferences DifferencesBetween(const GraphFeatures& answer, const GraphFeatures& target);

// Whether all six differences are below the limit.
bool AllDifferencesBelow(const SixDifferences& d, float limit);

// How near an answer of the target's kind comes: exact (all six below 0.01), close enough (all below
// 0.21) or too far.
enum class Nearness { TooFar, CloseEnough, Exact };
Nearness NearnessOf(const SixDifferences& d);

}  // namespace quorvane
