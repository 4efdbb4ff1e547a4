#include <gtest/gtest.h>

#include "TrackerTestSupport.h"
#include "engine/figures/TrackerMarks.h"
#include "games/tracker/ProbeMarks.h"
#include "games/tracker/TrackerPlay.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

using tracker_testing::PlayHarness;
using Result = ShotOutcome::Result;

std::vector<std::pair<float, float>> PointsOf(const std::vector<ProbeMark>& marks) {
    std::vector<std::pair<float, float>> points;
    for (const ProbeMark& m : marks)
        points.push_back({m.x, m.y});
    return points;
}

// A circle of radius 3 centred at (2, -1): a Probe through its centre marks two points, a tangent Probe
// one, a Probe beyond it none.
struct ProbeCase {
    const char* probe;
    std::vector<std::pair<float, float>> points;
    Result result;
};

class CircleProbes : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(CircleProbes, MarkWhereTheyCross) {
    const ProbeCase& c = GetParam();
    PlayHarness h({{"(X-2)^2+(Y+1)^2=3^2", 3, 1}});
    const ShotOutcome outcome = h.shoot(ShotKind::Probe, c.probe);
    EXPECT_EQ(outcome.result, c.result) << c.probe;
    EXPECT_TRUE(outcome.counted);
    EXPECT_EQ(PointsOf(outcome.marks), c.points) << c.probe;
    for (const ProbeMark& m : outcome.marks) {
        EXPECT_EQ(m.mark, 1);
        EXPECT_EQ(m.graph, 1);
        EXPECT_EQ(m.pixelX, 300 + static_cast<int>(30 * m.x));
        EXPECT_EQ(m.pixelY, 240 - static_cast<int>(30 * m.y));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Probes, CircleProbes,
    ::testing::Values(ProbeCase{"X=2", {{2.0f, 2.0f}, {2.0f, -4.0f}}, Result::ProbeMarked},
                      ProbeCase{"Y=-1", {{5.0f, -1.0f}, {-1.0f, -1.0f}}, Result::ProbeMarked},
                      ProbeCase{"X=5", {{5.0f, -1.0f}}, Result::ProbeMarked},
                      ProbeCase{"2X=-2", {{-1.0f, -1.0f}}, Result::ProbeMarked},
                      ProbeCase{"Y=2", {{2.0f, 2.0f}}, Result::ProbeMarked},
                      ProbeCase{"X=5.5", {}, Result::NoIntersections},
                      ProbeCase{"Y-3=4", {}, Result::NoIntersections}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return "Case" + std::to_string(info.index); });

// A Probe all but tangent to an ellipse whose coefficients are not exact in single precision (1/7^2)
// still marks its one point.
TEST(ProbeMarks, TangentToAnEllipseMarksOnePoint) {
    PlayHarness h({{"X^2/7^2+(Y-3)^2/2^2=1", 4, 1}});
    for (const char* probe : {"X=7", "X=-7", "Y=5", "Y=1"}) {
        const ShotOutcome outcome = h.shoot(ShotKind::Probe, probe);
        EXPECT_EQ(outcome.marks.size(), 1u) << probe;
    }
}

// O marks are drawn first, then X marks over them, each through the graphs still hidden in order;
// crossings off the grid are not marked; lines, parabolas and XY=k hyperbolas cross once or twice.
TEST(ProbeMarks, OrderOfMarksAndTheirGraphs) {
    PlayHarness h({{"Y=2X-1", 1, 1}, {"Y=(X-1)^2-4", 2, 2}, {"Y=.5X+2", 1, 1}, {"(X-1)(Y+2)=3", 6, 2}});
    const ShotOutcome outcome = h.shoot(ShotKind::Probe, "X=3");
    ASSERT_EQ(outcome.result, Result::ProbeMarked);
    std::vector<std::pair<int, int>> order;
    for (const ProbeMark& m : outcome.marks)
        order.push_back({m.graph, m.mark});
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 2}, {4, 2}, {1, 1}, {3, 1}}));
    EXPECT_EQ(PointsOf(outcome.marks), (std::vector<std::pair<float, float>>{
                                           {3.0f, 0.0f}, {3.0f, -0.5f}, {3.0f, 5.0f}, {3.0f, 3.5f}}));
}

TEST(ProbeMarks, CrossingsBeyondTheGridAreNotMarked) {
    PlayHarness h({{"Y=.5X+7", 1, 1}, {"Y=(X-1)^2-4", 2, 2}});
    // y = 8.5 at x = 3 lies above the grid; the parabola gives y = 0.
    const ShotOutcome outcome = h.shoot(ShotKind::Probe, "X=3");
    ASSERT_EQ(outcome.marks.size(), 1u);
    EXPECT_EQ(outcome.marks[0].graph, 2);
    // The horizontal Probe y = -4 touches the parabola's vertex only; the line crosses it at x = -22.
    EXPECT_EQ(PointsOf(h.shoot(ShotKind::Probe, "Y=-4").marks),
              (std::vector<std::pair<float, float>>{{1.0f, -4.0f}}));
}

