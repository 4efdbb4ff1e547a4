/*
 * Checks trackerGameProblem, which gives nullopt only when a record can be a finished Tracker game
 * of the named section, and a problem value otherwise. trackerGame builds a valid record with a
 * chosen number of hidden graphs. The refusal test starts from a three-graph game and changes one
 * field or byte per case, so each failure comes from that change alone. Further cases feed in
 * text, a saved Zoglets game and 1000 random records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "SavedGameFiles.h"
#include "records/RecordsSection.h"
#include "records/StoredGameCheck.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {
namespace {

using namespace testing_support;

// Fills the first `graphs` type and mark slots, writes each equation with a trailing comma into
// the hidden graphs, and lists "ZX=1," plus every equation as the shots, so the shot count is
// graphs + 1. For example, 3 graphs give 4 shots and the hidden text
// "Y=X^2-4,(X-1)^2+Y^2=3^2,Y=.5X^2,". `graphs` must be from 0 to 6.
TrackerGameRecord trackerGame(int graphs) {
    TrackerGameRecord game;
    game.gameId = 4321;
    // Type 2 always goes with mark 1 and type 3 with mark 2. The "graph of the other mark's type"
    // case shows that a type must fit its mark.
    const std::int16_t types[6] = {2, 3, 2, 3, 3, 2};
    const std::int16_t marks[6] = {1, 2, 1, 2, 2, 1};
    std::string hidden;
    const char* equations[6] = {"Y=X^2-4",         "(X-1)^2+Y^2=3^2", "Y=.5X^2",
                                "X^2+(Y+2)^2=2^2", "X^2+Y^2=4^2",     "Y=-(X-3)^2"};
    std::string shots = "ZX=1,";
    for (int i = 0; i < graphs; ++i) {
        game.trTypeA[static_cast<std::size_t>(i)] = types[i];
        game.trTypeB[static_cast<std::size_t>(i)] = marks[i];
        hidden += std::string(equations[i]) + ",";
        shots += std::string(equations[i]) + ",";
    }
    game.hiddenGraphs.set(hidden);
    game.shotList.set(shots);
    game.trShotCount = static_cast<std::int16_t>(graphs + 1);
    return game;
}

TEST(TrackerGameCheckTest, FinishedGamesOfEitherLevelPass) {
    // Novice accepts three graphs; four are refused further down. Expert accepts three to six.
    EXPECT_EQ(trackerGameProblem(RecordsSection::TrackerNovice, trackerGame(3)), std::nullopt);
    for (int graphs : {3, 4, 5, 6})
        EXPECT_EQ(trackerGameProblem(RecordsSection::TrackerExpert, trackerGame(graphs)), std::nullopt)
            << graphs;

    // Hyperbolas of both kinds share a mark; a history that filled up has "Q" last and may have
    // dropped shots that the count still counts.
    TrackerGameRecord hyperbolas = trackerGame(3);
    hyperbolas.trTypeA = {5, 1, 6, 0, 0, 0};
    EXPECT_EQ(trackerGameProblem(RecordsSection::TrackerNovice, hyperbolas), std::nullopt);
    TrackerGameRecord full = trackerGame(3);
    std::string history;
    // Adds 8-byte shots while they fit in 620 bytes: 77 shots make 616 bytes, then 4 blanks reach
    // 620, and "Q" sits at index 620. The count of 200 is above the 77 stored shots, which is
    // allowed once the list has filled.
    while (history.size() + 8 <= 620)
        history += "ZY=1234,";
    full.shotList.set(history + std::string(620 - history.size(), ' ') + "Q");
    full.trShotCount = 200;
    EXPECT_EQ(trackerGameProblem(RecordsSection::TrackerNovice, full), std::nullopt);
}

// A game handed to the Records from a file carries no tamper code: anything that cannot be a finished
// Tracker game of the section is refused, however it came to be.
TEST(TrackerGameCheckTest, AnythingThatIsNotAFinishedGameIsRefused) {
    // Each case copies a valid three-graph game before changing it, so cases never affect one
    // another.
    std::vector<std::pair<std::string, TrackerGameRecord>> cases;
    auto with = [&](const std::string& what, auto change) {
        TrackerGameRecord game = trackerGame(3);
        change(game);
        cases.emplace_back(what, game);
    };
    with("all zero", [](TrackerGameRecord& g) { g = TrackerGameRecord{}; });
    with("game id", [](TrackerGameRecord& g) { g.gameId = 10001; });
    with("negative game id", [](TrackerGameRecord& g) { g.gameId = -1; });
    with("two graphs", [](TrackerGameRecord& g) { g.trTypeA[2] = 0; });
    with("gap in the types", [](TrackerGameRecord& g) { g.trTypeA[4] = 2; });
    with("type 7", [](TrackerGameRecord& g) { g.trTypeA[2] = 7; });
    with("mark 3", [](TrackerGameRecord& g) { g.trTypeB[2] = 3; });
    with("graph 1 marked O", [](TrackerGameRecord& g) { g.trTypeB[0] = 2; });
    with("graph of the other mark's type", [](TrackerGameRecord& g) { g.trTypeA[2] = 3; });
    with("both marks one type", [](TrackerGameRecord& g) { g.trTypeA = {2, 2, 2, 0, 0, 0}; });
    // The types still say three graphs, so only two equations is a mismatch.
    with("an equation missing", [](TrackerGameRecord& g) { g.hiddenGraphs.set("Y=X^2-4,(X-1)^2+Y^2=3^2,"); });
    with("no last comma",
         [](TrackerGameRecord& g) { g.hiddenGraphs.set("Y=X^2-4,(X-1)^2+Y^2=3^2,Y=.5X^2"); });
    with("not an equation", [](TrackerGameRecord& g) { g.hiddenGraphs.set("Y=X^2-4,hello,Y=.5X^2,"); });
    // Any byte outside the printable text, even past the equations, makes the record unusable.
    with("control byte", [](TrackerGameRecord& g) { g.hiddenGraphs.bytes()[100] = 0x07; });
    with("high byte in shots", [](TrackerGameRecord& g) { g.shotList.bytes()[300] = 0xE9; });
    with("zero padding", [](TrackerGameRecord& g) { g.shotList.bytes()[600] = 0; });
    with("shot count", [](TrackerGameRecord& g) { g.trShotCount = 5; });
    with("too few shots", [](TrackerGameRecord& g) {
        g.shotList.set("Y=X^2-4,");
        g.trShotCount = 1;
    });
    with("empty shot", [](TrackerGameRecord& g) { g.shotList.set("ZX=1,,Y=X^2-4,"); });
    with("Q without a full list", [](TrackerGameRecord& g) { g.shotList.bytes()[620] = 'X'; });
    with("reserved", [](TrackerGameRecord& g) { g.reserved[219] = 1; });
    for (const auto& [what, game] : cases)
        EXPECT_NE(trackerGameProblem(RecordsSection::TrackerNovice, game), std::nullopt) << what;

    // The same finished game is refused when it has too many graphs for Novice, or when it is
    // checked against a Zoglets section.
    EXPECT_NE(trackerGameProblem(RecordsSection::TrackerNovice, trackerGame(4)), std::nullopt);
    EXPECT_NE(trackerGameProblem(RecordsSection::ZogletsNovice, trackerGame(3)), std::nullopt);

    // Arbitrary bytes: a text file, a saved Zoglets game, and random records.
    std::string text = "Dear diary, today I wrote nothing of interest.\nTomorrow more.\n";
    // Value-initialised, so every byte after the copied text is zero.
    RecordBytes textBytes{};
    std::copy(text.begin(), text.end(), textBytes.begin());
    EXPECT_NE(trackerGameProblem(RecordsSection::TrackerNovice, TrackerGameRecord::fromBytes(textBytes)),
              std::nullopt);
    EXPECT_NE(trackerGameProblem(RecordsSection::TrackerExpert,
                                 TrackerGameRecord::fromBytes(savedGame(100, 1).toBytes())),
              std::nullopt);
    // A fixed seed gives the same 1000 records on every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int i = 0; i < 1000; ++i) {
        RecordBytes bytes;
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        EXPECT_NE(trackerGameProblem(RecordsSection::TrackerExpert, TrackerGameRecord::fromBytes(bytes)),
                  std::nullopt);
    }
}

}  // namespace
}  // namespace quorvane
