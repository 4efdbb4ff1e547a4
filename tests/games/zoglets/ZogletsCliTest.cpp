/*
 * Drives the Zoglets command-line commands and checks the JSON they print, both in process through
 * the Run* functions with string streams and as a separate tool process. Game new builds a board
 * from a level and a seed. Play applies a list of steps in order and saves the game; show prints a
 * saved file's fields; replay re-fires the shots of a saved file or of a records entry. Several
 * tests chain these commands: the board from new is compared with play's output, and the file that
 * play saves feeds show and replay. Exit code 0 is success, 1 a file or record problem, and 2 bad
 * arguments.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "RecordsHarness.h"
#include "ToolProcess.h"
#include "games/zoglets/cli/GameCommands.h"
#include "records/TamperCode.h"

namespace quorvane::testing {
namespace {

using Json = nlohmann::ordered_json;

// Holds what one command writes. out and err are declared before io, so both streams exist when io
// is bound to them. json() parses everything written to out, so it throws if the command printed
// nothing or text that is not JSON.
struct Command {
    std::ostringstream out, err;
    CommandIo io{out, err};
    Json json() const { return Json::parse(out.str()); }
};

// Runs game new in process and returns its JSON. A nonzero exit is recorded as a failure, but the
// output is still parsed.
Json NewBoard(GameLevel level, std::uint64_t seed) {
    Command c;
    RunGameNew({level, seed}, c.io);
    EXPECT_EQ(c.io.exitCode, 0);
    return c.json();
}

TEST(ZogletsCli, NewGivesTheBoardOfItsSeed) {
    const Json novice = NewBoard(GameLevel::Novice, 12);
    EXPECT_EQ(novice, NewBoard(GameLevel::Novice, 12));
    // A neighbouring seed must change the glob positions, so the seed really drives the layout.
    EXPECT_NE(novice["globX"], NewBoard(GameLevel::Novice, 13)["globX"]);
    EXPECT_EQ(novice["level"], "novice");
    EXPECT_EQ(novice["seed"], 12);
    ASSERT_EQ(novice["globX"].size(), 18u);
    ASSERT_EQ(novice["Board"].size(), 13u);
    // Only the first 13 of the 18 globs are matched, one for each Board cell. Each glob must
    // appear in Board shifted by (-10, -8) with kind 1, so a glob at globX 15, globY 8 would be
    // the cell [5, 0, 1].
    for (int k = 0; k < 13; ++k) {
        const Json cell =
            Json::array({novice["globX"][k].get<int>() - 10, novice["globY"][k].get<int>() - 8, 1});
        EXPECT_NE(std::find(novice["Board"].begin(), novice["Board"].end(), cell), novice["Board"].end())
            << k;
    }

    const Json expert = NewBoard(GameLevel::Expert, 12);
    ASSERT_EQ(expert["Board"].size(), 18u);
    int absorbers = 0;
    // The comparison is a bool, so it adds 1 for each cell of kind 2.
    for (const Json& cell : expert["Board"])
        absorbers += cell[2] == 2;
    EXPECT_EQ(absorbers, 5);

    // Without a seed, a new one is drawn and printed.
    Command unseeded;
    RunGameNew({GameLevel::Novice, std::nullopt}, unseeded.io);
    const Json drawn = unseeded.json();
    // Rebuilding the board from the printed seed gives the same globs, so a drawn seed is enough
    // to reproduce the game.
    EXPECT_EQ(drawn["globX"], NewBoard(GameLevel::Novice, drawn["seed"].get<std::uint64_t>())["globX"]);
}

TEST(ZogletsCli, PlayTakesTheStepsInOrderAndSavesAGameThatShowsAndReplays) {
    const Json board = NewBoard(GameLevel::Novice, 21);
    // A horizontal line through the first glob's row, using the same -8 shift as the Board cells,
    // so the shot hits at least that glob.
    const std::string shot = "Y=" + std::to_string(board["globY"][0].get<int>() - 8);
    TempFolder folder;
    const std::string saved = folder.file("played.zom");
    Command play;
    using K = GamePlayStep::Kind;
    RunGamePlay({GameLevel::Novice, 21},
                {{K::Shot, shot},
                 {K::Undo, {}},
                 {K::Undo, {}},
                 {K::Shot, shot},
                 {K::Restart, {}},
                 {K::Shot, shot},
                 {K::Shot, "Y=(X"}},
                saved, play.io);
    ASSERT_EQ(play.io.exitCode, 0) << play.err.str();
    const Json json = play.json();
    EXPECT_EQ(json["globX"], board["globX"]);
    const Json& steps = json["steps"];
    // One entry per step, in the order the steps were given, including the steps that did nothing.
    ASSERT_EQ(steps.size(), 7u);
    const int score = steps[0]["Score"];
    EXPECT_GT(score, 0);
    EXPECT_GE(steps[0]["HitsThisShot"].get<int>(), 1);
    EXPECT_EQ(steps[0]["shots"], Json::array({shot}));
    EXPECT_EQ(steps[0]["message"], "Graphing completed.  Edit this equation, or enter another.");
    EXPECT_EQ(steps[1]["Score"], 0);
    // After the undo, no cell is hit any more, so all 13 novice cells are left.
    EXPECT_EQ(steps[1]["RerodLeft"], 13);
    EXPECT_EQ(steps[1]["shots"], Json::array());
    EXPECT_EQ(steps[2]["acted"], false);  // nothing left to undo
    // Firing the same shot again on the same board gives the same score.
    EXPECT_EQ(steps[3]["Score"], score);
    EXPECT_EQ(steps[4]["step"], "restart");
    EXPECT_EQ(steps[4]["Score"], 0);
    EXPECT_EQ(steps[4]["shots"], Json::array());
    EXPECT_EQ(steps[5]["Score"], score);
    // The malformed equation still acts, because it shows its message, but it leaves the stored
    // shots as they were.
    EXPECT_EQ(steps[6]["acted"], true);
    EXPECT_EQ(steps[6]["message"], "You are missing one right parenthesis.");
    EXPECT_EQ(steps[6]["shots"], Json::array({shot}));
    EXPECT_EQ(json["saved"], saved);

    Command show;
    RunGameShow(saved, show.io);
    ASSERT_EQ(show.io.exitCode, 0) << show.err.str();
    const Json fields = show.json();
    EXPECT_EQ(fields["tamperTest"], true);
    // Only the shot fired after the restart is stored, in the first of the 13 shot slots.
    EXPECT_EQ(fields["shotCount"], 1);
    EXPECT_EQ(fields["shot"][0], shot);
    EXPECT_EQ(fields["shot"].size(), 13u);
    EXPECT_EQ(fields["pendingEquation"], "");
    EXPECT_EQ(fields["saveMark"], -18882);
    EXPECT_EQ(fields["saveInfo"], Json::array({3, 0, 3, 5}));
    EXPECT_EQ(fields["globX"], board["globX"]);
    EXPECT_EQ(fields["checksumText"].get<std::string>().size(), 72u);
    // The equation being typed is stored as blanks.
    const auto bytes = ReadBytes(saved);
    // This 56-byte span is as long as the longest equation the game accepts.
    EXPECT_EQ(std::string(bytes.begin() + 808, bytes.begin() + 864), std::string(56, ' '));

    Command replay;
    RunGameReplayFile(saved, replay.io);
    ASSERT_EQ(replay.io.exitCode, 0) << replay.err.str();
    // Replaying the file re-fires its one stored shot and reaches the score that play reported.
    EXPECT_EQ(replay.json()["finalScore"], score);
    EXPECT_EQ(replay.json()["shots"].size(), 1u);
}

TEST(ZogletsCli, AChangedSavedGameShowsButIsNotReplayed) {
    TempFolder folder;
    const std::string saved = folder.file("game.zom");
    Command play;
    RunGamePlay({GameLevel::Expert, 5}, {{GamePlayStep::Kind::Shot, "Y=X"}}, saved, play.io);
    ASSERT_EQ(play.io.exitCode, 0);
    auto bytes = ReadBytes(saved);
    // The file is changed after saving, so its stored tamper code no longer matches its contents.
    bytes[77] = '#';  // shot 1's second character
    WriteBytes(saved, bytes);

    Command show;
    RunGameShow(saved, show.io);
    EXPECT_EQ(show.io.exitCode, 0);
    // Show still prints the fields of a changed file; only the tamper test reports the change.
    EXPECT_EQ(show.json()["tamperTest"], false);

    Command replay;
    RunGameReplayFile(saved, replay.io);
    EXPECT_EQ(replay.io.exitCode, 1);
    // Replay refuses the file before printing anything.
    EXPECT_EQ(replay.out.str(), "");
    EXPECT_EQ(
        replay.err.str(),
        "File " + saved + " appears to have been changed since it was saved.  Please select another file.\n");
}

TEST(ZogletsCli, AStoredGameReplaysToItsStoredScoreAndAMismatchIsRefused) {
    RecordsHarness records;
    GlobGameRecord game = RecordWithBoard(GameLevel::Novice, ThreeRowGlobs());
    game.shotCount = 3;
    game.shot[0].set("Y=-6");
    game.shot[1].set("Y=2");
    game.shot[2].set("Y=5");
    game.gameId = 4321;
    // The tamper code is stored after every other field is set, and replay then reports the test
    // as passed.
    storeTamperCode(game, records.ids);
    ASSERT_EQ(records.access.admitGame(records.path, 1, 2, StoredGame{game}, "Flo", "05-06-2027", 69, 4321),
              0);

    Command replay;
    RunGameReplayRecords(records.path, GameLevel::Novice, 1, replay.io);
    ASSERT_EQ(replay.io.exitCode, 0) << replay.err.str();
    const Json json = replay.json();
    EXPECT_EQ(json["storedScore"], 69);
    EXPECT_EQ(json["finalScore"], 69);
    EXPECT_EQ(json["name"], "Flo");
    EXPECT_EQ(json["tamperTest"], true);
    EXPECT_EQ(json["shots"].size(), 3u);
    // The score is cumulative: the record's 69 minus 62 after two shots leaves 7 for the third
    // shot.
    EXPECT_EQ(json["shots"][1]["Score"], 62);

    Command missing;
    RunGameReplayRecords(records.path, GameLevel::Novice, 2, missing.io);
    // Rank 2 of the novice section holds nothing, so replay fails with exit 1.
    EXPECT_EQ(missing.io.exitCode, 1);
    EXPECT_EQ(
        missing.err.str(),
        "Record 2 has been moved to another position, deleted, or incompletely recorded.  Please select "
        "again.\n");

    Command expert;
    // The game was admitted to the novice section only, so rank 1 in the expert section is empty
    // as well.
    RunGameReplayRecords(records.path, GameLevel::Expert, 1, expert.io);
    EXPECT_EQ(expert.io.exitCode, 1);
}

TEST(ZogletsCli, ExitCodesAsAProcess) {
    TempFolder folder;
    const std::string notSaved = folder.file("text.zom");
    // 200 bytes of text: readable, but not a saved game, so show and replay both report it.
    WriteBytes(notSaved, std::vector<std::uint8_t>(200, 'a'));
    const std::string records = folder.file("class.zog");
    // An all-zero records file is read without error, but rank 1 in it holds no record.
    WriteBytes(records, std::vector<std::uint8_t>(46080, 0));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStart;
    } cases[] = {
        {{"game", "new", "--level", "novice", "--seed", "4"}, 0, ""},
        {{"game", "new", "--level", "hard"}, 2, "quorvane-cli: "},
        {{"game", "new"}, 2, "quorvane-cli: "},
        {{"game", "new", "--level", "expert", "--seed", "x"}, 2, "quorvane-cli: "},
        {{"game"}, 2, "quorvane-cli: "},
        {{"game", "show", folder.file("missing.zom")},
         1,
         "File " + folder.file("missing.zom") + " could not be read"},
        {{"game", "show", notSaved}, 1, "File " + notSaved + " is not a saved Zoglets game"},
        {{"game", "show", folder.file("")}, 1, "File "},
        {{"game", "replay"}, 2, "usage: "},
        {{"game", "replay", notSaved, "--records", records}, 2, "usage: "},
        {{"game", "replay", "--records", records, "--section", "tn", "--rank", "1"}, 2, "quorvane-cli: "},
        {{"game", "replay", "--records", records, "--section", "zn"}, 2, "usage: "},
        {{"game", "replay", "--records", records, "--section", "zn", "--rank", "11"}, 2, "quorvane-cli: "},
        {{"game", "replay", "--records", records, "--section", "zn", "--rank", "1"},
         1,
         "Record 1 has been moved"},
        {{"game", "replay", "--records", notSaved, "--section", "zn", "--rank", "1"}, 1, "File " + notSaved},
        {{"game", "replay", notSaved}, 1, "File " + notSaved + " is not a saved Zoglets game"},
        {{"game", "play", "--level", "novice", "--save", folder.file("no/such/folder.zom")},
         1,
         "Saving was not completed due to:  "},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        EXPECT_EQ(run.status, c.status) << line << "\n" << run.err;
        // rfind with position 0 succeeds only when err begins with errStart, and an empty errStart
        // always matches.
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << line << "\n" << run.err;
        // Only successful runs must print parseable JSON.
        if (c.status == 0) EXPECT_NO_THROW(Json::parse(run.out)) << line;
    }
}

TEST(ZogletsCli, PlayKeepsTheOrderOfTheWords) {
    const ToolRun run = RunTool({"game", "play", "--level", "novice", "--seed", "4", "--undo", "--shot",
                                 "Y=X", "--restart", "--shot=-Y=X", "--undo"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    std::vector<std::string> order;
    for (const Json& step : json["steps"])
        order.push_back(step["step"].get<std::string>() +
                        (step.contains("equation") ? " " + step["equation"].get<std::string>() : ""));
    // The steps follow the command line word by word, not grouped by option, and the undo before
    // any shot is still listed.
    EXPECT_EQ(order, (std::vector<std::string>{"undo", "shot Y=X", "restart", "shot -Y=X", "undo"}));
}

}  // namespace
}  // namespace quorvane::testing
