/*
 * Runs Tracker's rules over a GraphSession: SetUp resets the engine request and the play state,
 * SetHiddenGraphs loads the graphs to find, and each Shoot checks an entry, draws it, then passes
 * a counted shot to ShootProbe or ShootTracker. The request's TrackerShot field holds the current
 * shot kind. Its TrackerFlag marks a missed Tracker still on the board, so the next Tracker
 * restores the board copy before drawing. Every score change goes through Charge, which keeps the
 * score in 16-bit range and adds the change actually applied to the outcome.
 */
#include "games/tracker/TrackerPlay.h"

#include <algorithm>
#include <limits>

#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"

namespace quorvane {

namespace {

// The score and the costs are 16-bit numbers: they stop at the ends of that range rather than wrap.
constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kHighest = std::numeric_limits<std::int16_t>::max();

// Clamps a wide intermediate to the 16-bit range: 32767 + 1 stays 32767, and -32768 - 10 stays
// -32768.
int bounded(long value) {
    return static_cast<int>(std::clamp<long>(value, kLowest, kHighest));
}

}  // namespace

std::string StandardTypeName(int type) {
    static const char* names[] = {"", "Line", "Parabola", "Circle", "Ellipse", "Hyperbola", "Hyperbola"};
    // Types outside 1..6 give an empty name instead of reading past the table, and index 0 is
    // empty too.
    return type >= 1 && type <= 6 ? names[type] : "";
}

TrackerPlay::TrackerPlay(Views views, TypePoints points)
    : views_(views), points_(points), session_(GraphMode::Tracker) {}

// The mode is set and the session initialised before the grid is set up on its request.
// TrackerShot 0 leaves play in Probe mode, and TrackerFlag 0 means no missed Tracker is drawn.
void TrackerPlay::SetUp() {
    session_.setMode(GraphMode::Tracker);
    session_.initialise();
    GraphRequest& r = session_.request();
    SetUpStandardGrid(r, static_cast<std::int16_t>(GraphMode::Tracker));
    r.PenStyle = 0;
    r.RedrawOnly = 0;
    r.TrackerShot = 0;
    r.TrackerFlag = 0;
    graphs_.clear();
    hiddenLeft_ = 0;
    score_ = 0;
    probeCost_ = 1;
}

// Every graph is marked unfound whatever its flag was, and hiddenLeft_ counts them all; an empty
// list leaves 0 hidden.
void TrackerPlay::SetHiddenGraphs(std::vector<HiddenGraph> graphs) {
    graphs_ = std::move(graphs);
    for (HiddenGraph& g : graphs_)
        g.found = false;
    hiddenLeft_ = static_cast<int>(graphs_.size());
}

ShotKind TrackerPlay::shotKind() const {
    // Any nonzero TrackerShot counts as a Tracker.
    return session_.request().TrackerShot == 0 ? ShotKind::Probe : ShotKind::Tracker;
}

void TrackerPlay::setShotKind(ShotKind kind) {
    session_.request().TrackerShot = static_cast<std::int16_t>(kind);
}

// Subtracts amount, so a negative amount adds points, and records the change actually applied.
// With score_ at -32760 and amount 10, the score becomes -32768 and scoreChange drops by 8, not
// 10.
void TrackerPlay::Charge(int amount, ShotOutcome& outcome) {
    const int before = score_;
    score_ = bounded(static_cast<long>(score_) - amount);
    outcome.scoreChange += score_ - before;
}

// A refused check returns the default outcome: Refused, not counted, nothing charged. The same
// holds for the kind rejections below; only shots that pass them are counted and charged.
ShotOutcome TrackerPlay::Shoot(const std::string& entryText) {
    ShotOutcome outcome;
    GraphRequest& r = session_.request();
    const bool tracker = shotKind() == ShotKind::Tracker;

    const CheckResult checked = session_.check(entryText, views_.message);
    if (!checked.accepted()) return outcome;
    if (checked.general) {
        outcome.result = ShotOutcome::Result::NotUnderstood;
        return outcome;
    }

    // The engine draws a Tracker but never a Probe, nor a Tracker while a missed one is still drawn:
    // that one is wiped first by putting the board's copy back, and the Tracker drawn again.
    StoredMessageLine unused;
    r.DrawEnabled = -1;
    r.PenColour = colours::Red;
    r.PenStyle = 0;
    r.RedrawOnly = 0;
    GraphResult drawn = session_.graph(views_.grid, unused);
    if (tracker && r.TrackerFlag != 0) {
        views_.copy.putBackOnBoard();
        r.TrackerFlag = 0;
        drawn = session_.graph(views_.grid, unused);
    }

    // A Tracker must be of graph kind 3 or above, and a Probe of kind 1 or 2; kind 0 or below is
    // rejected either way.
    if (tracker && drawn.graphKind < 3) {
        outcome.result = ShotOutcome::Result::LineAsTracker;
        return outcome;
    }
    if (!tracker && drawn.graphKind != 1 && drawn.graphKind != 2) {
        outcome.result = ShotOutcome::Result::NotAProbe;
        return outcome;
    }

    outcome.counted = true;
    if (tracker)
        ShootTracker(drawn, outcome);
    else
        ShootProbe(outcome);
    return outcome;
}

// A Probe is charged even when it lies off the grid, and its cost then rises by one, so successive
// Probes cost 1, 2, 3 and so on up to 32767.
void TrackerPlay::ShootProbe(ShotOutcome& outcome) {
    const GraphRequest& r = session_.request();
    const Probe probe = *ProbeOf(TermSet::of(r), r.GraphKind);
    if (!ProbeOnGrid(r, probe)) {
        outcome.result = ShotOutcome::Result::ProbeOffScreen;
    } else {
        // Each mark goes on both the board and its copy, so restoring the copy after a missed
        // Tracker keeps the marks.
        outcome.marks = ProbeMarks(r, graphs_, probe);
        for (const ProbeMark& mark : outcome.marks) {
            DrawProbeMark(views_.grid, mark);
            DrawProbeMark(views_.copy.surface(), mark);
        }
        outcome.result =
            outcome.marks.empty() ? ShotOutcome::Result::NoIntersections : ShotOutcome::Result::ProbeMarked;
    }
    outcome.graphed = true;
    Charge(probeCost_, outcome);
    probeCost_ = bounded(static_cast<long>(probeCost_) + 1);
}

// Outcome -1 or 0 is charged kWrongTrackerCost without searching, and graphed stays false.
void TrackerPlay::ShootTracker(const GraphResult& drawn, ShotOutcome& outcome) {
    GraphRequest& r = session_.request();
    if (drawn.outcome == -1 || drawn.outcome == 0) {
        outcome.result =
            drawn.outcome == -1 ? ShotOutcome::Result::NoGraph : ShotOutcome::Result::GraphOffScreen;
        Charge(kWrongTrackerCost, outcome);
        return;
    }
    outcome.graphed = true;

    // The first graph still hidden, of the Tracker's kind, with all six differences below 0.21.
    const GraphFeatures shot = FeaturesOf(r, drawn);
    for (std::size_t i = 0; i < graphs_.size(); ++i) {
        HiddenGraph& graph = graphs_[i];
        if (graph.found || graph.reference.graphKind != shot.graphKind) continue;
        const Nearness nearness = NearnessOf(DifferencesBetween(shot, graph.reference));
        if (nearness == Nearness::TooFar) continue;

        graph.found = true;
        // An out-of-range type falls back to index 0 of the points table. Charging the negated
        // points adds them: a type 3 find with the standard points raises the score by 40.
        const int type = graph.type >= 1 && graph.type <= 6 ? graph.type : 0;
        Charge(-points_[static_cast<std::size_t>(type)], outcome);
        // Its drawing survives later restores of the board.
        if (hiddenLeft_ > 1) views_.copy.takeFromBoard();
        --hiddenLeft_;
        outcome.result = ShotOutcome::Result::Found;
        // foundGraph is 1-based, so the first graph in the list reports 1.
        outcome.foundGraph = static_cast<int>(i) + 1;
        outcome.exact = nearness == Nearness::Exact;
        return;
    }
    // The flag makes the next Tracker restore the board copy before drawing, which wipes this
    // missed graph.
    r.TrackerFlag = -1;
    outcome.result = ShotOutcome::Result::Missed;
    Charge(kWrongTrackerCost, outcome);
}

// The request is set for a Tracker with no pending miss, a solid pen in the given colour and both
// IsXOfY and IsYOfX cleared. The stored terms are then graphed, and the session's messages go to a
// line that is discarded.
void TrackerPlay::DrawHiddenGraph(const HiddenGraph& graph, Colour colour) {
    GraphRequest& r = session_.request();
    r.TrackerFlag = 0;
    r.TrackerShot = 1;
    r.DrawEnabled = -1;
    r.IsXOfY = 0;
    r.IsYOfX = 0;
    r.PenColour = colour;
    r.PenStyle = 0;
    StoredMessageLine unused;
    session_.graphTerms(graph.terms, views_.grid, unused);
}

}  // namespace quorvane
