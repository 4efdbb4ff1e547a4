/*
 * Tests the offer to add a finished Zoglets game to the Records. NearlyFinished restores a Novice
 * game, plays two shots, and finish() fires the last one. The resulting ShotReport tells whether
 * the game was added, declined or not offered. Scripted dialogs answer the boxes in order and
 * record each one shown, so the tests check the box texts, the section index and the stored
 * record. The last test checks DrawGameId's rounding.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "RecordsHarness.h"
#include "games/zoglets/ZogletsMessages.h"
#include "platform/testing/SequenceRandom.h"
#include "records/TamperCode.h"

namespace quorvane::testing {
namespace {

// A Novice game on the three-row board, one shot from its end (62 points), offered to the Records.
struct NearlyFinished {
    // Declared before g, so records.services exists when g is built with a pointer to it.
    RecordsHarness records;
    GameHarness g{&records.services};

    explicit NearlyFinished(std::int16_t addedFlag = 0) {
        // A non-zero addedFlag marks a game as already added, and that stops the offer.
        GlobGameRecord record = RecordWithBoard(GameLevel::Novice, ThreeRowGlobs());
        record.addedFlag = addedFlag;
        g.game->Restore(record);
        g.shoot("Y=-6");
        g.shoot("Y=2");
    }
    ShotReport finish() { return g.shoot("Y=5"); }
};

TEST(RecordsOffer, AGameAboveTheLowestScoreIsOfferedAndAdded) {
    NearlyFinished n;
    // The answers are used in order: Yes to the offer, then the name.
    n.records.dialogs.answerMessage(DialogAnswer::Yes);
    n.records.dialogs.answerText("Ann Teak");
    const ShotReport r = n.finish();
    ASSERT_TRUE(r.gameOver);
    EXPECT_EQ(r.offer, OfferOutcome::Added);
    EXPECT_TRUE(n.g.game->added());
    EXPECT_EQ(n.g.message.text(), kGameOverMessage);

    const auto& shown = n.records.dialogs.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Congratulations!  Do you want to add your game to the Records?");
    EXPECT_EQ(shown[0].title, "Zoglets Records");
    EXPECT_EQ(shown[1].kind, "ask");
    EXPECT_EQ(shown[1].text, "Enter your name(s) for the records. (Limit is 30 characters.)");
    EXPECT_EQ(shown[1].title, "Zoglets Records");
    EXPECT_EQ(shown[2].text, "Your game has been added to the Records.");
    EXPECT_EQ(shown[2].title, "Zoglets Records");

    const SectionIndex index = n.records.index(RecordsSection::ZogletsNovice);
    ASSERT_EQ(index.count, 1);
    const int slot = index.slotAtRank(1);
    // Three shots end the game at 69, which is above the 62 it had before the final shot.
    EXPECT_EQ(index.scoreOfSlot(slot), 69);
    EXPECT_EQ(index.nameOfSlot(slot), "Ann Teak");
    EXPECT_EQ(index.dateOfSlot(slot), "03-14-2027");
    const GlobGameRecord stored = n.records.game(RecordsSection::ZogletsNovice, slot);
    EXPECT_EQ(stored.gameId, index.gameIdOfSlot(slot));
    EXPECT_EQ(stored.gameId, n.g.game->record().gameId);
    // The admitted record carries a tamper code that its check accepts.
    EXPECT_TRUE(passesTamperTest(stored));
    EXPECT_EQ(stored.shotCount, 3);
    EXPECT_EQ(stored.addedFlag, 0);
}

TEST(RecordsOffer, AGameNotAboveTheSectionsLowestScoreIsNotOffered) {
    // With ten games at the lowest score, a score of 69 that equals or falls below it shows no
    // box. When the lowest is 68, the game is offered, and a No answer gives Declined.
    for (std::int16_t lowest : {69, 70}) {
        NearlyFinished n;
        n.records.fill(RecordsSection::ZogletsNovice, lowest);
        const ShotReport r = n.finish();
        EXPECT_TRUE(r.gameOver);
        EXPECT_EQ(r.offer, OfferOutcome::NotOffered) << lowest;
        EXPECT_TRUE(n.records.dialogs.shown().empty());
    }
    NearlyFinished above;
    above.records.fill(RecordsSection::ZogletsNovice, 68);
    above.records.dialogs.answerMessage(DialogAnswer::No);
    EXPECT_EQ(above.finish().offer, OfferOutcome::Declined);
    EXPECT_FALSE(above.g.game->added());
}

TEST(RecordsOffer, AGameAlreadyAddedIsNotOfferedAgainUntilRestarted) {
    // Starts with addedFlag 1, so no box appears.
    NearlyFinished n(1);
    EXPECT_EQ(n.finish().offer, OfferOutcome::NotOffered);
    EXPECT_TRUE(n.records.dialogs.shown().empty());

    // Restarting clears added(). Replaying the same two shots brings the game back to its last
    // shot, and it is offered again.
    n.g.game->RestartGame();
    EXPECT_FALSE(n.g.game->added());
    n.g.shoot("Y=-6");
    n.g.shoot("Y=2");
    n.records.dialogs.answerMessage(DialogAnswer::Yes);
    n.records.dialogs.answerText("Bo");
    EXPECT_EQ(n.finish().offer, OfferOutcome::Added);
    EXPECT_TRUE(n.g.game->added());
}

TEST(RecordsOffer, AReadOnlyFileOrACancelledNameMakesNoAdmission) {
    NearlyFinished readOnly;
    // A read-only Records file means no offer at all, not even a box.
    readOnly.records.services.file.readOnly = true;
    EXPECT_EQ(readOnly.finish().offer, OfferOutcome::NotOffered);
    EXPECT_TRUE(readOnly.records.dialogs.shown().empty());

    // No answer (a cancelled name box) and a name of only blanks are both Declined, and the
    // section stays empty.
    for (std::optional<std::string> name :
         {std::optional<std::string>{}, std::optional<std::string>{"   "}}) {
        NearlyFinished n;
        n.records.dialogs.answerMessage(DialogAnswer::Yes);
        n.records.dialogs.answerText(name);
        EXPECT_EQ(n.finish().offer, OfferOutcome::Declined);
        EXPECT_EQ(n.records.index(RecordsSection::ZogletsNovice).count, 0);
    }
}

TEST(RecordsOffer, AMissingRecordsFileMeansNoOffer) {
    NearlyFinished n;
    n.records.services.file.path = n.records.folder.file("gone.zog");
    // The only box is the error about the missing path. The game still ends with its usual
    // message.
    n.records.dialogs.answerMessage(DialogAnswer::Cancel);  // the File Access Error box
    EXPECT_EQ(n.finish().offer, OfferOutcome::NotOffered);
    EXPECT_EQ(n.records.dialogs.shown().at(0).title, "File Access Error");
    EXPECT_EQ(n.g.message.text(), kGameOverMessage);
}

TEST(RecordsOffer, GameIdsRoundHalvesToEven) {
    // 1/32 and 3/32 of 10000 are 312.5 and 937.5 exactly.
    SequenceRandom halves({0.03125, 0.09375, 0.99999999, 0.0});
    // Each draw is scaled by 10000 and rounded half to even: 312.5 gives 312, 937.5 gives 938,
    // 0.99999999 gives 9999.9999, which rounds to 10000, and 0 gives 0.
    EXPECT_EQ(DrawGameId(halves), 312);
    EXPECT_EQ(DrawGameId(halves), 938);
    EXPECT_EQ(DrawGameId(halves), 10000);
    EXPECT_EQ(DrawGameId(halves), 0);
}

}  // namespace
}  // namespace quorvane::testing