TEST(ProbeMarks, MarksAreDrawnOnTheBoardAndItsCopy) {
    PlayHarness h({{"Y=2X-1", 1, 1}, {"X^2+Y^2=5^2", 3, 2}});
    const ShotOutcome outcome = h.shoot(ShotKind::Probe, "X=0");
    ASSERT_EQ(outcome.marks.size(), 3u);
    for (const ProbeMark& m : outcome.marks) {
        const Colour colour = m.mark == 1 ? colours::DarkGreen : colours::Blue;
        // The X mark's centre; the O mark's left side.
        const int x = m.mark == 1 ? m.pixelX : m.pixelX - 9;
        EXPECT_EQ(h.grid.at(x, m.pixelY), colour);
        EXPECT_EQ(h.copy.copy.at(x, m.pixelY), colour);
    }
    // Nothing else: a Probe is never drawn as a line.
    EXPECT_EQ(h.grid.count(colours::Red), 0);
}

// What each shot costs, and which shots are not shots at all.
struct CostCase {
    ShotKind kind;
    const char* equation;
    Result result;
    bool counted;
    int scoreChange;
};

class ShotCosts : public ::testing::TestWithParam<CostCase> {};

TEST_P(ShotCosts, ChargeAsTheGameDoes) {
    const CostCase& c = GetParam();
    PlayHarness h({{"Y=(X-1)^2-4", 2, 1}, {"X^2+Y^2=5^2", 3, 2}});
    const ShotOutcome outcome = h.shoot(c.kind, c.equation);
    EXPECT_EQ(outcome.result, c.result) << c.equation;
    EXPECT_EQ(outcome.counted, c.counted) << c.equation;
    EXPECT_EQ(outcome.scoreChange, c.scoreChange) << c.equation;
    EXPECT_EQ(h.play.score(), c.scoreChange);
    EXPECT_EQ(h.play.probeCost(), c.kind == ShotKind::Probe && c.counted ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, ShotCosts,
    ::testing::Values(CostCase{ShotKind::Tracker, "Y=(X-1)^2-4", Result::Found, true, 35},
                      CostCase{ShotKind::Tracker, "X^2+Y^2=25", Result::Found, true, 40},
                      CostCase{ShotKind::Tracker, "Y=X^2", Result::Missed, true, -10},
                      CostCase{ShotKind::Tracker, "X^2+Y^2=-1", Result::NoGraph, true, -10},
                      CostCase{ShotKind::Tracker, "Y=X+100", Result::GraphOffScreen, true, -10},
                      CostCase{ShotKind::Tracker, "Y=3", Result::LineAsTracker, false, 0},
                      CostCase{ShotKind::Tracker, "X=3", Result::LineAsTracker, false, 0},
                      CostCase{ShotKind::Tracker, "Y=X^2+2X", Result::NotUnderstood, false, 0},
                      CostCase{ShotKind::Tracker, "Y=(X", Result::Refused, false, 0},
                      CostCase{ShotKind::Probe, "Y=X", Result::NotAProbe, false, 0},
                      CostCase{ShotKind::Probe, "X^2=4", Result::NotAProbe, false, 0},
                      CostCase{ShotKind::Probe, "X=20", Result::ProbeOffScreen, true, -1},
                      CostCase{ShotKind::Probe, "Y=-8.5", Result::ProbeOffScreen, true, -1},
                      CostCase{ShotKind::Probe, "Y=-8", Result::NoIntersections, true, -1},
                      CostCase{ShotKind::Probe, "X=1", Result::ProbeMarked, true, -1}),
    [](const ::testing::TestParamInfo<CostCase>& info) { return "Case" + std::to_string(info.index); });

TEST(TrackerPlay, ProbesCostOneTwoThreeAndFiveCostFifteen) {
    PlayHarness h({{"Y=(X-1)^2-4", 2, 1}});
    std::vector<int> scores;
    for (const char* probe : {"X=1", "Y=30", "X=-9", "Y=0", "X=4"})
        scores.push_back((h.shoot(ShotKind::Probe, probe), h.play.score()));
    EXPECT_EQ(scores, (std::vector<int>{-1, -3, -6, -10, -15}));
    EXPECT_EQ(h.play.probeCost(), 6);
}

// The six differences decide: all below 0.01 is exact, all below 0.21 is close enough, and a graph of
// another kind is never found however near it comes.
struct JudgeCase {
    const char* tracker;
    Result result;
    bool exact;
};

class Judging : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judging, ByTheSixDifferences) {
    const JudgeCase& c = GetParam();
    PlayHarness h({{"Y=2X-1", 1, 1}, {"(X-4)^2+(Y+1)^2=3^2", 3, 2}, {"(X-1)(Y-1)=2", 6, 2}});
    const ShotOutcome outcome = h.shoot(ShotKind::Tracker, c.tracker);
    EXPECT_EQ(outcome.result, c.result) << c.tracker;
    if (c.result == Result::Found) {
        EXPECT_EQ(outcome.exact, c.exact) << c.tracker;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trackers, Judging,
    ::testing::Values(
        // The same graphs written otherwise: multiplied through, rearranged, as X= or as Y=.
        JudgeCase{"Y=2X-1", Result::Found, true}, JudgeCase{"2Y=4X-2", Result::Found, true},
        JudgeCase{"Y+1=2X", Result::Found, true}, JudgeCase{"X=.5Y+.5", Result::Found, true},
        JudgeCase{"X=(Y+1)/2", Result::Found, true}, JudgeCase{"2(X-4)^2+2(Y+1)^2=18", Result::Found, true},
        JudgeCase{"(4-X)^2+(Y+1)^2=9", Result::Found, true}, JudgeCase{"Y=2/(X-1)+1", Result::Found, true},
        JudgeCase{"2(X-1)(Y-1)=4", Result::Found, true}, JudgeCase{"(2X-2)(Y-1)=4", Result::Found, true},
        JudgeCase{"X=2/(Y-1)+1", Result::Found, true}, JudgeCase{"X=2/(Y+1)+1", Result::Missed, false},
        // Near: every difference below 0.01 is still exact, below 0.21 close enough.
        JudgeCase{"Y=2X-1.005", Result::Found, true}, JudgeCase{"Y=2X-1.1", Result::Found, false},
        JudgeCase{"Y=2X-1.4", Result::Found, false}, JudgeCase{"(X-4.1)^2+(Y+1)^2=3^2", Result::Found, false},
        JudgeCase{"(X-4.3)^2+(Y+1)^2=3^2", Result::Missed, false},
        JudgeCase{"Y=2X-1.5", Result::Missed, false}, JudgeCase{"(X-1)(Y-1)=2.3", Result::Missed, false},
        JudgeCase{"Y=-2X-1", Result::Missed, false},
        // An ellipse all but the circle is the circle (both are kind 11).
        JudgeCase{"(X-4)^2/3^2+(Y+1)^2/3.005^2=1", Result::Found, true},
        JudgeCase{"(X-4)^2/3^2+(Y+1)^2/3.1^2=1", Result::Found, false}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return "Case" + std::to_string(info.index); });

TEST(TrackerPlay, OfTwoMatchingGraphsTheOneMadeFirstIsFound) {
    PlayHarness h({{"Y=X^2", 2, 1}, {"Y=(X-1)^2-4", 2, 1}, {"Y=X^2", 2, 2}});
    ShotOutcome first = h.shoot(ShotKind::Tracker, "Y=X^2");
    EXPECT_EQ(first.foundGraph, 1);
    ShotOutcome second = h.shoot(ShotKind::Tracker, "Y=X^2");
    EXPECT_EQ(second.foundGraph, 3);
    EXPECT_EQ(h.play.hiddenLeft(), 1);
    EXPECT_EQ(h.shoot(ShotKind::Tracker, "Y=X^2").result, Result::Missed);
}

// A found graph is no longer hidden: later Probes do not mark it, and it earns its points once.
TEST(TrackerPlay, AFoundGraphIsNoLongerMarked) {
    PlayHarness h({{"Y=2X-1", 1, 1}, {"X^2+Y^2=5^2", 3, 2}});
    EXPECT_EQ(h.shoot(ShotKind::Probe, "X=0").marks.size(), 3u);
    EXPECT_EQ(h.shoot(ShotKind::Tracker, "X^2+Y^2=25").result, Result::Found);
    const ShotOutcome after = h.shoot(ShotKind::Probe, "X=0");
    ASSERT_EQ(after.marks.size(), 1u);
    EXPECT_EQ(after.marks[0].graph, 1);
    EXPECT_EQ(h.shoot(ShotKind::Tracker, "X^2+Y^2=25").result, Result::Missed);
}

// The board's copy is taken after a graph is found while others remain, and put back on the board by
// the Tracker after a missed one, which wipes the missed graph.
TEST(TrackerPlay, AMissedTrackersGraphGoesAtTheNextTracker) {
    PlayHarness h({{"Y=2X-1", 1, 1}, {"X^2+Y^2=5^2", 3, 2}, {"Y=-X^2+6", 2, 1}});
    h.copy.takeFromBoard();
    EXPECT_EQ(h.shoot(ShotKind::Tracker, "Y=X-3").result, Result::Missed);
    EXPECT_TRUE(h.play.missedOnBoard());
    const long missedPixels = h.grid.count(colours::Red);
    EXPECT_GT(missedPixels, 300);
    h.shoot(ShotKind::Probe, "X=1");
    EXPECT_EQ(h.grid.count(colours::Red), missedPixels);
    EXPECT_EQ(h.copy.putBack, 0);

    // Found: the missed graph goes, the found one is drawn and kept in the copy.
    EXPECT_EQ(h.shoot(ShotKind::Tracker, "Y=2X-1").result, Result::Found);
    EXPECT_EQ(h.copy.putBack, 1);
    EXPECT_FALSE(h.play.missedOnBoard());
    EXPECT_EQ(h.grid.at(300, 270), colours::Red);  // (0, -1) on the found line
    EXPECT_NE(h.grid.at(300, 330), colours::Red);  // (0, -3) on the missed one
    EXPECT_EQ(h.copy.taken, 2);
    EXPECT_EQ(h.copy.copy.at(300, 270), colours::Red);
}

}  // namespace
}  // namespace quorvane
