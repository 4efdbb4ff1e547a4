/*
 * Tests the Tracker command layer in two ways. In process, RunTrackerNew and RunTrackerPlay write
 * into string-backed CommandIo streams, and their stdout is parsed as JSON. As a separate process,
 * RunTool checks the exit status, stdout and stderr of the command-line tool. The in-process tests
 * cover seeded game creation, step-by-step play and the option rules of TrackerOptionsProblem. The
 * process tests cover argument errors (exit 2), successful runs (exit 0) and replay of a game
 * first won and stored through RecordsHarness and GameHarness, then refused, damaged or missing
 * (exit 1).
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RecordsHarness.h"
#include "ToolProcessRun.h"
#include "TrackerTestSupport.h"
#include "games/tracker/cli/TrackerCommandWork.h"

namespace quorvane {
namespace {

using Json = nlohmann::ordered_json;
using tracker_testing::GameHarness;
using tracker_testing::RecordsHarness;
using tracker_testing::TempFolder;
using tracker_testing::TestRandom;

using testing::ToolRun;

// Runs the Tracker commands' tool as its own process.
ToolRun RunTool(const std::vector<std::string>& args) {
    return testing::RunToolProcess(TRACKER_CLI_TOOL, args);
}

// Runs any command of this signature against in-memory streams and requires exit code 0. Output
// that is not valid JSON makes nlohmann's parse throw, which fails the calling test.
Json RunNew(void (*command)(const TrackerGameOptions&, CommandIo&), const TrackerGameOptions& options) {
    std::ostringstream out, err;
    CommandIo io{out, err};
    command(options, io);
    EXPECT_EQ(io.exitCode, 0);
    return Json::parse(out.str());
}

// Novice with types 2 and 3 makes three graphs. hiddenGraphs is each graph's answerText followed
// by a comma, so three answers a, b, c give "a,b,c,". Running again with the same options must
// give identical JSON, so the seed alone fixes the game.
TEST(TrackerCommands, NewShowsTheHiddenGraphsOfTheSeed) {
    TrackerGameOptions options;
    options.mode = TrackerMode::Novice;
    options.types = {2, 3};
    options.seed = 5;
    const Json json = RunNew(RunTrackerNew, options);
    EXPECT_EQ(json["level"], "novice");
    EXPECT_EQ(json["seed"], 5);
    ASSERT_EQ(json["graphs"].size(), 3u);
    std::string hidden;
    for (const Json& g : json["graphs"]) {
        // A graph marked "X" must be of type 2 and any other mark of type 3, so each mark stands
        // for one of the two chosen types.
        EXPECT_EQ(g["type"], g["mark"] == "X" ? 2 : 3);
        EXPECT_EQ(g["coefA"].size(), 6u);
        EXPECT_GE(g["GraphKind"].get<int>(), 6);
        hidden += g["answerText"].get<std::string>() + ",";
    }
    EXPECT_EQ(json["hiddenGraphs"], hidden);
    EXPECT_EQ(json["legend"][0]["text"], "Parabola");
    // The same seed, the same game.
    EXPECT_EQ(RunNew(RunTrackerNew, options), json);
}

// Play takes the steps as the screen does: each Probe or Tracker switches when it must.
TEST(TrackerCommands, PlayPrintsEachStep) {
    TrackerGameOptions options;
    options.mode = TrackerMode::Practice;
    options.types = {3};
    options.seed = 9;
    const Json game = RunNew(RunTrackerNew, options);
    // The circle's equation comes from a separate RunTrackerNew call. It matches the game that
    // RunTrackerPlay builds because the options and seed are the same.
    const std::string circle = game["graphs"][0]["answerText"];
    std::ostringstream out, err;
    CommandIo io{out, err};
    RunTrackerPlay(options,
                   {{TrackerPlayStep::Kind::Probe, "X=30"},
                    {TrackerPlayStep::Kind::Tracker, "Y=X^2+50"},
                    {TrackerPlayStep::Kind::Tracker, circle},
                    {TrackerPlayStep::Kind::Forfeit, ""}},
                   io);
    const Json json = Json::parse(out.str());
    const Json& steps = json["steps"];
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0]["message"], "This Probe is off the screen.");
    // Probe entries in the history carry a leading "Z" and every entry ends with a comma.
    EXPECT_EQ(steps[0]["history"], "ZX=30,");
    EXPECT_TRUE(steps[0]["Score"].is_null());  // practice keeps no score on the screen
    EXPECT_EQ(steps[1]["message"], "This graph is not on the screen.");
    EXPECT_EQ(steps[2]["message"], "Right!   You found it!");
    EXPECT_EQ(steps[2]["found"], 1);
    EXPECT_EQ(steps[2]["hidden"], 0);
    // The game is already won by step 2, so the forfeit step does nothing.
    EXPECT_FALSE(steps[3]["acted"]);
    EXPECT_TRUE(json["won"]);
    // Three counted shots: the off-screen probe, the off-screen tracker and the hit. The forfeit
    // does not count.
    EXPECT_EQ(json["record"]["trShotCount"], 3);
    // Only the first 20 characters are compared, so the check does not depend on how the rest of
    // the stored list is laid out.
    EXPECT_EQ(json["record"]["shotList"].get<std::string>().substr(0, 20),
              ("ZX=30,Y=X^2+50," + circle).substr(0, 20));
}

// Expert games take a graph count instead of types. The single probe costs 1, and the forfeit
// reveals all five graphs because none was found.
TEST(TrackerCommands, PlayMarksAndForfeitsAnExpertGame) {
    TrackerGameOptions options;
    options.mode = TrackerMode::Expert;
    options.expertGraphs = 5;
    options.seed = 3;
    std::ostringstream out, err;
    CommandIo io{out, err};
    RunTrackerPlay(options, {{TrackerPlayStep::Kind::Probe, "X=0"}, {TrackerPlayStep::Kind::Forfeit, ""}},
                   io);
    const Json json = Json::parse(out.str());
    EXPECT_EQ(json["graphs"].size(), 5u);
    const Json& probe = json["steps"][0];
    EXPECT_EQ(probe["Score"], -1);
    for (const Json& mark : probe["marks"]) {
        EXPECT_EQ(mark["x"], 0);
        // Every intersection with X=0 lies in pixel column 300, the column of x = 0 on the board.
        EXPECT_EQ(mark["pixelX"], 300);
    }
    EXPECT_EQ(probe["message"],
              probe["marks"].empty() ? "No intersections found on the screen." : "Probe completed.");
    const Json& forfeit = json["steps"][1];
    EXPECT_TRUE(forfeit["acted"]);
    EXPECT_EQ(forfeit["revealed"].size(), 5u);
    EXPECT_TRUE(json["forfeited"]);
}

TEST(TrackerCommands, OptionsTheGameCannotHave) {
    // TrackerOptionsProblem returns an empty string for acceptable options. The lambda turns a
    // non-empty message into true.
    auto problem = [](TrackerMode mode, std::vector<int> types, int graphs = 3) {
        TrackerGameOptions options;
        options.mode = mode;
        options.types = std::move(types);
        options.expertGraphs = graphs;
        return !TrackerOptionsProblem(options).empty();
    };
    // Practice takes one or two types. Novice takes two different types from 1 to 5. Expert takes
    // no types and accepts 6 graphs but refuses 2 and 7. The default count of 3 does not make the
    // practice or novice cases fail.
    EXPECT_FALSE(problem(TrackerMode::Practice, {4}));
    EXPECT_FALSE(problem(TrackerMode::Practice, {4, 5}));
    EXPECT_FALSE(problem(TrackerMode::Novice, {1, 5}));
    EXPECT_FALSE(problem(TrackerMode::Expert, {}, 6));
    EXPECT_TRUE(problem(TrackerMode::Practice, {}));
    EXPECT_TRUE(problem(TrackerMode::Practice, {1, 2, 3}));
    EXPECT_TRUE(problem(TrackerMode::Novice, {1}));
    EXPECT_TRUE(problem(TrackerMode::Novice, {3, 3}));
    EXPECT_TRUE(problem(TrackerMode::Novice, {1, 6}));
    EXPECT_TRUE(problem(TrackerMode::Expert, {1, 2}));
    EXPECT_TRUE(problem(TrackerMode::Expert, {}, 2));
    EXPECT_TRUE(problem(TrackerMode::Expert, {}, 7));
}

// Bad arguments exit 2 with the usage on stderr and nothing on stdout.
TEST(TrackerCommandsProcess, BadArgumentsExitTwo) {
    // The cases, in order: no subcommand, no level, unknown level, novice without types, a
    // repeated type, a type out of range, a non-numeric type, expert given types, expert with 9
    // graphs, practice given --graphs, a negative seed, --probe with no value, the unknown option
    // --shot, an unknown section, rank 0 and replay without --records.
    const std::vector<std::vector<std::string>> cases = {
        {"tracker"},
        {"tracker", "new"},
        {"tracker", "new", "--level", "master"},
        {"tracker", "new", "--level", "novice"},
        {"tracker", "new", "--level", "novice", "--types", "2,2"},
        {"tracker", "new", "--level", "novice", "--types", "1,6"},
        {"tracker", "new", "--level", "novice", "--types", "x"},
        {"tracker", "new", "--level", "expert", "--types", "1,2"},
        {"tracker", "new", "--level", "expert", "--graphs", "9"},
        {"tracker", "new", "--level", "practice", "--types", "1", "--graphs", "4"},
        {"tracker", "new", "--level", "practice", "--types", "1", "--seed", "-2"},
        {"tracker", "play", "--level", "practice", "--types", "1", "--probe"},
        {"tracker", "play", "--level", "practice", "--types", "1", "--shot", "X=1"},
        {"tracker", "replay", "--records", "x.zog", "--section", "zn", "--rank", "1"},
        {"tracker", "replay", "--records", "x.zog", "--section", "tn", "--rank", "0"},
        {"tracker", "replay", "--section", "tn", "--rank", "1"},
    };
    for (const auto& args : cases) {
        const ToolRun run = RunTool(args);
        std::string words;
        for (const auto& a : args)
            words += a + " ";
        // The joined arguments are streamed into each failure so the failing case can be
        // identified.
        EXPECT_EQ(run.status, 2) << words << run.err;
        EXPECT_TRUE(run.out.empty()) << words;
        EXPECT_NE(run.err.find("usage: quorvane-cli tracker"), std::string::npos) << words << run.err;
    }
}

TEST(TrackerCommandsProcess, NewAndPlayExitZero) {
    // This uses the "--probe=value" form, so a value starting with "Y=-" is still taken as the
    // probe. Play prints one step per probe, tracker and forfeit given.
    const ToolRun run = RunTool({"tracker", "play", "--level", "novice", "--types", "1,3", "--seed", "8",
                                 "--probe=Y=-1", "--tracker", "Y=X", "--forfeit"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json["steps"].size(), 3u);
    EXPECT_EQ(json["steps"][0]["Score"], -1);
    // An expert game needs only a level, because the graph count has a default.
    EXPECT_EQ(RunTool({"tracker", "new", "--level", "expert", "--seed", "1"}).status, 0);
}

// A game won and added to the Records replays to its stored score; a refused, damaged or unreadable
// stored game exits 1 with its message on stderr and nothing on stdout.
TEST(TrackerCommandsProcess, ReplayOfStoredGames) {
    // Builds a Records file holding one won novice game. The dialogs are primed with Yes and the
    // name "Lin" before play, because the Records offer comes during the winning shot.
    RecordsHarness records;
    GameHarness h(31, &records.services);
    TestRandom choices(32);
    h.game->Open(NoviceChoice(2, 4, choices));
    records.dialogs.answerMessage(DialogAnswer::Yes);
    records.dialogs.answerText(std::string("Lin"));
    h.probe("X=1");
    h.tracker("Y=X^2-30");
    // The loop walks a copy of the hidden graphs so the game's own list can change while the
    // trackers are shot. One probe, one miss and three hits give the five shots replayed below.
    for (const HiddenGraph& g : std::vector<HiddenGraph>(h.game->hiddenGraphs()))
        h.tracker(g.equation);
    ASSERT_TRUE(h.game->won());

    const ToolRun run =
        RunTool({"tracker", "replay", "--records", records.path, "--section", "tn", "--rank", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json["name"], "Lin");
    // Replay recomputes the score from the stored shots, and it must agree with both the stored
    // score and the live game's score.
    EXPECT_EQ(json["storedScore"], h.game->score());
    EXPECT_EQ(json["finalScore"], h.game->score());
    EXPECT_EQ(json["end"], "allFound");
    ASSERT_EQ(json["shots"].size(), 5u);
    EXPECT_EQ(json["shots"][0]["message"], "Probe completed.  The next shot is a Tracker.");
    EXPECT_EQ(json["shots"][1]["message"], "Tracker missed.  The next shot is another Tracker.");
    EXPECT_EQ(json["shots"][4]["message"], "Tracker correct.  All hidden graphs were found.");

    // No game at rank 2: refused.
    ToolRun refused =
        RunTool({"tracker", "replay", "--records", records.path, "--section", "tn", "--rank", "2"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_NE(refused.err.find("Record 2 has been moved to another position"), std::string::npos);

    // Damaged: the stored shots stop before the shot count says, without the full-history mark.
    {
        TrackerGameRecord damaged = h.game->record();
        std::string shots = h.game->history().text();
        // rfind starts at size - 2 to skip the trailing comma, so it finds the comma before the
        // last entry. Erasing after it drops that entry, for example "ZX=1,Y=X^2-30,A,B,C,"
        // becomes "ZX=1,Y=X^2-30,A,B,". The shot count still says 5.
        shots.erase(shots.rfind(',', shots.size() - 2) + 1);
        damaged.shotList.setAnsi(shots);
        std::unique_ptr<RandomAccessFile> file;
        // The file is opened for exclusive change, and 0 means success.
        ASSERT_EQ(records.access.openRecordsExclusive(records.path, file, AccessPurpose::Change), 0);
        const SectionIndex index = records.index(RecordsSection::TrackerNovice);
        // The damaged record overwrites the rank-1 game in place. Its record number is the
        // section's first game record plus the rank-1 slot minus one.
        ASSERT_EQ(records.access.writeTrackerGame(
                      records.path, *file,
                      firstGameRecordOf(RecordsSection::TrackerNovice) + index.slotAtRank(1) - 1, damaged),
                  0);
    }
    const ToolRun broken =
        RunTool({"tracker", "replay", "--records", records.path, "--section", "tn", "--rank", "1"});
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(broken.out.empty());
    EXPECT_EQ(broken.err, "This game's record is damaged, so the rest of it cannot be replayed.\n");

    // A Records path that does not exist fails before any section or rank is looked up.
    const ToolRun missing = RunTool({"tracker", "replay", "--records", records.folder.file("none.zog"),
                                     "--section", "te", "--rank", "1"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.empty());
    EXPECT_NE(missing.err.find("was not found"), std::string::npos);
}

}  // namespace
}  // namespace quorvane
