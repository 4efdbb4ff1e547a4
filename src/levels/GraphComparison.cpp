/*
 * Turns a graphed request into the features an answer is compared by, and grades how far an
 * answer's features lie from a target's. FeaturesOf first passes the drawn result through AlongX.
 * For a kind-17 graph drawn along y, AlongX classifies the same terms again along x in a separate
 * GraphSession that draws nothing. FeaturesOf then copies key points 1 and 2 and takes the anchor
 * pair from ComparedAnchor. DifferencesBetween gives six absolute differences, and NearnessOf
 * checks them against ExactLimit first and CloseLimit second.
 */
#include "levels/GraphComparison.h"

#include <algorithm>
#include <cmath>

#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"

namespace quorvane {

std::pair<float, float> ComparedAnchor(const GraphRequest& request, const GraphResult& result) {
    // Only kind 17 has its anchor replaced; every other kind keeps the anchor the engine reported.
    if (result.graphKind != 17) return {result.anchorX, result.anchorY};
    // (G3 X + H3)(G6 Y + H6) with the product's coefficient A3 A6.
    const float product =
        request.TermCoef[3] * request.TermScale[3] * (request.TermCoef[6] * request.TermScale[6]);
    // Worked example: XY=4 with both working coefficients 1 gives 4/1 = 4; written 2XY=8 it gives
    // 8/2 = 4, the same pair.
    const float pair = request.ConstantTerm / product;
    return {pair, pair};
}

namespace {

// The key points of a kind-17 graph drawn along y, as the same terms give them along x.
GraphResult AlongX(const GraphRequest& request, const GraphResult& drawn) {
    // Anything other than a kind-17 graph written X = ... comes back unchanged.
    if (drawn.graphKind != 17 || request.IsXOfY == 0) return drawn;
    GraphSession along(static_cast<GraphMode>(request.Mode));
    GraphRequest& r = along.request();
    r = request;
    // With drawing off and both orientation flags cleared, the copy is only classified along x,
    // and the surface and message line below receive its output.
    r.DrawEnabled = 0;
    r.IsXOfY = 0;
    r.IsYOfX = 0;
    NullPlotSurface nowhere;
    StoredMessageLine unused;
    const GraphResult classified = along.graphTerms(TermSet::of(request), nowhere, unused);
    // If the terms classify as another kind along x, the drawn key points are kept.
    if (classified.graphKind != drawn.graphKind) return drawn;
    GraphResult compared = drawn;
    // Only the key points are taken over; kind and anchor still come from the drawn result.
    compared.keyPointX = classified.keyPointX;
    compared.keyPointY = classified.keyPointY;
    return compared;
}

}  // namespace

GraphFeatures FeaturesOf(const GraphRequest& request, const GraphResult& drawn) {
    const GraphResult result = AlongX(request, drawn);
    GraphFeatures f;
    f.graphKind = result.graphKind;
    // Slot [0] is left at 0; only indexes 1 and 2 carry key points.
    for (std::size_t i = 1; i <= 2; ++i) {
        f.keyPointX[i] = result.keyPointX[i];
        f.keyPointY[i] = result.keyPointY[i];
    }
    const auto [x, y] = ComparedAnchor(request, result);
    f.anchorX = x;
    f.anchorY = y;
    return f;
}

SixDifferences DifferencesBetween(const GraphFeatures& answer, const GraphFeatures& target) {
    SixDifferences d{};
    d[1] = std::fabs(answer.keyPointX[1] - target.keyPointX[1]);
    d[2] = std::fabs(answer.keyPointY[1] - target.keyPointY[1]);
    d[3] = std::fabs(answer.keyPointX[2] - target.keyPointX[2]);
    d[4] = std::fabs(answer.keyPointY[2] - target.keyPointY[2]);
    d[5] = std::fabs(answer.anchorX - target.anchorX);
    d[6] = std::fabs(answer.anchorY - target.anchorY);
    return d;
}

bool AllDifferencesBelow(const SixDifferences& d, float limit) {
    // Starting at begin() + 1 skips the unused [0]; the test is strict, so a difference exactly
    // equal to the limit fails, as does a NaN.
    return std::all_of(d.begin() + 1, d.end(), [limit](float v) { return v < limit; });
}

Nearness NearnessOf(const SixDifferences& d) {
    // Exact must be tested first, since every set below 0.01 is also below 0.21; for example, a
    // largest difference of 0.05 gives CloseEnough.
    if (AllDifferencesBelow(d, ExactLimit)) return Nearness::Exact;
    if (AllDifferencesBelow(d, CloseLimit)) return Nearness::CloseEnough;
    return Nearness::TooFar;
}

}  // namespace quorvane
