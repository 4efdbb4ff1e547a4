#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GraphEngine.h"
#include "engine/GraphRequest.h"

namespace quorvane {

class MessageLine;
class PlotSurface;

// The three things a screen asks of the engine. The values are the request's Operation numbers.
enum class EngineOperation : std::int16_t { Initialise = 0, Graph = 6, Check = 10 };

// Who is graphing. The values are the request's Mode numbers.
enum class GraphMode : std::int16_t { NoviceGame = 0, ExpertGame = 1, Grapher = 2, Practice = 3, Tracker = 4 };

// The term coefficients of an equation: A, G and H of the term kinds 1..6 (index 0 unused) and the
// constant. The check fills them from typed text; the level table's generator makes them itself.
struct TermSet {
    std::array<float, 7> coef{};
    std::array<float, 7> scale{};
    std::array<float, 7> shift{};
    float constant = 0.0f;

    static TermSet of(const GraphRequest& request);
    void applyTo(GraphRequest& request) const;
};

// What a check says of the typed text.
struct CheckResult {
    std::int16_t errorCode = 0;  // 0 accepted, else the message code (its message is on the line)
    bool general = false;        // plotted point by point rather than as a line or conic
    bool accepted() const { return errorCode == 0; }
};

// What a graph operation gives back.
struct GraphResult {
    std::int16_t outcome = 0;  // 1 drawn, 0 off the grid, -1 no point, -2 every point
    std::int16_t graphKind = 0;
    std::array<float, 5> keyPointX{};  // indexes 1..4
    std::array<float, 5> keyPointY{};
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    float asymptoteX = 0.0f;
    float asymptoteY = 0.0f;
    std::int16_t score = 0;
    std::int16_t hitsThisShot = 0;
    std::int16_t rerodLeft = 0;
    bool stopped = false;  // a shot absorber stopped the graph
};

// One screen's (or one command's) way into the graphing engine: its request and engine together,
// with the check-then-graph sequence as typed calls. The request stays reachable for the fields a
// caller sets before a graph (pen, bounds, board, Tracker flags).
class GraphSession {
public:
    explicit GraphSession(GraphMode mode, EngineServices services = {});

    GraphRequest& request() { return request_; }
    const GraphRequest& request() const { return request_; }
    GraphEngine& engine() { return engine_; }
    GraphMode mode() const { return static_cast<GraphMode>(request_.Mode); }
    void setMode(GraphMode mode) { request_.Mode = static_cast<std::int16_t>(mode); }

    // Sets up the engine for a new screen: drawing on, no absorber stop.
    void initialise();
    // Checks the typed text (entry form). A rejection writes its message on the message line.
    CheckResult check(const std::string& entryText, MessageLine& message);
    // Graphs the equation of the last accepted check on the surface; the games' score goes to the
    // score line.
    GraphResult graph(PlotSurface& surface, MessageLine& score);
    // Graphs the equation given by its term coefficients (targets and hidden graphs).
    GraphResult graphTerms(const TermSet& terms, PlotSurface& surface, MessageLine& score);
    // Check and graph in one step; the graph runs only when the check accepts.
    CheckResult checkAndGraph(const std::string& entryText, PlotSurface& surface, MessageLine& message,
                              GraphResult& result);

    // Every segment the grapher draws is also appended here, without limit, while a log is set.
    void setSegmentLog(std::vector<LoggedSegment>* log) { engine_.setSegmentLog(log); }

    GraphResult result() const;

private:
    void run(EngineOperation operation, PlotSurface& surface, MessageLine& message, MessageLine& score);

    GraphRequest request_;
    GraphEngine engine_;
};

}  // namespace quorvane
