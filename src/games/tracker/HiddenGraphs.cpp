/*
 * Makes and rebuilds the graphs hidden in a Tracker game. Each graph's level is drawn from the
 * level table's range for its type, and it is redrawn while an earlier graph already holds that
 * type and level. The target generator then gives the graph's equation and terms, and
 * ClassifyHiddenGraph runs the session with drawing off to record its reference features.
 * RebuildHiddenGraph goes from a stored equation through the session's check to the same
 * classification.
 */
#include "games/tracker/HiddenGraphs.h"

#include <cmath>

#include "levels/LevelTable.h"
#include "levels/TargetGenerator.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"
#include "platform/Random.h"

namespace quorvane {

namespace {

constexpr int kEllipse = 4;
constexpr int kHyperbola = 5;
constexpr int kLevelDraws = 1000;

bool levelTaken(const std::vector<HiddenGraph>& made, int type, int level) {
    for (const HiddenGraph& g : made) {
        if (g.type == type && g.level == level) return true;
    }
    return false;
}

// This is the fallback after too many draws. The loop runs to last + 1 so that Ellipse level 9 is
// reached when the range ends at 8; when every level is taken, the first level is returned even
// though it repeats.
int lowestFreeLevel(const LevelTable& table, const std::vector<HiddenGraph>& made, int type) {
    const int first = table.typeNumber2(type);
    const int last = first + table.typeNumber3(type) - 1;
    for (int level = first; level <= last + 1; ++level) {
        if (IsHiddenLevel(table, type, level) && !levelTaken(made, type, level)) return level;
    }
    return first;
}

}  // namespace

int DrawHiddenLevel(LevelTable& table, int type) {
    const int count = table.typeNumber3(type);
    // For example, a count of 17 and a draw of 0.5 give step 8; the clamps keep step within
    // 0..count-1 should the draw fall outside [0, 1).
    int step = static_cast<int>(std::floor(table.random().next() * count));
    if (step < 0) step = 0;
    if (step >= count) step = count - 1;
    const int level = table.typeNumber2(type) + step;
    // IsHiddenLevel mirrors this swap: it refuses Ellipse level 8 and accepts 9.
    return type == kEllipse && level == 8 ? 9 : level;
}

bool IsHiddenLevel(const LevelTable& table, int type, int level) {
    if (type < 1 || type > GraphTypeCount) return false;
    const int first = table.typeNumber2(type);
    const int last = first + table.typeNumber3(type) - 1;
    if (type == kEllipse && level == 8) return false;
    if (type == kEllipse && last == 8 && level == 9) return true;
    return level >= first && level <= last;
}

void ClassifyHiddenGraph(GraphSession& session, HiddenGraph& graph) {
    GraphRequest& r = session.request();
    // The three flags are saved and restored around the run, but IsXOfY and IsYOfX are cleared and
    // left cleared.
    const std::int16_t drawEnabled = r.DrawEnabled;
    const std::int16_t trackerShot = r.TrackerShot;
    const std::int16_t trackerFlag = r.TrackerFlag;
    r.DrawEnabled = 0;
    r.TrackerShot = 1;
    r.TrackerFlag = 0;
    r.IsXOfY = 0;
    r.IsYOfX = 0;
    NullPlotSurface nowhere;
    StoredMessageLine unused;
    // The null surface and the stored line take the drawing and any message, so nothing reaches
    // the board.
    const GraphResult result = session.graphTerms(graph.terms, nowhere, unused);
    graph.reference = FeaturesOf(r, result);
    r.DrawEnabled = drawEnabled;
    r.TrackerShot = trackerShot;
    r.TrackerFlag = trackerFlag;
}

std::vector<HiddenGraph> MakeHiddenGraphs(LevelTable& table, GraphSession& session,
                                          const TrackerChoice& choice) {
    std::vector<HiddenGraph> made;
    for (int i = 1; i <= choice.graphs; ++i) {
        HiddenGraph graph;
        graph.mark = choice.markOf(i);
        graph.type = choice.typeOf(i);
        // CInt(5 + Int(2 x Rnd)): either kind of hyperbola with even chance.
        if (graph.type == kHyperbola) graph.type = table.random().next() < 0.5 ? 5 : 6;

        int level = DrawHiddenLevel(table, graph.type);
        // draws counts the draws made; after kLevelDraws of them the lowest free level is taken
        // instead.
        for (int draws = 1; levelTaken(made, graph.type, level); ++draws) {
            if (draws >= kLevelDraws) {
                level = lowestFreeLevel(table, made, graph.type);
                break;
            }
            level = DrawHiddenLevel(table, graph.type);
        }
        graph.level = level;

        const LevelTarget target = GenerateTarget(table, graph.type, level);
        graph.equation = target.answerText;
        graph.terms = target.terms;
        ClassifyHiddenGraph(session, graph);
        made.push_back(graph);
    }
    return made;
}

std::optional<HiddenGraph> RebuildHiddenGraph(GraphSession& session, const std::string& equation, int type,
                                              int mark) {
    StoredMessageLine quiet;
    const CheckResult checked = session.check(equation, quiet);
    // General forms and equations without coefficients have no terms to classify, so nothing is
    // built.
    if (!checked.accepted() || checked.general || session.request().HasCoefficients == 0) return std::nullopt;
    HiddenGraph graph;
    graph.type = type;
    graph.mark = mark;
    graph.equation = equation;
    // The terms come from the request the check has just filled; level stays 0.
    graph.terms = TermSet::of(session.request());
    ClassifyHiddenGraph(session, graph);
    return graph;
}

std::string HiddenGraphsText(const std::vector<HiddenGraph>& graphs) {
    std::string text;
    // Two graphs give "first,second,", with the trailing comma included.
    for (const HiddenGraph& g : graphs)
        text += g.equation + ",";
    return text;
}

}  // namespace quorvane
