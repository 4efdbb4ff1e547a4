/*
 * Tests replaying stored Tracker games. A record opens into a TrackerReplay that draws on a pixel
 * board and its copy and writes to two message lines. Each NextShot then replays one stored shot
 * by the game's rules until the replay ends: all graphs found, the history cut short, or damaged
 * data. RecordOf builds a Novice record and ReplayHarness wires the replay to test boards. The
 * last tests play a whole game, add it to the Records, load it back and check that the replayed
 * scores match the ones the game showed. A record whose id no longer matches its slot is refused.
 */
#include <gtest/gtest.h>

#include "RecordsHarness.h"
#include "TrackerTestSupport.h"
#include "games/tracker/StoredTrackerLoad.h"
#include "games/tracker/TrackerReplay.h"
#include "games/tracker/TrackerTexts.h"

namespace quorvane {
namespace {

using tracker_testing::GameHarness;
using tracker_testing::PixelBoard;
using tracker_testing::PixelBoardCopy;
using tracker_testing::RecordsHarness;
using tracker_testing::ShiftedLine;
using tracker_testing::TestRandom;

// A stored Novice game: a line (X), a circle (O) and a hyperbola like XY=4 (X), with the given shots.
TrackerGameRecord RecordOf(const std::string& shots, int shotCount) {
    // Only the first three of the six slots are used. The zeros and empty entries fill the rest.
    TrackerGameRecord record;
    record.gameId = 77;
    // The kinds of the three hidden graphs, in the order of the equations below.
    record.trTypeA = {1, 3, 6, 0, 0, 0};
    // The marks: 1 draws an X and 2 draws an O, so the line and the hyperbola are X graphs and the
    // circle is an O graph.
    record.trTypeB = {1, 2, 1, 0, 0, 0};
    // Every equation, the last one included, ends with a comma.
    record.hiddenGraphs.setAnsi("Y=2X-1,X^2+Y^2=5^2,(X-1)(Y-1)=2,");
    // A shot starting with "Z" is replayed as a Probe and any other as a Tracker, for example
    // "ZX=0" is the Probe X=0.
    record.shotList.setAnsi(shots);
    record.trShotCount = static_cast<std::int16_t>(shotCount);
    return record;
}

// With small set, the replay writes the small layout's messages (see
// TheSmallLayoutsThreeMessagesEndWithABlank).
struct ReplayHarness {
    PixelBoard grid;
    PixelBoardCopy copy{grid};
    StoredMessageLine message;
    StoredMessageLine score;
    TrackerReplay replay;
    explicit ReplayHarness(bool small = false) : replay({grid, copy, message, score}, small) {}
};

// The legend has two items although the record hides three graphs.
TEST(TrackerReplay, OpeningShowsTheBoardAndInvitesTheFirstShot) {
    ReplayHarness h;
    ASSERT_TRUE(h.replay.Open(RecordOf("ZX=0,Y=2X-1,", 2), TrackerMode::Novice));
    EXPECT_EQ(h.message.text(), "To watch the replay, click the \"Next Shot\" button.");
    EXPECT_EQ(h.score.text(), "0");
    EXPECT_EQ(h.replay.graphCount(), 3);
    EXPECT_EQ(h.replay.hiddenCountCaption(), "3 graphs\r\nhidden");
    EXPECT_FALSE(h.replay.controls().entryShown);
    EXPECT_FALSE(h.replay.controls().probeOrTrackerLabelShown);
    ASSERT_EQ(h.replay.legend().items.size(), 2u);
    EXPECT_EQ(h.replay.legend().items[0].text, "Line");
    EXPECT_EQ(h.replay.legend().items[1].text, "Circle");
    // Opening takes one copy of the board.
    EXPECT_EQ(h.copy.taken, 1);

    ReplayHarness expert;
    ASSERT_TRUE(expert.replay.Open(RecordOf("ZX=0,", 1), TrackerMode::Expert));
    // The Expert replay shows no legend.
    EXPECT_TRUE(expert.replay.legend().items.empty());
}

// Shot by shot with the game's rules, each message followed by what the next shot is.
TEST(TrackerReplay, ShotByShotWithTheAnnouncements) {
    ReplayHarness h;
    ASSERT_TRUE(h.replay.Open(RecordOf("ZX=0,Y=X,Y=2X-1.1,ZY=30,X^2+Y^2=-1,ZX=3,X^2+Y^2=25,Y=2/(X-1)+1,", 8),
                              TrackerMode::Novice));
    struct Expected {
        ShotKind kind;
        const char* message;
        int score;
    };
    // Scores traced: the first Probe costs 1 (-1) and the miss costs 10 (-11). The close line
    // earns 30 (19). The next Probes cost 2 (17) and then 3 (4), since each counted Probe raises
    // the cost by one. No graph costs 10 (7), the circle earns 40 (44) and the hyperbola 50 (94).
    const std::vector<Expected> expected = {
        {ShotKind::Probe, "Probe completed.  The next shot is a Tracker.", -1},
        {ShotKind::Tracker, "Tracker missed.  The next shot is another Tracker.", -11},
        {ShotKind::Tracker, "Close enough!  The next shot is a Probe.", 19},
        {ShotKind::Probe, "This Probe is off the screen.  The next shot is a Tracker.", 17},
        {ShotKind::Tracker, "There is no graph for that equation.  The next shot is a Probe.", 7},
        {ShotKind::Probe, "Probe completed.  The next shot is a Tracker.", 4},
        {ShotKind::Tracker, "Tracker correct.  The next shot is another Tracker.", 44},
        {ShotKind::Tracker, "Tracker correct.  All hidden graphs were found.", 94},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ReplayedTrackerShot shot = h.replay.NextShot();
        ASSERT_TRUE(shot.acted);
        EXPECT_EQ(shot.number, static_cast<int>(i) + 1);
        EXPECT_EQ(shot.kind, expected[i].kind) << i;
        EXPECT_EQ(shot.message, expected[i].message) << i;
        EXPECT_EQ(h.message.text(), expected[i].message);
        EXPECT_EQ(shot.score, expected[i].score) << i;
        EXPECT_EQ(h.score.text(), std::to_string(expected[i].score));
        EXPECT_EQ(h.replay.controls().probeOrTrackerLabel,
                  expected[i].kind == ShotKind::Probe ? "Probe:" : "Tracker:");
        EXPECT_TRUE(h.replay.controls().entryShown);
    }
    // The entry keeps the last replayed equation.
    EXPECT_EQ(h.replay.currentEquation(), "Y=2/(X-1)+1");
    EXPECT_TRUE(h.replay.atEnd());
    EXPECT_EQ(h.replay.end(), TrackerReplayEnd::AllFound);
    EXPECT_FALSE(h.replay.notice().has_value());
    // After the end, NextShot does nothing.
    EXPECT_FALSE(h.replay.NextShot().acted);
}

// Circle and hyperbola exactly, then the line within 0.21 but not 0.01. The final message keeps
// "Close enough!" before the all-found ending.
TEST(TrackerReplay, TheLastGraphFoundCloseEnough) {
    ReplayHarness h;
    ASSERT_TRUE(h.replay.Open(RecordOf("X^2+Y^2=25,(X-1)(Y-1)=2,Y=2X-1.1,", 3), TrackerMode::Novice));
    h.replay.NextShot();
    h.replay.NextShot();
    EXPECT_EQ(h.replay.NextShot().message, "Close enough!  All hidden graphs were found.");
}

// As in the game, a missed Tracker's graph stays through Probes and goes when the next Tracker is replayed.
TEST(TrackerReplay, AMissedTrackerGoesAtTheNextTracker) {
    // Y=X-3 passes through (5, 2), pixel (450, 180). The second missed Tracker Y=-X+3 passes
    // through (5, -2) instead.
    ReplayHarness h;
    ASSERT_TRUE(h.replay.Open(RecordOf("Y=X-3,ZX=0,Y=-X+3,", 3), TrackerMode::Novice));
    h.replay.NextShot();
    const Colour onFirst = h.grid.at(300 + 5 * 30, 240 - 2 * 30);  // (5, 2)
    EXPECT_EQ(onFirst, colours::Red);
    h.replay.NextShot();
    // The Probe between the two Trackers leaves the missed graph drawn.
    EXPECT_EQ(h.grid.at(300 + 5 * 30, 240 - 2 * 30), colours::Red);
    h.replay.NextShot();
    EXPECT_NE(h.grid.at(300 + 5 * 30, 240 - 2 * 30), colours::Red);
    EXPECT_EQ(h.grid.at(300 + 5 * 30, 240 + 2 * 30), colours::Red);  // (5, -2)
}

// A game whose history was full ends early with its box when the stored shots run out.
TEST(TrackerReplay, AFullHistoryEndsTheReplayEarly) {
    // Each "ZX=1," is 5 characters, so 124 fit exactly into 620. The "Q" after them marks a
    // history that ran out of room, while trShotCount still claims 200 shots.
    std::string shots;
    while (shots.size() + 5 <= 620)
        shots += "ZX=1,";
    shots.resize(620, ' ');
    shots += "Q";
    ReplayHarness h;
    ASSERT_TRUE(h.replay.Open(RecordOf(shots, 200), TrackerMode::Expert));
    int replayed = 0;
    ReplayedTrackerShot shot;
    for (;;) {
        shot = h.replay.NextShot();
        if (shot.end != TrackerReplayEnd::None) break;
        ++replayed;
    }
    // 620 / 5 = 124 Probes replayed before the cut.
    EXPECT_EQ(replayed, 124);
    ASSERT_TRUE(shot.notice.has_value());
    EXPECT_EQ(shot.notice->text, "There was not enough room to save the rest of this game.");
    EXPECT_EQ(shot.notice->title, "Tracker Records");
    // The Probes cost 1, 2, ..., 124, so the score is -(124 * 125) / 2 = -7750.
    EXPECT_EQ(shot.score, -(124 * 125) / 2);
    EXPECT_EQ(h.replay.end(), TrackerReplayEnd::HistoryCutShort);
    EXPECT_FALSE(h.replay.NextShot().acted);
}

// Damaged stored data ends the replay in order with a box: hidden graphs that cannot be rebuilt at the
// opening, and later a missing shot (without the "Q" mark) or one the game would have refused.
TEST(TrackerReplay, DamagedRecordsEndWithABox) {
    // opens tells whether Open succeeds. shotsBeforeEnd counts the shots replayed before the one
    // that ends the replay.
    struct Case {
        std::string hidden;
        std::array<std::int16_t, 6> types;
        std::string shots;
        int count;
        bool opens;
        int shotsBeforeEnd;
    };
    // The first five never open: an unparsable circle, a SIN graph, no graphs, seven equations for
    // six type slots, and a type of 9. The rest fail later: five shots claimed with two stored and
    // no "Q", the refused "Y=(X", the non-Probe "ZY=X", and the line "X=4" given as a Tracker.
    const std::vector<Case> cases = {
        {"Y=2X-1,X^2+Y^2=(,", {1, 3, 0, 0, 0, 0}, "ZX=1,", 1, false, 0},
        {"Y=2X-1,Y=SIN(X),", {1, 3, 0, 0, 0, 0}, "ZX=1,", 1, false, 0},
        {"", {0, 0, 0, 0, 0, 0}, "ZX=1,", 1, false, 0},
        {"Y=X,Y=X,Y=X,Y=X,Y=X,Y=X,Y=X,", {1, 1, 1, 1, 1, 1}, "ZX=1,", 1, false, 0},
        {"Y=2X-1,X^2+Y^2=25,", {1, 9, 0, 0, 0, 0}, "ZX=1,", 1, false, 0},
        {"Y=2X-1,X^2+Y^2=25,", {1, 3, 0, 0, 0, 0}, "ZX=1,Y=X,", 5, true, 2},
        {"Y=2X-1,X^2+Y^2=25,", {1, 3, 0, 0, 0, 0}, "ZX=1,Y=(X,ZX=2,", 3, true, 1},
        {"Y=2X-1,X^2+Y^2=25,", {1, 3, 0, 0, 0, 0}, "ZY=X,", 1, true, 0},
        {"Y=2X-1,X^2+Y^2=25,", {1, 3, 0, 0, 0, 0}, "X=4,", 1, true, 0},
    };
    for (const Case& c : cases) {
        TrackerGameRecord record;
        record.trTypeA = c.types;
        record.trTypeB = {1, 2, 1, 1, 1, 1};
        record.hiddenGraphs.setAnsi(c.hidden);
        record.shotList.setAnsi(c.shots);
        record.trShotCount = static_cast<std::int16_t>(c.count);
        ReplayHarness h;
        EXPECT_EQ(h.replay.Open(record, TrackerMode::Novice), c.opens) << c.hidden << " " << c.shots;
        int shots = 0;
        ReplayedTrackerShot shot;
        // Stops at the first shot that does nothing or that ends the replay. For records that did
        // not open, the count stays 0.
        while ((shot = h.replay.NextShot()).acted && shot.end == TrackerReplayEnd::None)
            ++shots;
        EXPECT_EQ(shots, c.shotsBeforeEnd) << c.shots;
        EXPECT_EQ(h.replay.end(), TrackerReplayEnd::Damaged) << c.hidden << " " << c.shots;
        ASSERT_TRUE(h.replay.notice().has_value());
        // The text tells a record that could not be opened from one cut off partway.
        EXPECT_EQ(h.replay.notice()->text,
                  c.opens ? "This game's record is damaged, so the rest of it cannot be replayed."
                          : "This game's record is damaged, so it cannot be replayed.");
        EXPECT_EQ(h.replay.notice()->title, "Tracker Records");
        EXPECT_FALSE(h.replay.NextShot().acted);
    }
}

// In the small layout the off-screen Probe, no-graph and off-screen-graph messages carry three
// spaces before the announcement, while "Probe completed." keeps two.
TEST(TrackerReplay, TheSmallLayoutsThreeMessagesEndWithABlank) {
    ReplayHarness h(true);
    ASSERT_TRUE(h.replay.Open(RecordOf("ZX=11,X^2+Y^2=-1,Y=X+100,ZX=0,", 4), TrackerMode::Novice));
    EXPECT_EQ(h.replay.NextShot().message, "This Probe is off the screen.   The next shot is a Tracker.");
    EXPECT_EQ(h.replay.NextShot().message,
              "There is no graph for that equation.   The next shot is another Tracker.");
    EXPECT_EQ(h.replay.NextShot().message, "This graph is not on the screen.   The next shot is a Probe.");
    EXPECT_EQ(h.replay.NextShot().message, "Probe completed.  The next shot is a Tracker.");
}

TEST(TrackerReplay, TheButtonAtTheEnd) {
    EXPECT_EQ(TrackerReplay::FinishedCaption(true), "Next Game");
    EXPECT_EQ(TrackerReplay::FinishedCaption(false), "See Records");
    TrackerReplayQueue queue;
    queue.add(RecordOf("ZX=0,", 1), "Ada");
    // With a replay still queued, leaving a replay moves on to it.
    EXPECT_EQ(ExitAfterReplay(&queue, false), ReplayExit::NextReplay);
}

// A game played, won and added to the Records replays to its stored score, shot by shot with the scores
// the game showed.
TEST(TrackerReplay, AStoredGameReplaysToItsStoredScore) {
    // Even seeds play Expert with 4 graphs and odd seeds Novice with types 1 and 3. The Yes answer
    // and the name "Grace" are queued for the dialogs that add the win to the Records.
    for (std::uint64_t seed : {21u, 22u, 23u, 24u}) {
        RecordsHarness records;
        GameHarness h(seed, &records.services);
        TestRandom choices(seed);
        const bool expert = seed % 2 == 0;
        h.game->Open(expert ? ExpertChoice(4, choices) : NoviceChoice(1, 3, choices));
        records.dialogs.answerMessage(DialogAnswer::Yes);
        records.dialogs.answerText(std::string("Grace"));
        std::vector<int> scores;
        // Only counted shots record a score, so the list lines up with the replayed shots.
        auto shoot = [&](ShotKind kind, const std::string& equation) {
            const TrackerShotReport report = h.shoot(kind, equation);
            if (report.outcome.counted) scores.push_back(h.game->score());
        };
        shoot(ShotKind::Probe, "X=1");
        shoot(ShotKind::Tracker, "Y=X^2-9.5");
        shoot(ShotKind::Probe, "Y=-2");
        shoot(ShotKind::Probe, "X=12");
        shoot(ShotKind::Tracker, "X^2+Y^2=-4");
        // A line as a Tracker is not counted, so it adds no score.
        shoot(ShotKind::Tracker, "Y=3");  // not a shot
        // Iterates over a copy of the hidden graphs taken before any of them is shot. Lines go in
        // through ShiftedLine with ".05", and other kinds by their own equation.
        for (const HiddenGraph& g : std::vector<HiddenGraph>(h.game->hiddenGraphs())) {
            const std::string tracker = g.type == 1 ? ShiftedLine(g.equation, ".05") : g.equation;
            shoot(ShotKind::Tracker, tracker);
            shoot(ShotKind::Probe, "X=-2");
        }
        ASSERT_TRUE(h.game->won()) << seed;
        ASSERT_GT(h.game->score(), 0);

        // Loads stored game 1 from the section of the mode just played.
        const StoredTrackerLoad load = LoadStoredTrackerGame(
            records.access, records.path, expert ? TrackerMode::Expert : TrackerMode::Novice, 1);
        ASSERT_EQ(load.status, StoredTrackerLoad::Status::Ok);
        EXPECT_EQ(load.playerName, "Grace");
        EXPECT_EQ(load.storedScore, h.game->score());
        EXPECT_EQ(load.record, h.game->record());

        // Replays the loaded record from start to end in one call.
        const TrackerReplayRun run =
            ReplayTrackerGame(load.record, expert ? TrackerMode::Expert : TrackerMode::Novice);
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.end, TrackerReplayEnd::AllFound);
        EXPECT_EQ(run.finalScore, load.storedScore);
        std::vector<int> replayed;
        for (const ReplayedTrackerShot& s : run.shots)
            replayed.push_back(s.score);
        EXPECT_EQ(replayed, scores);
    }
}

TEST(StoredTrackerLoad, AGameWhoseIdDoesNotMatchItsSlotIsRefused) {
    RecordsHarness records;
    TrackerGameRecord game = RecordOf("ZX=0,Y=2X-1,", 2);
    // Stores the game, whose id is 77, in the first Expert slot.
    ASSERT_EQ(records.access.admitGame(records.path, indexRecordOf(RecordsSection::TrackerExpert),
                                       firstGameRecordOf(RecordsSection::TrackerExpert), StoredGame{game},
                                       "Ada", "01-02-2027", 25, 78),
              0);
    // The slot's record is then overwritten by another game.
    {
        std::unique_ptr<RandomAccessFile> file;
        ASSERT_EQ(records.access.openRecordsExclusive(records.path, file, AccessPurpose::Change), 0);
        // A different id in the same slot, written without updating the index entry.
        game.gameId = 79;
        ASSERT_EQ(records.access.writeTrackerGame(records.path, *file,
                                                  firstGameRecordOf(RecordsSection::TrackerExpert), game),
                  0);
    }
    // The Novice section holds no admitted game, so its first record is refused too.
    EXPECT_EQ(LoadStoredTrackerGame(records.access, records.path, TrackerMode::Novice, 1).status,
              StoredTrackerLoad::Status::Refused);
    const StoredTrackerLoad load =
        LoadStoredTrackerGame(records.access, records.path, TrackerMode::Expert, 1);
    EXPECT_EQ(load.status, StoredTrackerLoad::Status::Refused);
    EXPECT_EQ(load.message,
              "Record 1 has been moved to another position, deleted, or incompletely recorded.  Please "
              "select again.");
    EXPECT_EQ(load.title, "Tracker Records");
    // Only one game was admitted, so there is no record 2.
    EXPECT_EQ(LoadStoredTrackerGame(records.access, records.path, TrackerMode::Expert, 2).status,
              StoredTrackerLoad::Status::Refused);
}

}  // namespace
}  // namespace quorvane
