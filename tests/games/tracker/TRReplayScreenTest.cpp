// The Tracker replay screen driven offscreen through the main window: a Novice game played and stored
// is picked on the record scores and replayed shot by shot to its stored score; a history cut short
// ("Q") and damaged records end in order; a teacher's queue goes from game to game; the small-display
// layout.
#include <QMdiSubWindow>

#include "TrackerScreenFixture.h"
#include "games/common/SeeRecs.h"
#include "games/tracker/ProbeMarks.h"
#include "games/tracker/TrackerTexts.h"

namespace quorvane::testing {
namespace {

namespace text = tracker_text;

// Builds a record with the single hidden graph Y=2X+1 and the given shot list. The shot count is
// stored apart from the shots string, so a test can make the two disagree: 130 entries against 124
// shots plus "Q", or 3 against one shot.
TrackerGameRecord LineGame(const std::string& shots, int shotCount) {
    TrackerGameRecord record;
    record.gameId = 7;
    record.trShotCount = static_cast<std::int16_t>(shotCount);
    record.trTypeA = {1, 0, 0, 0, 0, 0};
    record.trTypeB = {1, 0, 0, 0, 0, 0};
    record.hiddenGraphs.setBlank();
    record.hiddenGraphs.setAnsi("Y=2X+1,");
    record.shotList.setBlank();
    record.shotList.setAnsi(shots);
    return record;
}

class TrackerReplayScreenTest : public TrackerScreenTest {
protected:
    // Bundles the fixture's fakes for OpenTrackerReplay, so any box the replay shows is recorded
    // in `dialogs` and can be checked afterwards.
    TrackerScreenServices services() { return {clipboard, dialogs, files, clock, replays}; }

    // Plays a Novice game with a Probe, a missed Tracker and the three graphs, and stores it as "Cy".
    int playAndStore() {
        // Types are numbered from 1, so 1 and 4 are Line and Ellipse, the two legend entries the
        // replay test expects.
        TRGame* s = startNovice(1, 4);
        // A game that failed to start stores nothing, and the caller's check on the record rows
        // then fails.
        if (s == nullptr) return 0;
        // Scans columns -9 to 9 and keeps the last one where a probe at X=c yields any marks. The
        // replayed probe must draw at least one X or O mark, which the replay test counts.
        int column = 0;
        for (int c = -9; c <= 9; ++c)
            if (!ProbeMarks(s->model().request(), s->model().hiddenGraphs(),
                            Probe{true, static_cast<float>(c)})
                     .empty())
                column = c;
        // The probe costs 1 point, the first step of the replayed score: 0 to -1.
        probe(s, "X=" + std::to_string(column));
        // This Tracker misses every hidden graph, costing 10 more points: -1 to -11.
        track(s, "Y=0.1X+7.5");
        track(s, equationOf(s, 2));
        track(s, equationOf(s, 1));
        // Both answers are queued before the winning Tracker, because winning raises the
        // record-score question and then the name prompt. If they were queued after it, the game
        // would not be stored as "Cy".
        dialogs.answerMessage(DialogAnswer::Yes);
        dialogs.answerText(std::string("Cy"));
        track(s, equationOf(s, 3));
        EXPECT_TRUE(s->model().won());
        // The live final score, which the replay must reproduce exactly.
        return s->model().score();
    }

