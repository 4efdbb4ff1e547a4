/*
 * Plays whole Zoglets games through GameHarness until they end and are added to the Records, then
 * loads them back with LoadStoredGame and checks what the load reports and how ZogletsReplay steps
 * through the stored shots. StoredGames owns the RecordsHarness whose services, access and path
 * each test shares between playing, rewriting a slot and loading. Other tests rewrite a stored
 * slot to get a refused or a warned load. One feeds ReplayAllShots a record with coordinates off
 * the board and an oversized shot count. Another walks a ZogletsReplayQueue to check the order of
 * hand-over and the exit chosen after each replay.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "RecordsHarness.h"
#include "games/zoglets/StoredGameLoad.h"
#include "games/zoglets/ZogletsMessages.h"
#include "games/zoglets/ZogletsReplay.h"

namespace quorvane::testing {
namespace {

// Whole games played on new boards to their end, and added to the Records.
struct StoredGames {
    // Shared by every game played through this object, so each playAndAdd adds to the same Records
    // file that the test later reads and rewrites.
    RecordsHarness records;

    // Fires lines through live globs (steep, flat and slanted ones, so absorbers cannot shield a glob
    // for ever) until none is left; shots that hit nothing are dropped by the next one.
    std::int16_t playAndAdd(GameLevel level, std::uint64_t seed, const std::string& name) {
        GameHarness g(&records.services);
        // The seed fixes the harness's random generator before NewGame builds the board.
        g.random = TestRandom(seed);
        g.game->NewGame(level);
        // Gives the constant term an explicit sign, so 3 becomes "+3", -2 stays "-2" and 0 becomes
        // "+0", ready to follow "X" in an equation.
        auto signedText = [](int v) { return (v < 0 ? "-" : "+") + std::to_string(std::abs(v)); };
        for (int attempt = 0; attempt < 400 && !g.game->over(); ++attempt) {
            // Read again on every attempt because hits change the cells; entries 1 to kGlobs are
            // globs, and a glob counts as live while its board cell is 1.
            const GlobTable t = g.game->globTable();
            std::vector<BoardPoint> live;
            for (int k = 1; k <= GlobTable::kGlobs; ++k)
                if (g.cell(t.entry(k).x(), t.entry(k).y()) == 1) live.push_back(t.entry(k));
            const BoardPoint p = live[static_cast<std::size_t>(attempt) % live.size()];
            const int x = p.x(), y = p.y();
            // Six lines through (x, y), with each intercept worked out so the point lies on it;
            // for (2, 5) the third is "Y=X+3" and the sixth "Y=-3X+11".
            const std::string shapes[] = {"Y=" + std::to_string(y),       "X=" + std::to_string(x),
                                          "Y=X" + signedText(y - x),      "Y=-X" + signedText(y + x),
                                          "Y=3X" + signedText(y - 3 * x), "Y=-3X" + signedText(y + 3 * x)};
            // Queued before every shot because the shot that ends the game is not known ahead, and
            // the game needs a Yes and the name then to be added.
            records.dialogs.answerMessage(DialogAnswer::Yes);
            records.dialogs.answerText(name);
            // With four live globs, attempts 0 to 3 aim Y= lines at globs 0 to 3, attempts 4 to 7
            // X= lines, and so on through the six shapes, wrapping after the sixth.
            g.shoot(shapes[(attempt / static_cast<int>(live.size())) % 6]);
        }
        EXPECT_TRUE(g.game->over());
        EXPECT_TRUE(g.game->added());
        return g.game->score();
    }
};

TEST(ZogletsReplay, AStoredGameReplaysShotByShotToItsStoredScore) {
    StoredGames stored;
    // Both levels add to the one StoredGames, each into its own section.
    for (auto [level, seed] : {std::pair{GameLevel::Novice, 3u}, std::pair{GameLevel::Expert, 8u}}) {
        const RecordsSection section = sectionOf(level);
        const std::int16_t played = stored.playAndAdd(level, seed, "Cy");
        // Rank 1 of the level's section holds the game just played, since only one game goes into
        // each section here.
        StoredGameLoad load = LoadStoredGame(stored.records.access, stored.records.path, level, 1);
        ASSERT_EQ(load.status, StoredGameLoad::Status::Ok) << load.message;
        EXPECT_EQ(load.storedScore, played);
        EXPECT_EQ(load.playerName, "Cy");
        EXPECT_EQ(stored.records.index(section).scoreOfSlot(load.slot), played);

        PixelSurface grid;
        StoredMessageLine message, score;
        RecordingToneGenerator tones;
        FakeClock clock;
        // The replay draws on its own grid, writes to the two message lines, and pauses on the
        // fake clock so its waits can be counted afterwards.
        ZogletsReplay replay({grid, message, score}, EngineServices{&tones, &clock, true});
        replay.Open(load.record, level);
        EXPECT_EQ(message.text(), "To watch the replay, click the \"Next Shot\" button.");
        EXPECT_EQ(score.text(), "0");
        EXPECT_EQ(replay.currentShot(), 0);
        int hits = 0;
        // NextShot returns false once every stored shot has been shown.
        while (replay.NextShot()) {
            EXPECT_EQ(replay.shotCaption(), "Shot " + std::to_string(replay.currentShot()) + ":");
            // currentShot counts from 1 after the first NextShot while shot[] is zero-based, hence
            // the -1.
            EXPECT_EQ(replay.currentEquation(), load.record.shot[replay.currentShot() - 1].text());
            // Every stored shot hits at least one glob.
            EXPECT_GE(replay.lastShot().hits, 1) << "shot " << replay.currentShot();
            hits += replay.lastShot().hits;
            EXPECT_EQ(message.text(), "");
        }
        EXPECT_TRUE(replay.finished());
        EXPECT_EQ(replay.currentShot(), load.record.shotCount);
        EXPECT_EQ(replay.score(), played);
        EXPECT_EQ(score.text(), std::to_string(played));
        EXPECT_EQ(replay.rerodLeft(), 0);
        // Tones and pauses as in the game.
        EXPECT_EQ(clock.waits().size(), static_cast<std::size_t>(hits));
        // A finished replay keeps refusing further shots.
        EXPECT_FALSE(replay.NextShot());

        // The same record replayed with no surfaces or clock; the last result carries the final
        // score.
        const auto silent = ReplayAllShots(load.record, level);
        ASSERT_FALSE(silent.empty());
        EXPECT_EQ(silent.back().score, played);
        EXPECT_TRUE(ShotsReplayAsStored(silent));
    }
}

TEST(ZogletsReplay, ARecordWhoseGameIdDoesNotMatchIsRefusedWithTheMessage) {
    StoredGames stored;
    stored.playAndAdd(GameLevel::Novice, 3, "Di");
    const SectionIndex index = stored.records.index(RecordsSection::ZogletsNovice);
    // Another game written over the slot, as a station that stopped halfway would leave it.
    GlobGameRecord other = RecordWithBoard(GameLevel::Novice, PlainGlobs());
    // One more than the game id the index keeps for the rank-1 slot, so the record and the index
    // no longer agree.
    other.gameId = static_cast<std::int16_t>(index.gameIdOfSlot(index.slotAtRank(1)) + 1);
    std::unique_ptr<RandomAccessFile> file;
    ASSERT_EQ(stored.records.access.openRecordsExclusive(stored.records.path, file, AccessPurpose::Change),
              0);
    // Slots count from 1, so slot 1 is written at the section's first game record.
    ASSERT_EQ(stored.records.access.writeGlobGame(
                  stored.records.path, *file,
                  firstGameRecordOf(RecordsSection::ZogletsNovice) + index.slotAtRank(1) - 1, other),
              0);
    file->close();

    // Rank 2 holds no game, as only one was played, yet it gets the same refusal, with its own
    // rank in the message.
    for (int rank : {1, 2}) {
        const StoredGameLoad load =
            LoadStoredGame(stored.records.access, stored.records.path, GameLevel::Novice, rank);
        EXPECT_EQ(load.status, StoredGameLoad::Status::Refused);
        EXPECT_FALSE(load.replayable());
        EXPECT_EQ(load.message,
                  "Record " + std::to_string(rank) +
                      " has been moved to another position, deleted, or incompletely recorded.  "
                      "Please select again.");
        EXPECT_EQ(load.title, "Zoglets Records");
    }
}

TEST(ZogletsReplay, AChangedStoredGameIsReplayedAfterTheWarning) {
    StoredGames stored;
    const std::int16_t played = stored.playAndAdd(GameLevel::Novice, 5, "Ed");
    const SectionIndex index = stored.records.index(RecordsSection::ZogletsNovice);
    const int slot = index.slotAtRank(1);
    // A copy read from the rank-1 slot; changing it alters the file only once it is written back
    // below.
    GlobGameRecord game = stored.records.game(RecordsSection::ZogletsNovice, slot);
    game.shot[12].set("Y=9");  // an unused field, inside the tamper code
    std::unique_ptr<RandomAccessFile> file;
    ASSERT_EQ(stored.records.access.openRecordsExclusive(stored.records.path, file, AccessPurpose::Change),
              0);
    ASSERT_EQ(
        stored.records.access.writeGlobGame(
            stored.records.path, *file, firstGameRecordOf(RecordsSection::ZogletsNovice) + slot - 1, game),
        0);
    file->close();

    const StoredGameLoad load =
        LoadStoredGame(stored.records.access, stored.records.path, GameLevel::Novice, 1);
    EXPECT_EQ(load.status, StoredGameLoad::Status::ChangedWarning);
    EXPECT_TRUE(load.replayable());
    EXPECT_EQ(load.message, "Record 1 appears to have been changed since it was saved.");
    // The changed field takes no part in play, so the replay still reaches the score of the game
    // as played.
    EXPECT_EQ(ReplayAllShots(load.record, GameLevel::Novice).back().score, played);
}

TEST(ZogletsReplay, ADamagedTableIsReplayedWithoutReachingOffTheBoard) {
    // Five absorbers on rows 6 and 7, away from every glob of PlainGlobs and from the line Y=1
    // fired below.
    GlobGameRecord record =
        RecordWithBoard(GameLevel::Expert, PlainGlobs(), {{0, 6}, {0, 7}, {1, 7}, {2, 7}, {3, 7}});
    record.globX[0] = 400;
    record.globY[14] = -3;
    // Far more shots than the record holds; the replay stops at 13 results.
    record.shotCount = 99;
    record.shot[0].set("Y=1");
    const auto shots = ReplayAllShots(record, GameLevel::Expert);
    EXPECT_EQ(shots.size(), 13u);
    // Of PlainGlobs' three globs on y = 1, the first has its x moved to 400 above, leaving two
    // that Y=1 can take.
    EXPECT_EQ(shots[0].hits, 2);
}

TEST(ZogletsReplay, AQueueHandsOverItsGamesInTurnAndSaysWhereToGoNext) {
    ZogletsReplayQueue queue;
    for (const char* name : {"A", "B", "C"}) {
        GlobGameRecord record = RecordWithBoard(GameLevel::Novice, PlainGlobs());
        // Each record carries its player's name so the record handed back can be matched to the
        // name given with it.
        record.pendingEquation.set(name);
        queue.add(record, name);
    }
    std::vector<std::string> order, captions;
    // advance yields nothing once every queued game has been handed over, which ends the loop.
    while (auto next = queue.advance()) {
        order.push_back(next->playerName);
        EXPECT_EQ(next->record.pendingEquation.text(), next->playerName);
        // position counts from 1 after the first advance, so it equals the number of games handed
        // over so far.
        EXPECT_EQ(queue.position(), static_cast<int>(order.size()));
        // Only the last game, with nothing left behind it, gets "See Records" and the exit to the
        // teacher's records; the others go on to the next replay.
        captions.push_back(ZogletsReplay::FinishedCaption(queue.hasNext()));
        EXPECT_EQ(ExitAfterReplay(&queue, false),
                  queue.hasNext() ? ReplayExit::NextReplay : ReplayExit::TeacherRecords);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"Next Game", "Next Game", "See Records"}));
    // With no queue the exit is RecordScores whichever flag is passed.
    EXPECT_EQ(ExitAfterReplay<GlobGameRecord>(nullptr, false), ReplayExit::RecordScores);
    EXPECT_EQ(ExitAfterReplay<GlobGameRecord>(nullptr, true), ReplayExit::RecordScores);

    ZogletsReplayQueue cancelled;
    cancelled.add(GlobGameRecord{}, "X");
    cancelled.add(GlobGameRecord{}, "Y");
    cancelled.advance();
    // With true passed, the exit is TeacherRecords although "Y" still waits, rather than
    // NextReplay.
    EXPECT_EQ(ExitAfterReplay(&cancelled, true), ReplayExit::TeacherRecords);
}

}  // namespace
}  // namespace quorvane::testing
