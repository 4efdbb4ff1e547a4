/*
 * Tests TrackerGame through GameHarness, which supplies the board with its copy, the score and
 * message boxes, and a host that records focus, pointer visibility and entry-box clears. Games are
 * opened with NoviceChoice, ExpertChoice or PracticeChoice and played with the harness's probe,
 * tracker and shoot calls. The checks cover scoring, messages in both layouts, what is drawn on
 * the board, the 620-character shot history with its "Q" mark, control states, forfeiting and the
 * Records offer. The display helpers RevealedPieces, DrawRevealedEquations, HiddenCountCaption,
 * LegendOf and DrawLegend are tested directly against a RecordingSurface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "RecordsHarness.h"
#include "TrackerTestSupport.h"
#include "games/tracker/TrackerGame.h"
#include "games/tracker/TrackerTexts.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

using tracker_testing::GameHarness;
using tracker_testing::RecordsHarness;
using tracker_testing::ShiftedLine;
using tracker_testing::TestRandom;

// Finds every graph still hidden by its own equation, in order.
void FindAll(GameHarness& h) {
    // The loop walks a copy because each hit changes the game's graphs. Found graphs are skipped
    // and the loop stops shooting once the game is over.
    for (const HiddenGraph& g : std::vector<HiddenGraph>(h.game->hiddenGraphs())) {
        if (!g.found && !h.game->over()) h.tracker(g.equation);
    }
}

// A hidden line "Y=mX+k" (as the generator writes it) written as X = (Y - k) / m.
std::string LineAsXOfY(const std::string& equation) {
    // This assumes the "Y=" prefix, so m lies between index 2 and the X. For example, "Y=2X-3"
    // gives m "2" and k "-3", hence "X=(Y-(-3))/(2)". "Y=X" gives empty m and k, which become 1
    // and 0. "Y=-X+4" gives m "-", which becomes -1.
    const std::size_t x = equation.find('X');
    std::string m = equation.substr(2, x - 2);
    std::string k = equation.substr(x + 1);
    if (m.empty()) m = "1";
    if (m == "-") m = "-1";
    if (k.empty()) k = "0";
    return "X=(Y-(" + k + "))/(" + m + ")";
}

TEST(TrackerGame, OpeningANoviceGame) {
    GameHarness h(3);
    TestRandom marks(4);
    h.game->Open(NoviceChoice(2, 3, marks));
    const TrackerGame& game = *h.game;
    // Novice with types 2 and 3 yields three graphs, and the caption has no "still" while none has
    // been found.
    ASSERT_EQ(game.graphCount(), 3);
    EXPECT_EQ(game.hiddenLeft(), 3);
    EXPECT_EQ(game.hiddenCountCaption(), "3 graphs\r\nhidden");
    EXPECT_EQ(h.score.text(), "0");
    EXPECT_TRUE(game.controls().scoreShown);
    EXPECT_EQ(game.controls().probeOrTrackerLabel, "Probe:");
    EXPECT_EQ(game.controls().switchCaption, " &Switch to Tracker");
    EXPECT_FALSE(game.controls().graphEquationEnabled);
    EXPECT_FALSE(game.controls().newGameShown);
    EXPECT_EQ(game.shotKind(), ShotKind::Probe);
    EXPECT_TRUE(h.host.pointerShown);

    // The legend: the two types' names beside the X and O marks, P = 15 for a Parabola.
    ASSERT_EQ(game.legend().items.size(), 2u);
    EXPECT_EQ(game.legend().p, 15);
    EXPECT_EQ(game.legend().items[0].text, "Parabola");
    EXPECT_EQ(game.legend().items[1].text, "Circle");

    // The game record: types, marks and equations of the graphs as made.
    const TrackerGameRecord& record = game.record();
    std::string equations;
    for (int i = 0; i < 3; ++i) {
        const HiddenGraph& g = game.hiddenGraphs()[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.trTypeA[static_cast<std::size_t>(i)], g.type);
        EXPECT_EQ(record.trTypeB[static_cast<std::size_t>(i)], g.mark);
        EXPECT_EQ(g.type, g.mark == 1 ? 2 : 3);
        equations += g.equation + ",";
    }
    // The record has a fourth type slot, which stays 0 in a three-graph game.
    EXPECT_EQ(record.trTypeA[3], 0);
    EXPECT_EQ(record.hiddenGraphs.text(), equations);
    // The grid was drawn (the board cleared first) and the copy taken from it; no graph is shown.
    EXPECT_GT(h.grid.count(colours::Black), 500);
    EXPECT_EQ(h.copy.taken, 1);
    EXPECT_EQ(h.copy.copy.pixels(), h.grid.pixels());
    EXPECT_EQ(h.grid.count(colours::Red), 0);
}

TEST(TrackerGame, AnExpertGameShowsNoLegendAndHasTwoTypes) {
    // Across seeds 1 to 20, every six-graph expert game must use exactly two families, with types
    // 5 and 6 counted as one.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        GameHarness h(seed);
        TestRandom choices(seed + 100);
        h.game->Open(ExpertChoice(6, choices));
        EXPECT_TRUE(h.game->legend().items.empty());
        std::set<int> families;
        for (const HiddenGraph& g : h.game->hiddenGraphs())
            families.insert(g.type == 6 ? 5 : g.type);
        EXPECT_EQ(families.size(), 2u) << "seed " << seed;
        EXPECT_EQ(h.game->hiddenCountCaption(), "6 graphs\r\nhidden");
    }
}

TEST(TrackerGame, ProbesCostOneTwoThreeAndFiveCostFifteen) {
    GameHarness h;
    TestRandom marks(2);
    h.game->Open(NoviceChoice(1, 3, marks));
    std::vector<std::string> scores;
    for (const char* probe : {"X=1", "Y=-2", "X=30", "Y=7.5", "X=-4"}) {
        const TrackerShotReport report = h.probe(probe);
        EXPECT_TRUE(report.acted);
        EXPECT_TRUE(report.outcome.counted);
        scores.push_back(h.score.text());
    }
    // The nth probe costs n, so the running totals are -1, -3 (-1-2), -6, -10 and -15.
    EXPECT_EQ(scores, (std::vector<std::string>{"-1", "-3", "-6", "-10", "-15"}));
    EXPECT_EQ(h.game->score(), -15);
    EXPECT_EQ(h.game->shotCount(), 5);
    EXPECT_EQ(h.game->history().text(), "ZX=1,ZY=-2,ZX=30,ZY=7.5,ZX=-4,");
}

// The messages of each kind of shot, in both layouts.
struct MessageCase {
    ShotKind kind;
    const char* equation;
    const char* message;
    const char* smallMessage;
    bool counted;
};

class ShotMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ShotMessages, AreTheScreensWords) {
    const MessageCase& c = GetParam();
    for (bool small : {false, true}) {
        // The third harness argument selects the small layout, so each case is checked in both
        // layouts on the same seed.
        GameHarness h(9, nullptr, small);
        TestRandom marks(1);
        h.game->Open(NoviceChoice(3, 4, marks));  // circles and ellipses only
        const TrackerShotReport report = h.shoot(c.kind, c.equation);
        EXPECT_EQ(report.message, small ? c.smallMessage : c.message) << c.equation;
        EXPECT_EQ(h.message.text(), report.message);
        EXPECT_EQ(report.outcome.counted, c.counted);
        EXPECT_EQ(h.game->shotCount(), c.counted ? 1 : 0);
        // A shot that counts disables Graph Equation until the equation changes; others leave it on.
        EXPECT_EQ(h.game->controls().graphEquationEnabled,
                  !c.counted && report.outcome.result != ShotOutcome::Result::NotUnderstood);
    }
}

// The counted cases are three failed trackers and an off-screen probe (x = 11). Refused shapes and
// unreadable equations are not counted. Test names are Case0 to Case7 in this order.
INSTANTIATE_TEST_SUITE_P(
    Shots, ShotMessages,
    ::testing::Values(
        MessageCase{ShotKind::Tracker, "Y=.5X+1", "Tracker missed.", "Tracker missed.", true},
        MessageCase{ShotKind::Tracker, "X^2+Y^2=-1", "There is no graph for that equation.",
                    "There is no graph for that equation.", true},
        MessageCase{ShotKind::Tracker, "Y=X+100", "This graph is not on the screen.",
                    "This graph is not on the screen.", true},
        MessageCase{ShotKind::Tracker, "Y=2",
                    "Horizontal and vertical lines are Probes.  For a Probe, click the \"Switch\" button.",
                    "Horizontal and vertical lines are Probes.\r\rFor a Probe, click the \"Switch\" button.",
                    false},
        MessageCase{ShotKind::Probe, "Y=X",
                    "Probes are horizontal or vertical.  If you meant Tracker, click the 'Switch' button.",
                    "Probes are horizontal or vertical.\r\rIf you meant Tracker, click the 'Switch' button.",
                    false},
        MessageCase{ShotKind::Probe, "X=11", "This Probe is off the screen.", "This Probe is off the screen.",
                    true},
        MessageCase{ShotKind::Tracker, "Y=X^2+2X", "This program doesn't understand that form.",
                    "This program doesn't understand that form.", false},
        MessageCase{ShotKind::Probe, "X=(1", "You are missing one right parenthesis.",
                    "You are missing one right parenthesis.", false}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return "Case" + std::to_string(info.index); });

// Probes through a hidden circle's centre, tangent to it and beyond it, in a practice game whose circle
// lies wholly on the grid.
TEST(TrackerGame, ProbesThroughATangentToAndBeyondACircle) {
    // The loop tries seeds until the practice circle fits inside x -9..9 and y -7..7. The ASSERT
    // stops the search at 200 seeds.
    for (std::uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 200u);
        GameHarness h(seed);
        h.game->Open(PracticeChoice(3, std::nullopt));
        const HiddenGraph& circle = h.game->hiddenGraphs()[0];
        // The centre is read as the negated shifts at index 1 and 4 of the circle's terms, and the
        // radius as the square root of the negated constant.
        const float cx = -circle.terms.shift[1], cy = -circle.terms.shift[4];
        const float r = std::sqrt(-circle.terms.constant);
        if (cx - r < -9 || cx + r > 9 || cy - r < -7 || cy + r > 7) continue;
        // Coordinates are truncated to whole numbers. The expectations of two crossings, exactly
        // one tangent mark at x = cx, and none beyond hold only when the centre and radius are
        // whole.
        const auto number = [](float v) { return std::to_string(static_cast<int>(v)); };
        TrackerShotReport centre = h.probe("X=" + number(cx));
        EXPECT_EQ(centre.message, "Probe completed.");
        EXPECT_EQ(centre.outcome.marks.size(), 2u);
        TrackerShotReport tangent = h.probe("Y=" + number(cy + r));
        EXPECT_EQ(tangent.message, "Probe completed.");
        ASSERT_EQ(tangent.outcome.marks.size(), 1u);
        EXPECT_EQ(tangent.outcome.marks[0].x, cx);
        TrackerShotReport beyond = h.probe("X=" + number(cx + r + 1));
        EXPECT_EQ(beyond.message, "No intersections found on the screen.");
        EXPECT_TRUE(beyond.outcome.marks.empty());
        // The three probes cost 1 + 2 + 3 = 6.
        EXPECT_EQ(h.game->score(), -6);
        return;
    }
}

// A wrong Tracker, a Tracker with no graph and a Tracker off the screen each cost 10.
TEST(TrackerGame, WrongTrackersCostTen) {
    GameHarness h;
    TestRandom marks(1);
    h.game->Open(NoviceChoice(3, 4, marks));
    for (const char* tracker : {"Y=.5X+1", "X^2+Y^2=-1", "Y=X+100"})
        h.tracker(tracker);
    EXPECT_EQ(h.game->score(), -30);
    EXPECT_EQ(h.score.text(), "-30");
    EXPECT_EQ(h.game->history().text(), "Y=.5X+1,X^2+Y^2=-1,Y=X+100,");
}

TEST(TrackerGame, AParabolaTrackerEarnsThirtyFive) {
    GameHarness h(12);
    TestRandom marks(1);
    h.game->Open(NoviceChoice(2, 1, marks));
    const HiddenGraph& parabola = h.game->hiddenGraphs()[0];
    ASSERT_EQ(parabola.type, 2);
    // No probe was fired, so the whole score of 35 is the reward for this one parabola.
    const TrackerShotReport report = h.tracker(parabola.equation);
    EXPECT_EQ(report.outcome.result, ShotOutcome::Result::Found);
    EXPECT_EQ(report.outcome.foundGraph, 1);
    EXPECT_EQ(h.game->score(), 35);
    EXPECT_EQ(h.score.text(), "35");
    // The message counts the graphs left, 2 of 3 here.
    EXPECT_EQ(report.message, "Right!  There are 2 graphs left to find.");
    EXPECT_EQ(h.game->hiddenCountCaption(), "2 graphs\r\nstill\r\nhidden");
    EXPECT_FALSE(h.game->controls().graphEquationEnabled);
}

// "Right!" within 0.01 in all six values, "Close enough!" within 0.21, over many lines: the line moved
// along x by 0.001 or by 0.05, and the line written as X = (Y - k) / m.
TEST(TrackerGame, RightAndCloseEnoughAndLinesWrittenAsXOfY) {
    // Each seed gives a one-line practice game, and each variant uses a fresh harness so its shot
    // is the first. Shifting by .001 must say "Right!", by .05 "Close enough!", and the X-of-Y
    // form "Right!". Any of them finds the only graph and wins.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        for (const auto& [tracker, word] : std::vector<std::pair<std::string, std::string>>{
                 {".001", "Right!"}, {".05", "Close enough!"}, {"", "Right!"}}) {
            GameHarness h(seed);
            h.game->Open(PracticeChoice(1, std::nullopt));
            const std::string line = h.game->hiddenGraphs()[0].equation;
            const std::string shot = tracker.empty() ? LineAsXOfY(line) : ShiftedLine(line, tracker);
            const TrackerShotReport report = h.tracker(shot);
            EXPECT_EQ(report.message, word + "   You found it!") << line << " as " << shot;
            EXPECT_TRUE(h.game->won());
        }
    }
}

TEST(TrackerGame, FindingGraphsCountsDownAndWinning) {
    GameHarness h(5);
    TestRandom marks(8);
    h.game->Open(NoviceChoice(1, 5, marks));
    const std::vector<HiddenGraph> graphs = h.game->hiddenGraphs();
    h.probe("X=2");
    EXPECT_EQ(h.tracker(graphs[0].equation).message, "Right!  There are 2 graphs left to find.");
    EXPECT_EQ(h.tracker(graphs[1].equation).message, "Right!  There is 1 graph left to find.");
    EXPECT_EQ(h.game->hiddenCountCaption(), "1 graph\r\nstill\r\nhidden");
    const TrackerShotReport last = h.tracker(graphs[2].equation);
    EXPECT_EQ(last.message, "Right!   You found them all!");
    EXPECT_TRUE(last.won);
    EXPECT_FALSE(h.game->controls().hiddenCountShown);
    // The probe costs 1. With types 1 and 5, a line earns 30 and a type-5 graph 50. For example,
    // two lines and one type-5 graph give -1 + 30 + 30 + 50 = 109.
    int expected = -1;
    for (const HiddenGraph& g : graphs)
        expected += g.type == 1 ? 30 : 50;
    EXPECT_EQ(h.game->score(), expected);

    // The end of a won game: the controls, and the record with its shots.
    const TrackerControls& c = h.game->controls();
    EXPECT_FALSE(c.graphEquationShown);
    EXPECT_FALSE(c.switchShown);
    EXPECT_FALSE(c.forfeitShown);
    EXPECT_TRUE(c.newGameShown);
    EXPECT_FALSE(c.entryEnabled);
    EXPECT_FALSE(c.mouseReadoutShown);
    EXPECT_FALSE(h.host.pointerShown);
    EXPECT_EQ(h.host.focus, "grid");
    const TrackerGameRecord& record = h.game->record();
    // Four shots: the probe and three hits.
    EXPECT_EQ(record.trShotCount, 4);
    EXPECT_GE(record.gameId, 0);
    EXPECT_LT(record.gameId, 1000);
    const std::string list =
        "ZX=2," + graphs[0].equation + "," + graphs[1].equation + "," + graphs[2].equation + ",";
    EXPECT_EQ(record.shotList.text(), list);
    // The history is not full, so the stored list's 621st byte is a space, not "Q".
    EXPECT_EQ(record.shotList.bytes()[620], ' ');
    // NewGame returns the chooser matching the finished game's mode: NoviceTypes here, Practice in
    // a practice game.
    EXPECT_EQ(h.game->NewGame(), TrackerChooser::NoviceTypes);

    // Nothing more is taken.
    EXPECT_FALSE(h.tracker(graphs[0].equation).acted);
    ScriptedDialogs dialogs;
    EXPECT_FALSE(h.game->Forfeit(dialogs));
    EXPECT_TRUE(dialogs.shown().empty());
}

// After "Tracker missed." the missed graph stays on the board through later Probes (whose marks go on the
// board and its copy) and is wiped at the next Tracker; the marks stay.
TEST(TrackerGame, TheMissedGraphStaysThroughProbesAndGoesAtTheNextTracker) {
    GameHarness h(2);
    TestRandom marks(1);
    h.game->Open(NoviceChoice(3, 4, marks));
    ASSERT_EQ(h.tracker("Y=.5X+1").message, "Tracker missed.");
    EXPECT_TRUE(h.game->missedOnBoard());
    // The board maps x to 300 + 30x and y to 240 - 30y. The point (4, 3) lies on Y=.5X+1, so it is
    // red while that missed graph is shown.
    const Colour onMissed = h.grid.at(300 + 4 * 30, 240 - 3 * 30);  // (4, 3)
    EXPECT_EQ(onMissed, colours::Red);

    std::vector<ProbeMark> drawn;
    // Probes drawn after a miss must leave the missed graph's red in place.
    for (const char* probe : {"X=0", "Y=1", "X=-3"}) {
        const TrackerShotReport report = h.probe(probe);
        drawn.insert(drawn.end(), report.outcome.marks.begin(), report.outcome.marks.end());
        EXPECT_EQ(h.grid.at(300 + 4 * 30, 240 - 3 * 30), colours::Red) << probe;
    }
    ASSERT_FALSE(drawn.empty());

    // The second miss wipes the first graph, so (4, 3) is no longer red, and draws Y=-.5X-1
    // through (4, -3).
    EXPECT_EQ(h.tracker("Y=-.5X-1").message, "Tracker missed.");
    EXPECT_NE(h.grid.at(300 + 4 * 30, 240 - 3 * 30), colours::Red);
    EXPECT_EQ(h.grid.at(300 + 4 * 30, 240 + 3 * 30), colours::Red);  // (4, -3) on the new one
    for (const ProbeMark& m : drawn) {
        // A mark of 1 is checked at its own pixel in dark green. The other mark is checked 9
        // pixels to its left in blue.
        const int x = m.mark == 1 ? m.pixelX : m.pixelX - 9;
        EXPECT_EQ(h.grid.at(x, m.pixelY), m.mark == 1 ? colours::DarkGreen : colours::Blue);
    }
}

// Once the history would pass 620 characters it is full: later shots are counted and charged but not
// recorded, and the stored shotList carries "Q" as its 621st character whatever the entries' lengths.
TEST(TrackerGame, AFullHistoryEndsWithQ) {
    // Each probe entry takes its length plus 2 characters, for the "Z" and the comma. The history
    // stops at the largest multiple of the entry length not above 620. "X=1" (entry 5) fills
    // exactly 620, while "Y=-2.5" (entry 8) stops at 616 and the two 11-character entries stop at
    // 616.
    for (const char* probe : {"X=1", "Y=-2.5", "X=-1.0625", "Y=.123456"}) {
        GameHarness h(4);
        h.game->Open(PracticeChoice(3, std::nullopt));
        int shots = 0;
        while (!h.game->history().full()) {
            h.probe(probe);
            ++shots;
        }
        const std::size_t entry = std::string(probe).size() + 2;
        EXPECT_EQ(h.game->history().text().size(), (620 / entry) * entry) << probe;
        h.probe("Y=0");
        FindAll(h);
        ASSERT_TRUE(h.game->won());
        const TrackerGameRecord& record = h.game->record();
        // The count includes the probes charged after the history filled: the extra "Y=0" probe
        // and the one tracker that finds the practice game's single circle.
        EXPECT_EQ(record.trShotCount, shots + 2);
        EXPECT_EQ(record.shotList.bytes()[620], 'Q') << probe;
        // Unused bytes up to index 619 are spaces, whatever the entry length, so "Q" always sits
        // at index 620.
        for (std::size_t i = h.game->history().text().size(); i < 620; ++i)
            EXPECT_EQ(record.shotList.bytes()[i], ' ');
    }
}

TEST(TrackerGame, SwitchTogglesTheModeAndClearsTheBoxAfterAShot) {
    GameHarness h;
    h.game->Open(PracticeChoice(2, std::nullopt));
    h.message.setText("old");
    // Switching clears the message box and moves focus to the entry box. `cleared` counts how
    // often the entry box was emptied.
    h.game->Switch();
    EXPECT_EQ(h.game->shotKind(), ShotKind::Tracker);
    EXPECT_EQ(h.game->controls().probeOrTrackerLabel, "Tracker:");
    EXPECT_EQ(h.game->controls().switchCaption, " &Switch to Probe");
    EXPECT_EQ(h.message.text(), "");
    EXPECT_EQ(h.host.cleared, 0);
    EXPECT_EQ(h.host.focus, "entry");

    // After a refused shot the box keeps its text; after a graphed one Switch empties it.
    h.game->EquationChanged("Y=3");
    // In Tracker mode, "Y=3" is refused as a horizontal line. The following Switch therefore keeps
    // the box's text.
    h.game->GraphEquation("Y=3");
    h.game->Switch();
    EXPECT_EQ(h.host.cleared, 0);
    EXPECT_EQ(h.game->controls().switchCaption, " &Switch to Tracker");
    h.game->EquationChanged("X=3");
    // "X=3" is a counted probe. After a counted shot, Switch empties the box once, and a second
    // Switch with no shot between does not clear it again.
    h.game->GraphEquation("X=3");
    EXPECT_FALSE(h.game->controls().graphEquationEnabled);
    h.game->Switch();
    EXPECT_EQ(h.host.cleared, 1);
    h.game->Switch();
    EXPECT_EQ(h.host.cleared, 1);
}

TEST(TrackerGame, GraphEquationNeedsAnEquation) {
    GameHarness h;
    h.game->Open(PracticeChoice(2, std::nullopt));
    // GraphEquation acts only after EquationChanged has supplied an equation, and only once per
    // change. An empty equation disables it.
    EXPECT_FALSE(h.game->GraphEquation("X=1").acted);
    h.game->EquationChanged("X=1");
    EXPECT_TRUE(h.game->GraphEquation("X=1").acted);
    EXPECT_FALSE(h.game->GraphEquation("X=1").acted);
    h.game->EquationChanged("");
    EXPECT_FALSE(h.game->controls().graphEquationEnabled);
}

// Practice: the score is kept but never shown, and a won game is not offered to the Records.
TEST(TrackerGame, PracticeHidesTheScoreAndAsksNoRecordsQuestion) {
    RecordsHarness records;
    GameHarness h(6, &records.services);
    // A practice game with types 1 and 2, played to a win while a Records file is available.
    h.game->Open(PracticeChoice(1, 2));
    EXPECT_FALSE(h.game->controls().scoreShown);
    h.probe("X=1");
    h.tracker("Y=.5X+1.25");
    FindAll(h);
    ASSERT_TRUE(h.game->won());
    EXPECT_EQ(h.score.text(), "");
    EXPECT_FALSE(h.game->controls().scoreShown);
    EXPECT_TRUE(records.dialogs.shown().empty());
    // No dialog was shown and the novice section of the Records is still empty.
    EXPECT_EQ(records.index(RecordsSection::TrackerNovice).count, 0);
    EXPECT_EQ(h.game->NewGame(), TrackerChooser::Practice);
}

TEST(TrackerGame, AWonNoviceGameIsOfferedToTheRecords) {
    RecordsHarness records;
    GameHarness h(6, &records.services);
    TestRandom marks(3);
    h.game->Open(NoviceChoice(1, 2, marks));
    // The Yes answer and the name "Ada" are primed for the offer that comes with the winning shot.
    records.dialogs.answerMessage(DialogAnswer::Yes);
    records.dialogs.answerText(std::string("Ada"));
    h.probe("X=1");
    FindAll(h);
    ASSERT_TRUE(h.game->won());
    const SectionIndex index = records.index(RecordsSection::TrackerNovice);
    ASSERT_EQ(index.count, 1);
    // The rank-1 slot holds this game's score and game id.
    EXPECT_EQ(index.scoreOfSlot(index.slotAtRank(1)), h.game->score());
    EXPECT_EQ(index.gameIdOfSlot(index.slotAtRank(1)), h.game->record().gameId);
    // At least three dialogs: the offer, the name entry and the final confirmation.
    ASSERT_GE(records.dialogs.shown().size(), 3u);
    EXPECT_EQ(records.dialogs.shown()[0].text,
              "Congratulations!  Do you want to add your game to the Records?");
    EXPECT_EQ(records.dialogs.shown()[0].title, "Tracker Records");
    EXPECT_EQ(records.dialogs.shown().back().text, "Your game has been added to the Records.");
}

// Forfeit asks first; on Yes the graphs still hidden are revealed: their equations listed in their marks'
// colours with raised exponents, their graphs drawn on the board in those colours.
TEST(TrackerGame, ForfeitRevealsTheGraphsStillHidden) {
    GameHarness h(7);
    TestRandom marks(5);
    h.game->Open(NoviceChoice(3, 2, marks));
    const std::vector<HiddenGraph> graphs = h.game->hiddenGraphs();
    // The first graph is found before forfeiting, so only graphs 2 and 3 stay hidden.
    h.tracker(graphs[0].equation);

    ScriptedDialogs no;
    no.answerMessage(DialogAnswer::No);
    // Answering No leaves the game running and returns focus to the board.
    EXPECT_FALSE(h.game->Forfeit(no));
    EXPECT_EQ(no.shown()[0].text, "Do you want to forfeit this game?");
    EXPECT_EQ(no.shown()[0].title, "Tracker");
    EXPECT_EQ(h.host.focus, "grid");
    EXPECT_FALSE(h.game->forfeited());

    ScriptedDialogs yes;
    yes.answerMessage(DialogAnswer::Yes);
    const long blueBefore = h.grid.count(colours::Blue), greenBefore = h.grid.count(colours::DarkGreen);
    ASSERT_TRUE(h.game->Forfeit(yes));
    EXPECT_TRUE(h.game->forfeited());
    ASSERT_EQ(h.game->revealed().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const RevealedEquation& r = h.game->revealed()[i];
        // Revealed graphs keep their 1-based numbers, 2 and 3 here. A mark of 1 is listed in dark
        // green and any other mark in blue.
        EXPECT_EQ(r.graph, static_cast<int>(i) + 2);
        EXPECT_EQ(r.equation, graphs[i + 1].equation);
        EXPECT_EQ(r.colour, graphs[i + 1].mark == 1 ? colours::DarkGreen : colours::Blue);
    }
    // More than 200 new blue or dark green pixels show the revealed graphs were drawn on the
    // board.
    EXPECT_GT(h.grid.count(colours::Blue) + h.grid.count(colours::DarkGreen), blueBefore + greenBefore + 200);
    const TrackerControls& c = h.game->controls();
    EXPECT_FALSE(c.messageShown);
    EXPECT_FALSE(c.entryShown);
    EXPECT_FALSE(c.probeOrTrackerLabelShown);
    EXPECT_FALSE(c.hiddenCountShown);
    EXPECT_FALSE(c.scoreShown);
    EXPECT_FALSE(c.graphEquationShown);
    EXPECT_TRUE(c.newGameShown);
    EXPECT_FALSE(h.game->won());
    h.game->EquationChanged("X=1");
    // After forfeiting, Graph Equation does nothing even when the equation has changed.
    EXPECT_FALSE(h.game->GraphEquation("X=1").acted);
}

TEST(TrackerDisplay, RevealedPiecesRaiseExponentsAndSpaceTheEquals) {
    // Each character after "^" becomes a raised piece, and "=" is written with a space on each
    // side.
    EXPECT_EQ(RevealedPieces("(X-4)^2/3^2+Y^2=1"), (std::vector<RevealedPiece>{{"(X-4)", false},
                                                                               {"2", true},
                                                                               {"/3", false},
                                                                               {"2", true},
                                                                               {"+Y", false},
                                                                               {"2", true},
                                                                               {" = 1", false}}));
    RecordingSurface screen(800, 600);
    screen.setPenColour(colours::Black);
    std::vector<RevealedEquation> lines(2);
    lines[0].colour = colours::DarkGreen;
    lines[0].pieces = RevealedPieces("Y=X^2");
    lines[1].colour = colours::Blue;
    lines[1].pieces = RevealedPieces("XY=4");
    // Two lines drawn from base 560. The first line's text is at y 564, and its exponent "2" is
    // raised to y 560 and placed 5 characters of 8 pixels right of x 4. The second line's text is
    // at y 540. The pen colour is back to black afterwards.
    DrawRevealedEquations(screen, lines, 560);
    const auto texts = screen.callsOf(RecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Y = X");
    EXPECT_EQ(texts[0].x1, 4);
    EXPECT_EQ(texts[0].y1, 564);
    EXPECT_EQ(texts[0].colour, colours::DarkGreen);
    EXPECT_EQ(texts[0].font.name, "Arial");
    EXPECT_EQ(texts[0].font.pointSize, 12);
    EXPECT_EQ(texts[1].text, "2");
    EXPECT_EQ(texts[1].x1, 4 + 5 * 8);
    EXPECT_EQ(texts[1].y1, 560);
    EXPECT_EQ(texts[2].text, "XY = 4");
    EXPECT_EQ(texts[2].y1, 540);
    EXPECT_EQ(texts[2].colour, colours::Blue);
    EXPECT_EQ(screen.penColour(), colours::Black);
}

TEST(TrackerDisplay, HiddenCountAndLegend) {
    // The count reads "still" once any graph has been found, that is, when the number left is
    // below the total. With none left it is empty.
    EXPECT_EQ(HiddenCountCaption(3, 3), "3 graphs\r\nhidden");
    EXPECT_EQ(HiddenCountCaption(1, 1), "1 graph\r\nhidden");
    EXPECT_EQ(HiddenCountCaption(2, 5), "2 graphs\r\nstill\r\nhidden");
    EXPECT_EQ(HiddenCountCaption(1, 2), "1 graph\r\nstill\r\nhidden");
    EXPECT_EQ(HiddenCountCaption(0, 3), "");

    // The legend's p value is 20 for Line and Circle, 15 for Circle and Parabola, and 10 for
    // Parabola and Hyperbola.
    EXPECT_EQ(LegendOf({"Line", "Circle"}, {1, 3}, false).p, 20);
    EXPECT_EQ(LegendOf({"Circle", "Parabola"}, {3, 2}, false).p, 15);
    EXPECT_EQ(LegendOf({"Parabola", "Hyperbola"}, {2, 5}, false).p, 10);
    // A single-type legend with an empty second name has one item: its mark at (20, 13) and its
    // text at (38, 1).
    const Legend legend = LegendOf({"Line", ""}, {1, 0}, true);
    ASSERT_EQ(legend.items.size(), 1u);
    EXPECT_EQ(legend.items[0].markX, 20);
    EXPECT_EQ(legend.items[0].markY, 13);
    EXPECT_EQ(legend.items[0].textX, 38);
    EXPECT_EQ(legend.items[0].textY, 1);

    RecordingSurface picture(200, 60);
    DrawLegend(picture, LegendOf({"Line", "Ellipse"}, {1, 4}, false));
    const auto texts = picture.callsOf(RecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "Ellipse");
    EXPECT_EQ(texts[1].x1, 38);
    // The second item's text is at (38, 25).
    EXPECT_EQ(texts[1].y1, 25);
    // The X mark's first stroke from (-9, -9) around (20, 10), in dark green, pen 2 wide.
    const auto lines = picture.callsOf(RecordingSurface::Kind::Line);
    ASSERT_FALSE(lines.empty());
    // The stroke runs from (20 - 9, 10 - 9) to (20 + 9, 10 + 9).
    EXPECT_EQ(lines[0], RecordingSurface::lineCall(11, 1, 29, 19, colours::DarkGreen, 2));
}

}  // namespace
}  // namespace quorvane