    SeeRecs* openRecords() {
        choose("mnuTRNoviceRecs");
        return active<SeeRecs>();
    }
};

TEST_F(TrackerReplayScreenTest, AStoredNoviceGameReplaysShotByShotToItsStoredScore) {
    const int stored = playAndStore();
    SeeRecs* records = openRecords();
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(item("mnuTRNoviceRecs")->isChecked());
    // The stored game must be the only row, because rows are picked from 1 and row 1 is taken as
    // that game.
    ASSERT_EQ(records->rows().size(), 1u);
    records->select(1);
    records->confirm();
    auto* s = active<TRReplay>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Tracker Record Game");
    EXPECT_TRUE(item("mnuTRNoviceRecs")->isChecked());
    EXPECT_EQ(s->nameLabel().text(), "Cy");
    EXPECT_EQ(s->messageText(), text::ReplayStart);
    EXPECT_TRUE(visible(&s->scoreFrame()));
    // Before any shot is replayed, the score is 0 and neither the equation box nor its
    // Probe/Tracker label shows.
    EXPECT_EQ(s->scoreText(), "0");
    EXPECT_FALSE(visible(&s->equationBox()));
    EXPECT_FALSE(visible(&s->probeOrTrackerLabel()));
    EXPECT_EQ(s->hiddenCountLabel().text(), "3 graphs\nhidden");
    ASSERT_EQ(s->model().legend().items.size(), 2u);
    EXPECT_EQ(s->model().legend().items[0].text, "Line");
    EXPECT_EQ(s->model().legend().items[1].text, "Ellipse");
    EXPECT_EQ(s->button("btnNextShot")->text(), " Next Shot");
    EXPECT_EQ(s->button("btnCancelReplay")->text(), " &Cancel Replay");

    // Return acts on Next Shot and replays the first stored shot, the probe.
    press(Qt::Key_Return);
    EXPECT_EQ(s->probeOrTrackerLabel().text(), "Probe:");
    EXPECT_TRUE(visible(&s->equationBox()));
    EXPECT_EQ(s->boxText().substr(0, 2), "X=");
    EXPECT_EQ(s->messageText(), std::string(text::ProbeCompleted) + "  " + text::NextIsATracker);
    EXPECT_EQ(s->scoreText(), "-1");
    // The 601 by 481 rectangle covers the whole grid surface. Either mark colour counts, because
    // the probe's column was chosen so that it hits something.
    EXPECT_GT(count(s->gridWidget().surface(), QRect(0, 0, 601, 481), XMarkColour) +
                  count(s->gridWidget().surface(), QRect(0, 0, 601, 481), OMarkColour),
              0);

    click(s->button("btnNextShot"));
    EXPECT_EQ(s->probeOrTrackerLabel().text(), "Tracker:");
    EXPECT_EQ(s->boxText(), "Y=0.1X+7.5");
    EXPECT_EQ(s->messageText(), std::string(text::TrackerMissed) + "  " + text::NextIsAnotherTracker);
    EXPECT_EQ(s->scoreText(), "-11");
    // More than 100 red pixels are expected once the missed Tracker is drawn.
    EXPECT_GT(count(s->gridWidget().surface(), QRect(0, 0, 601, 481), colours::Red), 100);

    click(s->button("btnNextShot"));
    EXPECT_EQ(s->messageText(), std::string(text::TrackerCorrect) + "  " + text::NextIsAnotherTracker);
    // Once a graph is found, the count label switches to its "still hidden" wording.
    EXPECT_EQ(s->hiddenCountLabel().text(), "2 graphs\nstill\nhidden");
    // These replay the Trackers for graphs 1 and 3, the last of which wins the game.
    click(s->button("btnNextShot"));
    click(s->button("btnNextShot"));
    EXPECT_EQ(s->messageText(), std::string(text::TrackerCorrect) + "  " + text::AllFound);
    EXPECT_EQ(s->scoreText(), std::to_string(stored)) << "the replay ends on the stored score";
    // At the end, the hidden count frame and Cancel Replay are hidden, and Next Shot turns into
    // See Records.
    EXPECT_FALSE(visible(&s->hiddenCountFrame()));
    EXPECT_EQ(s->button("btnNextShot")->text(), "See Records");
    EXPECT_FALSE(visible(s->button("btnCancelReplay")));

    click(s->button("btnNextShot"));
    EXPECT_NE(active<SeeRecs>(), nullptr) << "See Records goes back to the record scores";
    // See Records closes the replay window rather than leaving it behind the records.
    EXPECT_EQ(mdi->findChildren<TRReplay*>().size(), 0u);
}

TEST_F(TrackerReplayScreenTest, CancelReplayGoesBackToTheRecordScoresAtAnyTime) {
    playAndStore();
    SeeRecs* records = openRecords();
    ASSERT_NE(records, nullptr);
    records->select(1);
    records->confirm();
    auto* s = active<TRReplay>();
    ASSERT_NE(s, nullptr);
    click(s->button("btnNextShot"));
    // Escape works as Cancel Replay even after a shot has been played.
    press(Qt::Key_Escape);
    EXPECT_NE(active<SeeRecs>(), nullptr);
}

TEST_F(TrackerReplayScreenTest, AFullHistoryEndsEarlyWithItsBox) {
    std::string shots;
    // Each "ZX=1," is 5 characters, so the loop stops at 124 probes filling exactly 620
    // characters. The resize then adds nothing, and "Q" sits at position 620 as the cut-short
    // mark.
    while (shots.size() + 5 <= 620)
        shots += "ZX=1,";
    shots.resize(620, ' ');
    shots += "Q";
    TRReplay* s = OpenTrackerReplay(*mdi, services(), RecordsSection::TrackerNovice, LineGame(shots, 130),
                                    "Di", {recordsPath, ""});
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 124; ++i)
        s->nextShot();
    // The expected score is -(1+2+…+124) = -7750, so the test expects the kth probe in this
    // history to cost k points.
    EXPECT_EQ(s->scoreText(), std::to_string(-(124 * 125) / 2));
    EXPECT_EQ(s->messageText(), std::string(text::ProbeCompleted) + "  " + text::NextIsATracker);
    // No box appears while stored shots remain, even though the count of 130 exceeds them.
    EXPECT_TRUE(dialogs.shown().empty());
    // The 125th step reaches "Q" and shows one box titled "Tracker Records".
    s->nextShot();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, text::HistoryCutShort);
    EXPECT_EQ(dialogs.shown()[0].title, "Tracker Records");
    EXPECT_EQ(s->button("btnNextShot")->text(), "See Records");
    EXPECT_FALSE(visible(s->button("btnCancelReplay")));
}

