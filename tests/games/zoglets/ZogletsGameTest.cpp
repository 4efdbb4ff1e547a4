/*
 * Exercises the Zoglets game object through GameHarness, whose grid, message, score, tone and
 * clock members record what the game draws, shows, sounds and waits for. The tests cover a shot's
 * score, which is two to the power of its hits less one. They also cover when Graph Equation acts,
 * the pending shot that hit nothing, Remove Graphs, undo with its 750 ms hold, the end of a game,
 * restart, expert absorbers, the length limit of an equation, and the restart question. Most tests
 * start from PlainGame's fixed novice board, so the pixel constants always fall on the graphs of
 * the shots they name.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "games/zoglets/ZogletsMessages.h"
#include "platform/testing/ScriptedDialogs.h"

namespace quorvane::testing {
namespace {

// Pixels on the graphs of the test board's shots, away from globs, ticks and lattice dots.
constexpr int kOnY1X = 100, kOnY1Y = 210;    // Y=1 at x = -6.67
constexpr int kOnX3X = 390, kOnX3Y = 400;    // X=3 at y = -5.33
// Both graphs pass through this pixel, so after undoing Y=1 it shows whether X=3 is drawn whole
// again.
constexpr int kCrossX = 390, kCrossY = 210;  // where X=3 and Y=1 cross
constexpr int kOnY7X = 100, kOnY7Y = 30;     // Y=7

// A GameHarness with the novice PlainGlobs board restored. records defaults to null, and
// withHoldClock false leaves the game without a clock for the undo hold.
struct PlainGame : GameHarness {
    PlainGame(RecordsOfferServices* records = nullptr, bool withHoldClock = true)
        : GameHarness(records, withHoldClock) {
        game->Restore(RecordWithBoard(GameLevel::Novice, PlainGlobs()));
    }
};

TEST(ZogletsGame, AShotScoresTwoToTheHitsLessOne) {
    struct Case {
        const char* equation;
        int hits;
        int score;
    } cases[] = {{"Y=1", 3, 7}, {"X=3", 2, 3}, {"Y=7", 0, 0}, {"Y=X-2", 0, 0}};
    for (const Case& c : cases) {
        PlainGame g;
        const ShotReport r = g.shoot(c.equation);
        SCOPED_TRACE(c.equation);
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.outcome, 1);
        EXPECT_EQ(r.hits, c.hits);
        EXPECT_EQ(g.game->score(), c.score);
        EXPECT_EQ(g.score.text(), std::to_string(c.score));
        EXPECT_EQ(g.game->rerodLeft(), 13 - c.hits);
        EXPECT_EQ(g.message.text(), kGraphingCompletedMessage);
        EXPECT_EQ(g.game->shots(), std::vector<std::string>{c.equation});
        // A tone and a half-second pause for every glob hit.
        EXPECT_EQ(g.tones.tones().size(), static_cast<std::size_t>(c.hits));
        EXPECT_EQ(g.clock.waits().size(), static_cast<std::size_t>(c.hits));
        // Graph Equation waits for the next change of the equation.
        EXPECT_FALSE(g.game->controls().graphEquationEnabled);
        EXPECT_TRUE(g.game->controls().undoLastShotEnabled);
    }
}

TEST(ZogletsGame, AGraphThatIsNoShotStoresNothingAndSaysWhy) {
    struct Case {
        const char* equation;
        const char* message;
    } cases[] = {{"Y=20", kNotOnScreenMessage}, {"X^2+Y^2=-1", kFalseForAllPointsMessage}};
    for (const Case& c : cases) {
        PlainGame g;
        const ShotReport r = g.shoot(c.equation);
        SCOPED_TRACE(c.equation);
        EXPECT_TRUE(r.accepted);
        // An outcome below 1 marks a graph that is not a shot; the off-screen line and the
        // equation that no point satisfies each get their own message.
        EXPECT_LT(r.outcome, 1);
        EXPECT_FALSE(r.stored);
        EXPECT_EQ(g.game->shotCount(), 0);
        EXPECT_EQ(g.message.text(), c.message);
        EXPECT_FALSE(g.game->controls().undoLastShotEnabled);
    }
}

TEST(ZogletsGame, GraphEquationActsOnlyWhileEnabled) {
    PlainGame g;
    // Graph Equation needs an equation change since the last graph, and an empty equation does not
    // enable it.
    EXPECT_FALSE(g.game->GraphEquation("Y=1").acted);  // nothing typed yet
    ASSERT_TRUE(g.shoot("Y=1").stored);
    EXPECT_FALSE(g.game->GraphEquation("Y=1").acted);  // not changed since
    g.game->EquationChanged("");
    EXPECT_FALSE(g.game->GraphEquation("").acted);
    EXPECT_EQ(g.game->shotCount(), 1);
}

TEST(ZogletsGame, ANoHitShotIsErasedAndDroppedByTheNextShot) {
    PlainGame g;
    ASSERT_TRUE(g.shoot("Y=1").stored);
    // Y=7 hits nothing, so it stays drawn in red as the pending no-hit shot and is still counted.
    ASSERT_TRUE(g.shoot("Y=7").stored);
    EXPECT_EQ(g.game->noHitMarker(), NoHitMarker::OnBoard);
    EXPECT_EQ(g.game->shotCount(), 2);
    EXPECT_EQ(g.grid.at(kOnY7X, kOnY7Y), colours::Red);

    // A check that fails changes nothing, the pending shot included.
    g.game->EquationChanged("Y=(X");
    EXPECT_TRUE(g.game->GraphEquation("Y=(X").acted);
    EXPECT_EQ(g.message.text(), "You are missing one right parenthesis.");
    EXPECT_EQ(g.game->noHitMarker(), NoHitMarker::OnBoard);
    EXPECT_EQ(g.game->shotCount(), 2);

    const ShotReport r = g.shoot("X=3");
    EXPECT_TRUE(r.stored);
    // The next shot erases the pending line by restoring the saved picture once, then drops that
    // shot; the score is 7 + 3 = 10.
    EXPECT_EQ(g.copy.putBacks, 1);
    EXPECT_EQ(g.game->shots(), (std::vector<std::string>{"Y=1", "X=3"}));
    EXPECT_EQ(g.game->noHitMarker(), NoHitMarker::None);
    EXPECT_EQ(g.grid.at(kOnY7X, kOnY7Y), colours::White);
    EXPECT_EQ(g.grid.at(kOnY1X, kOnY1Y), colours::Red);
    EXPECT_EQ(g.game->score(), 10);
}

TEST(ZogletsGame, RemoveGraphsAfterANoHitShotKeepsItPendingWithoutPuttingThePictureBack) {
    PlainGame g;
    ASSERT_TRUE(g.shoot("Y=1").stored);
    ASSERT_TRUE(g.shoot("Y=7").stored);
    // Remove Graphs whitens every graph and marks the pending shot Erased, but keeps the shots,
    // the score and the hit state of the globs.
    g.game->RemoveGraphs();
    EXPECT_EQ(g.game->noHitMarker(), NoHitMarker::Erased);
    EXPECT_EQ(g.game->shotCount(), 2);
    EXPECT_EQ(g.game->score(), 7);
    EXPECT_EQ(g.grid.at(kOnY1X, kOnY1Y), colours::White);
    EXPECT_EQ(g.grid.at(kOnY7X, kOnY7Y), colours::White);
    EXPECT_EQ(g.cell(-5, 1), -1);
    EXPECT_TRUE(g.tones.tones().size() == 3u) << "Remove Graphs is silent";

    ASSERT_TRUE(g.shoot("X=3").stored);
    // Because its line is already gone, dropping the Erased shot needs no restore of the picture.
    EXPECT_EQ(g.copy.putBacks, 0);
    EXPECT_EQ(g.game->shots(), (std::vector<std::string>{"Y=1", "X=3"}));
    EXPECT_EQ(g.game->score(), 10);
}

TEST(ZogletsGame, UndoAfterAThreeGlobShotTakesSevenPointsAndMakesOtherGraphsWhole) {
    PlainGame g;
    ASSERT_TRUE(g.shoot("X=3").stored);
    ASSERT_TRUE(g.shoot("Y=1").stored);
    ASSERT_EQ(g.game->score(), 10);
    const std::size_t tonesBefore = g.tones.tones().size();
    const std::size_t waitsBefore = g.clock.waits().size();

    // Undoing Y=1 takes back its 7 points (10 - 7 = 3) and its two... wait, its three hits,
    // leaving 11 because X=3's two hits still count against 13.
    ASSERT_TRUE(g.game->UndoLastShot());
    EXPECT_EQ(g.game->score(), 3);
    EXPECT_EQ(g.score.text(), "3");
    EXPECT_EQ(g.game->rerodLeft(), 11);
    EXPECT_EQ(g.game->shots(), std::vector<std::string>{"X=3"});
    // The globs hit by Y=1 become live (1) again, while (3, 4), hit by X=3, stays hit (-1).
    for (auto [x, y] : {WorldPoint{-5, 1}, {2, 1}, {7, 1}})
        EXPECT_EQ(g.cell(x, y), 1) << x << "," << y;
    EXPECT_EQ(g.cell(3, 4), -1);
    EXPECT_EQ(g.game->request().RowRerod[9], 3);
    // Its graph is gone, the one it crossed is whole again, the globs are drawn again.
    EXPECT_EQ(g.grid.at(kOnY1X, kOnY1Y), colours::White);
    EXPECT_EQ(g.grid.at(kCrossX, kCrossY), colours::Red);
    EXPECT_EQ(g.grid.at(kOnX3X, kOnX3Y), colours::Red);
    EXPECT_EQ(g.pixel(-5, 1), colours::GlobGreen);
    // Undoing is silent.
    EXPECT_EQ(g.tones.tones().size(), tonesBefore);
    EXPECT_EQ(g.clock.waits().size(), waitsBefore);
    EXPECT_EQ(g.message.text(), "");
    EXPECT_TRUE(g.game->controls().graphEquationEnabled);

    // The same shot hits them again.
    ASSERT_TRUE(g.shoot("Y=1").stored);
    EXPECT_EQ(g.game->score(), 10);
}

TEST(ZogletsGame, UndoingTheLastShotDisablesTheShotButtons) {
    PlainGame g;
    ASSERT_TRUE(g.shoot("Y=7").stored);
    ASSERT_TRUE(g.game->UndoLastShot());
    EXPECT_EQ(g.game->shotCount(), 0);
    EXPECT_EQ(g.game->noHitMarker(), NoHitMarker::None);
    EXPECT_EQ(g.grid.at(kOnY7X, kOnY7Y), colours::White);
    const ZogletsControls& c = g.game->controls();
    EXPECT_FALSE(c.undoLastShotEnabled);
    EXPECT_FALSE(c.removeGraphsEnabled);
    EXPECT_FALSE(c.restartGameEnabled);
}

TEST(ZogletsGame, TwoUndoClicksWithin750MillisecondsUndoOneShot) {
    PlainGame g;
    ASSERT_TRUE(g.shoot("X=3").stored);
    ASSERT_TRUE(g.shoot("Y=1").stored);
    // The hold is measured from the undo that acted: 100000 + 749 is still held, and 100750 is the
    // first time at which another undo is accepted.
    g.clock.setNow(100000);
    EXPECT_TRUE(g.game->UndoLastShot());
    g.clock.setNow(100749);
    EXPECT_TRUE(g.game->undoHeld());
    EXPECT_FALSE(g.game->UndoLastShot());
    EXPECT_EQ(g.game->shotCount(), 1);
    g.clock.setNow(100750);
    EXPECT_TRUE(g.game->UndoLastShot());
    EXPECT_EQ(g.game->shotCount(), 0);
    EXPECT_EQ(g.game->score(), 0);

    // Without a clock for the hold (the command-line tool) every click counts.
    PlainGame tool(nullptr, false);
    ASSERT_TRUE(tool.shoot("X=3").stored);
    ASSERT_TRUE(tool.shoot("Y=1").stored);
    EXPECT_TRUE(tool.game->UndoLastShot());
    EXPECT_TRUE(tool.game->UndoLastShot());
    EXPECT_EQ(tool.game->shotCount(), 0);
}

TEST(ZogletsGame, UndoOfAPendingNoHitShotLeavesTheShotBeforeIt) {
    PlainGame g;
    ASSERT_TRUE(g.shoot("Y=1").stored);
    ASSERT_TRUE(g.shoot("Y=7").stored);
    // Undo removes only the pending no-hit shot; Y=1 and its 7 points stay, and nothing is left
    // for the next shot to drop.
    ASSERT_TRUE(g.game->UndoLastShot());
    EXPECT_EQ(g.game->shots(), std::vector<std::string>{"Y=1"});
    EXPECT_EQ(g.game->score(), 7);
    EXPECT_EQ(g.grid.at(kOnY7X, kOnY7Y), colours::White);
    EXPECT_EQ(g.grid.at(kOnY1X, kOnY1Y), colours::Red);
    // The next shot drops nothing.
    ASSERT_TRUE(g.shoot("X=3").stored);
    EXPECT_EQ(g.game->shots(), (std::vector<std::string>{"Y=1", "X=3"}));
}

TEST(ZogletsGame, TheLastGlobEndsTheGame) {
    GameHarness g;
    g.game->Restore(RecordWithBoard(GameLevel::Novice, ThreeRowGlobs()));
    ASSERT_FALSE(g.shoot("Y=-6").gameOver);
    ASSERT_FALSE(g.shoot("Y=2").gameOver);
    const ShotReport r = g.shoot("Y=5");
    EXPECT_TRUE(r.gameOver);
    EXPECT_EQ(r.offer, OfferOutcome::NotOffered);
    EXPECT_TRUE(g.game->over());
    // Consistent with the replay test: after 62 from two rows, the last row's three globs add 2^3
    // - 1 = 7.
    EXPECT_EQ(g.game->score(), 69);
    EXPECT_EQ(g.game->rerodLeft(), 0);
    EXPECT_EQ(g.message.text(), kGameOverMessage);
    const ZogletsControls& c = g.game->controls();
    EXPECT_FALSE(c.graphEquationShown);
    EXPECT_FALSE(c.undoLastShotShown);
    EXPECT_FALSE(c.removeGraphsShown);
    EXPECT_TRUE(c.newGameShown);
    EXPECT_TRUE(c.restartGameEnabled);
    EXPECT_FALSE(c.equationBoxEnabled);
    // Only Restart and New Game act now.
    EXPECT_FALSE(g.game->UndoLastShot());
    g.game->EquationChanged("Y=0");
    EXPECT_FALSE(g.game->GraphEquation("Y=0").acted);
    EXPECT_EQ(g.game->shotCount(), 3);
}

TEST(ZogletsGame, RestartGivesTheSameBoardWithEveryGlobLive) {
    GameHarness g;
    g.game->NewGame(GameLevel::Expert);
    // The board, the cells and the picture are captured before any shot, so the checks after
    // restart compare with the untouched game.
    const GlobTable board = g.game->globTable();
    const auto cellsBefore = g.game->request().Board;
    const auto pictureBefore = g.grid.pixels();
    // Shots that hit whatever they hit.
    for (const char* shot : {"Y=X", "Y=-X+1", "Y=0.5X^2-6"})
        g.shoot(shot);
    ASSERT_GT(g.game->shotCount(), 0);
    g.game->EquationChanged("Y=3");
    g.game->RestartGame();
    EXPECT_EQ(g.game->globTable(), board);
    EXPECT_EQ(g.game->request().Board, cellsBefore);
    EXPECT_EQ(g.grid.pixels(), pictureBefore);
    EXPECT_EQ(g.game->shotCount(), 0);
    EXPECT_EQ(g.game->score(), 0);
    EXPECT_EQ(g.game->rerodLeft(), 13);
    EXPECT_EQ(g.score.text(), "0");
    for (const auto& shot : g.game->record().shot)
        EXPECT_EQ(shot.trimmedAnsi(), "");
    EXPECT_FALSE(g.game->controls().undoLastShotEnabled);
    EXPECT_FALSE(g.game->controls().restartGameEnabled);
    EXPECT_TRUE(g.game->controls().graphEquationEnabled);  // the equation stays
}

TEST(ZogletsGame, RestartAfterTheEndPlaysOnWithTheSameBoard) {
    GameHarness g;
    g.game->Restore(RecordWithBoard(GameLevel::Novice, ThreeRowGlobs()));
    for (const char* shot : {"Y=-6", "Y=2", "Y=5"})
        g.shoot(shot);
    ASSERT_TRUE(g.game->over());
    g.game->RestartGame();
    EXPECT_FALSE(g.game->over());
    EXPECT_EQ(g.game->controls(),
              (ZogletsControls{true, true, true, false, true, false, false, false, true}));
    EXPECT_EQ(g.game->rerodLeft(), 13);
    EXPECT_TRUE(g.shoot("Y=2").stored);
    // A restart makes every glob live again, so Y=2 alone scores 31 = 2^5 - 1, five globs on that
    // row.
    EXPECT_EQ(g.game->score(), 31);
}

TEST(ZogletsGame, AnExpertShotStopsAtAnAbsorber) {
    GameHarness g;
    std::vector<WorldPoint> globs = PlainGlobs();
    // The third argument places the five absorbers, one of them at (0, 1) on the Y=1 line.
    g.game->Restore(RecordWithBoard(GameLevel::Expert, globs, {{0, 1}, {-9, -8}, {-10, 7}, {9, -7}, {4, 7}}));
    const ShotReport r = g.shoot("Y=1");
    // Drawn from the left: (-5, 1) is hit, the absorber at (0, 1) stops the graph before (2, 1) and (7, 1).
    EXPECT_EQ(r.hits, 1);
    // The glob at (2, 1) lies past the absorber, so it stays live.
    EXPECT_EQ(g.cell(2, 1), 1);
    EXPECT_EQ(g.cell(0, 1), 2);
    EXPECT_EQ(g.tones.tones().back(), (RecordingToneGenerator::Tone{130, 160}));
}

TEST(ZogletsGame, AShotTooLongForItsFieldIsNotFired) {
    PlainGame g;
    // 2 + 40 + 3 + 12 = 57 characters, one more than the 56 the shot field holds, so the shot is
    // refused after checking.
    const std::string longShot = "Y=" + std::string(40, '1') + "+X-" + std::string(12, '1');
    ASSERT_GT(longShot.size(), 56u);
    const ShotReport r = g.shoot(longShot);
    EXPECT_TRUE(r.acted);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(g.game->shotCount(), 0);
    EXPECT_EQ(g.message.text(), "The expression cannot be evaluated.");
}

TEST(ZogletsGame, RestartAsksFirst) {
    ScriptedDialogs dialogs;
    dialogs.answerMessage(DialogAnswer::No);
    dialogs.answerMessage(DialogAnswer::Yes);
    // The scripted answers are used in order, and AskRestart is true only for Yes.
    EXPECT_FALSE(ZogletsGame::AskRestart(dialogs));
    EXPECT_TRUE(ZogletsGame::AskRestart(dialogs));
    EXPECT_EQ(dialogs.shown().front().text, "Do you want to restart this game?");
    EXPECT_EQ(dialogs.shown().front().title, "Zoglets");
}

}  // namespace
}  // namespace quorvane::testing
