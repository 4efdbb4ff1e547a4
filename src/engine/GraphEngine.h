#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Expression.h"
#include "engine/GraphRequest.h"
#include "engine/PlotFrame.h"

namespace quorvane {

class PlotSurface;
class MessageLine;
class ToneGenerator;
class Clock;

// One segment the grapher drew, in pixels; a point when both ends are the same.
struct LoggedSegment {
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const LoggedSegment&) const = default;
};

// What the engine may use beyond the request: the games' tones and pauses. Without them hits are
// silent and pauses are skipped.
struct EngineServices {
    ToneGenerator* tones = nullptr;
    Clock* clock = nullptr;
    bool soundOn = true;
};

// The graphing engine of one screen. It keeps the working state between a check and the graph
// operation that follows it: the normal form of the last checked equation, the compiled
// expression, the template registers and the plot state.
class GraphEngine {
public:
    struct Context;

    GraphEngine() = default;
    explicit GraphEngine(EngineServices services) : services_(services) {}

    void setServices(EngineServices services) { services_ = services; }
    EngineServices& services() { return services_; }

    // Operation 0 initialises, 10 checks EquationText, 6 graphs the last checked equation.
    void RunGraphRequest(GraphRequest& request, PlotSurface& surface, MessageLine& messageLabel,
                         MessageLine& scoreLabel);

    // While set, every segment the grapher draws is appended here as well, however many there are;
    // the request's point log keeps only what fits in its span.
    void setSegmentLog(std::vector<LoggedSegment>* log) { segmentLog_ = log; }

    // The normal form of the last accepted check, with its two closing blanks.
    const std::string& normalisedEquation() const { return normalised_; }
    Expression& expression() { return expression_; }
    const Expression::Registers& registers() const { return registers_; }

private:
    void check(GraphRequest& request, MessageLine& messageLabel);
    void graph(GraphRequest& request, PlotSurface& surface, MessageLine& scoreLabel);

    // Classification of a graph given by its term coefficients.
    void classify(Context& context);
    void classifyLine(Context& context, float p, float q, float r, bool trackerKindOnly);
    void classifySquares(Context& context);
    void classifyEllipse(Context& context, float a1, float a4, float c);
    void classifyHyperbola(Context& context, float a1, float a4, float c, bool alongY);
    void classifyReciprocal(Context& context, float c);
    void processArcSet(Context& context, const PlotFrame& frame, std::vector<PlotPoint> points,
                       const PlotPoint* anchor, const std::string& templateText);
    void setTemplate(Context& context, const std::string& templateText);
    void resetAnchor(GraphRequest& request);

    // Plotting.
    void PlotTemplate(Context& context, const PlotFrame& frame, bool split);
    void PlotGeneral(Context& context, const PlotFrame& frame);
    void DrawSegment(Context& context, const PlotFrame& frame, PlotPoint from, PlotPoint to);
    void samplePiece(Context& context, const PlotFrame& frame, PlotPoint start, PlotPoint end,
                     bool startIsKey, bool endIsKey);
    void drawPixels(Context& context, const struct PixelSegment& segment);
    // The games: tests the board near a segment and draws it with its effects.
    void processHit(Context& context, int column, int row);
    void drawShotSegment(Context& context, const PlotFrame& frame, PlotPoint from, PlotPoint to);
    float splitRoot(const GraphRequest& request, const PlotFrame& frame) const;
    bool evaluate(float t, float& value);

    EngineServices services_;
    std::vector<LoggedSegment>* segmentLog_ = nullptr;
    Expression expression_;
    Expression::Registers registers_{};  // QA..QH
    std::string normalised_;
    int templateKind_ = 0;  // which template family the registers describe, for the split
    bool templateLowerHalf_ = false;
};

}  // namespace quorvane