TEST_F(TrackerReplayScreenTest, DamagedRecordsEndTheReplayWithAClearBox) {
    // Hidden equations the check refuses: nothing can be replayed.
    TrackerGameRecord broken = LineGame("ZX=1,", 1);
    broken.hiddenGraphs.setBlank();
    // The unbalanced parenthesis makes the hidden equation fail its check. The box is shown when
    // the replay opens, before any shot.
    broken.hiddenGraphs.setAnsi("Y=(2X+1,");
    TRReplay* s =
        OpenTrackerReplay(*mdi, services(), RecordsSection::TrackerNovice, broken, "Ed", {recordsPath, ""});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, text::DamagedGame);
    EXPECT_EQ(s->button("btnNextShot")->text(), "See Records");
    click(s->button("btnNextShot"));
    EXPECT_NE(active<SeeRecs>(), nullptr);

    // Fewer shots than the count, without the full-history mark: the rest cannot be replayed.
    s = OpenTrackerReplay(*mdi, services(), RecordsSection::TrackerNovice, LineGame("ZX=1,", 3), "Ed",
                          {recordsPath, ""});
    ASSERT_NE(s, nullptr);
    // The lone stored shot is a "Z" probe costing 1. The button still reads Next Shot because two
    // more shots are counted.
    s->nextShot();
    EXPECT_EQ(s->scoreText(), "-1");
    EXPECT_EQ(s->button("btnNextShot")->text(), " Next Shot");
    // With no shot left and no "Q" mark, the missing shots are reported as damage.
    s->nextShot();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, text::DamagedShots);
    EXPECT_EQ(s->button("btnNextShot")->text(), "See Records");
}

TEST_F(TrackerReplayScreenTest, ATeachersQueueGoesFromGameToGameAndBackToTheTeacher) {
    TrackerReplayQueue queue;
    // The first game's one shot is the hidden graph's own equation, so a single correct Tracker
    // ends it.
    queue.add(LineGame("Y=2X+1,", 1), "First");
    queue.add(LineGame("ZY=0,Y=2X+1,", 2), "Second");
    int backToTeacher = 0;
    ASSERT_TRUE(
        replays.openQueue(queue, RecordsSection::TrackerNovice, [&backToTeacher] { ++backToTeacher; }));
    auto* s = active<TRReplay>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nameLabel().text(), "First");
    EXPECT_FALSE(s->twin());
    click(s->button("btnNextShot"));
    EXPECT_EQ(s->messageText(), std::string(text::TrackerCorrect) + "  " + text::AllFound);
    // Because another game is queued, the last step offers Next Game and keeps Cancel Replay
    // visible.
    EXPECT_EQ(s->button("btnNextShot")->text(), "Next Game");
    EXPECT_TRUE(visible(s->button("btnCancelReplay")));
    click(s->button("btnNextShot"));
    s = active<TRReplay>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nameLabel().text(), "Second");
    click(s->button("btnNextShot"));
    click(s->button("btnNextShot"));
    // The "ZY=0" probe costs 1 and the correct Tracker adds 30: -1 + 30 = 29.
    EXPECT_EQ(s->scoreText(), "29");
    EXPECT_EQ(s->button("btnNextShot")->text(), "See Records");
    // The teacher callback runs only when See Records is pressed after the last queued game, not
    // when a game ends.
    EXPECT_EQ(backToTeacher, 0);
    click(s->button("btnNextShot"));
    EXPECT_EQ(backToTeacher, 1);
}

TEST_F(TrackerSmallDisplayTest, TheReplayTwinOpensMaximisedAndEndsItsMessagesWithABlank) {
    TRReplay* s =
        OpenTrackerReplay(*mdi, {clipboard, dialogs, files, clock, replays}, RecordsSection::TrackerExpert,
                          LineGame("ZX=100,Y=X^2+100,Y=2X+1,", 3), "Flo", {recordsPath, ""});
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->twin());
    // The replay widget sits inside a QMdiSubWindow, and the small display maximises that window.
    auto* window = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(item("mnuTRExpertRecs")->isChecked());
    EXPECT_TRUE(s->model().legend().items.empty()) << "an Expert game shows no types";
    s->nextShot();
    // On this layout, the two parts of a message are joined by three spaces instead of two.
    EXPECT_EQ(s->messageText(), std::string(text::ProbeOffScreen) + "   " + text::NextIsATracker);
    s->nextShot();
    EXPECT_EQ(s->messageText(), std::string(text::GraphOffScreen) + "   " + text::NextIsAnotherTracker);
    s->nextShot();
    // The off-screen probe costs 1, the off-screen graph misses for 10, and Y=2X+1 is correct for
    // 30: -1 - 10 + 30 = 19.
    EXPECT_EQ(s->scoreText(), std::to_string(-1 - 10 + 30));
}

}  // namespace
}  // namespace quorvane::testing
