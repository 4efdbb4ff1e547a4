/*
 * Wraps one request and one engine so that screens make typed calls. Each call sets the request's
 * Operation, runs the engine on the request, and reads the results back out of it. The engine
 * keeps the last accepted check, so graph draws that equation. graphTerms instead loads
 * coefficients straight into the request and graphs without a check.
 */
#include "engine/GraphSession.h"

#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"

namespace quorvane {

TermSet TermSet::of(const GraphRequest& request) {
    TermSet terms;
    terms.coef = request.TermCoef;
    terms.scale = request.TermScale;
    terms.shift = request.TermShift;
    terms.constant = request.ConstantTerm;
    return terms;
}

void TermSet::applyTo(GraphRequest& request) const {
    request.TermCoef = coef;
    request.TermScale = scale;
    request.TermShift = shift;
    request.ConstantTerm = constant;
}

GraphSession::GraphSession(GraphMode mode, EngineServices services) : engine_(services) {
    setMode(mode);
}

void GraphSession::run(EngineOperation operation, PlotSurface& surface, MessageLine& message,
                       MessageLine& score) {
    request_.Operation = static_cast<std::int16_t>(operation);
    engine_.RunGraphRequest(request_, surface, message, score);
}

void GraphSession::initialise() {
    // Initialise and check draw on a local NullPlotSurface, and lines nobody reads go to a local
    // StoredMessageLine; both live only for the call.
    NullPlotSurface nowhere;
    StoredMessageLine unused;
    run(EngineOperation::Initialise, nowhere, unused, unused);
}

CheckResult GraphSession::check(const std::string& entryText, MessageLine& message) {
    NullPlotSurface nowhere;
    request_.EquationText = entryText;
    run(EngineOperation::Check, nowhere, message, message);
    CheckResult result;
    result.errorCode = request_.ErrorCode;
    result.general = request_.IsGeneral != 0;
    return result;
}

GraphResult GraphSession::graph(PlotSurface& surface, MessageLine& score) {
    StoredMessageLine unused;
    run(EngineOperation::Graph, surface, unused, score);
    return result();
}

GraphResult GraphSession::graphTerms(const TermSet& terms, PlotSurface& surface, MessageLine& score) {
    terms.applyTo(request_);
    // Marking the coefficients present and the equation not general sends graph to classification
    // rather than point-by-point plotting.
    request_.HasCoefficients = -1;
    request_.IsGeneral = 0;
    return graph(surface, score);
}

CheckResult GraphSession::checkAndGraph(const std::string& entryText, PlotSurface& surface,
                                        MessageLine& message, GraphResult& graphed) {
    const CheckResult checked = check(entryText, message);
    // A rejected check skips the graph and leaves graphed untouched. The graph's score goes to the
    // message line.
    if (checked.accepted()) graphed = graph(surface, message);
    return checked;
}

GraphResult GraphSession::result() const {
    GraphResult r;
    // The result is a snapshot taken by value, so later operations on the request do not change
    // it.
    r.outcome = request_.Outcome;
    r.graphKind = request_.GraphKind;
    r.keyPointX = request_.KeyPointX;
    r.keyPointY = request_.KeyPointY;
    r.anchorX = request_.AnchorX;
    r.anchorY = request_.AnchorY;
    r.asymptoteX = request_.AsymptoteX;
    r.asymptoteY = request_.AsymptoteY;
    r.score = request_.Score;
    r.hitsThisShot = request_.HitsThisShot;
    r.rerodLeft = request_.RerodLeft;
    r.stopped = request_.StopFlag != 0;
    return r;
}

}  // namespace quorvane
