/*
 * Draws a target through the graph session and keeps what answers are judged against. DrawTarget
 * resets the request's pen, style and x-of-y/y-of-x flags, loads the target's terms and draws
 * them. It then packs the anchor, key points, graph kind and asymptote ends into a
 * TargetReference. The request is left holding the target's drawing.
 */
#include "practice/PracticeTarget.h"

#include "levels/GraphComparison.h"
#include "platform/MessageLine.h"
#include "practice/PracticeTexts.h"

namespace quorvane {

PracticeGraph DrawFromCoefficients(GraphSession& session, PlotSurface& grid) {
    // Receives graphTerms' messages, which are discarded.
    StoredMessageLine score;
    PracticeGraph graph;
    graph.result = session.graphTerms(TermSet::of(session.request()), grid, score);
    graph.compared = FeaturesOf(session.request(), graph.result);
    return graph;
}

TargetReference DrawTarget(GraphSession& session, const LevelTarget& target, PlotSurface& grid) {
    GraphRequest& r = session.request();
    r.PenColour = practice_colours::Target;
    r.PenStyle = 0;
    r.IsXOfY = 0;
    r.IsYOfX = 0;
    target.terms.applyTo(r);
    const PracticeGraph drawn = DrawFromCoefficients(session, grid);

    TargetReference ref;
    if (target.asymptotes) {
        for (int i = 0; i < 4; ++i) {
            ref.x[static_cast<std::size_t>(4 + i)] = target.asymptotes->x[static_cast<std::size_t>(i)];
            ref.y[static_cast<std::size_t>(4 + i)] = target.asymptotes->y[static_cast<std::size_t>(i)];
        }
    }
    // Type 6 overwrites slots 4..7 with the engine's asymptotes. The horizontal one runs from XMin
    // to XMax at asymptoteY, and the vertical one from YMin to YMax at asymptoteX.
    if (target.type == 6) {
        ref.x[4] = r.XMin;
        ref.y[4] = drawn.result.asymptoteY;
        ref.x[5] = r.XMax;
        ref.y[5] = drawn.result.asymptoteY;
        ref.x[6] = drawn.result.asymptoteX;
        ref.y[6] = r.YMin;
        ref.x[7] = drawn.result.asymptoteX;
        ref.y[7] = r.YMax;
    }
    ref.x[1] = drawn.result.keyPointX[1];
    ref.y[1] = drawn.result.keyPointY[1];
    ref.x[2] = drawn.result.keyPointX[2];
    ref.y[2] = drawn.result.keyPointY[2];
    ref.x[0] = drawn.compared.anchorX;
    ref.y[0] = drawn.compared.anchorY;
    // The kind is stored as a float; graphKind() casts it back.
    ref.x[3] = static_cast<float>(drawn.result.graphKind);
    return ref;
}

}  // namespace quorvane
