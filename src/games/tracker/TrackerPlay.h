#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/GraphSession.h"
#include "games/tracker/BoardCopy.h"
#include "games/tracker/HiddenGraphs.h"
#include "games/tracker/ProbeMarks.h"

namespace quorvane {

class MessageLine;
class PlotSurface;

// Probe or Tracker: what Graph Equation shoots (the request's TrackerShot, 0 or 1).
enum class ShotKind { Probe = 0, Tracker = 1 };

// What one shot came to.
struct ShotOutcome {
    enum class Result {
        Refused,          // the check refused the equation; its message is on the line
        NotUnderstood,    // not a line or conic the engine describes by coefficients
        LineAsTracker,    // a vertical or horizontal line shot as a Tracker
        NotAProbe,        // a Probe that is not a vertical or horizontal line
        ProbeOffScreen,   // charged like any Probe
        ProbeMarked,      // at least one crossing marked
        NoIntersections,  // no crossing on the grid
        NoGraph,          // a Tracker true for no point (Outcome -1)
        GraphOffScreen,   // a Tracker with nothing on the grid (Outcome 0)
        Missed,           // a Tracker drawn that names no hidden graph; its graph goes at the next Tracker
        Found,
    };
    Result result = Result::Refused;
    // It is a shot: counted, charged and recorded in the history.
    bool counted = false;
    // The graphed flag: a Probe, or a Tracker that was drawn.
    bool graphed = false;
    std::vector<ProbeMark> marks;  // a Probe's marks, in the order drawn
    int foundGraph = 0;            // 1..n
    bool exact = false;            // found with every difference below 0.01
    int scoreChange = 0;
};

// The points for finding a graph of each type 1..6 (typePoints of the level table): 30, 35, 40, 45,
// 50, 50.
using TypePoints = std::array<int, 7>;
inline constexpr TypePoints StandardTypePoints = {0, 30, 35, 40, 45, 50, 50};
// The type names the replay shows in its legend: "Line", "Parabola", "Circle", "Ellipse", "Hyperbola" twice.
std::string StandardTypeName(int type);

// The rules of play that the game and the replay share: the engine in Tracker's mode on the standard
// grid, the hidden graphs, the score, the rising cost of Probes, and each shot: checked, drawn (a
// Tracker in red; the graph of a missed Tracker wiped by the next Tracker), and then a Probe's
// crossings marked on the board and its copy, or a Tracker judged against the graphs still hidden by
// the six differences of their kind.
class TrackerPlay {
public:
    static constexpr int kWrongTrackerCost = 10;

    struct Views {
        PlotSurface& grid;
        BoardCopy& copy;
        MessageLine& message;  // the check's messages
    };

    TrackerPlay(Views views, TypePoints points);

    // The engine set up for Tracker (Operation 0, Mode 4, the standard grid) and the play state back to
    // a game's start: score 0, Probes costing 1, no hidden graph, Probe mode.
    void SetUp();
    // The points of each type, as the level table gives them.
    void SetTypePoints(const TypePoints& points) { points_ = points; }
    // The hidden graphs of the game; all of them hidden.
    void SetHiddenGraphs(std::vector<HiddenGraph> graphs);

    // Graph Equation with the equation in entry form, in the current mode.
    ShotOutcome Shoot(const std::string& entryText);

    ShotKind shotKind() const;
    void setShotKind(ShotKind kind);

    GraphSession& session() { return session_; }
    const GraphRequest& request() const { return session_.request(); }
    const std::vector<HiddenGraph>& graphs() const { return graphs_; }
    int hiddenLeft() const { return hiddenLeft_; }
    // A missed Tracker's graph is still on the board (TrackerFlag).
    bool missedOnBoard() const { return session_.request().TrackerFlag != 0; }
    int score() const { return score_; }
    int probeCost() const { return probeCost_; }
    const TypePoints& points() const { return points_; }

    // Draws a hidden graph on the board from its stored terms in the pen colour, as a forfeit reveals it.
    void DrawHiddenGraph(const HiddenGraph& graph, Colour colour);

private:
    void Charge(int amount, ShotOutcome& outcome);
    void ShootProbe(ShotOutcome& outcome);
    void ShootTracker(const GraphResult& drawn, ShotOutcome& outcome);

    Views views_;
    TypePoints points_;
    GraphSession session_;
    std::vector<HiddenGraph> graphs_;
    int hiddenLeft_ = 0;
    int score_ = 0;
    int probeCost_ = 1;
};

}  // namespace quorvane
