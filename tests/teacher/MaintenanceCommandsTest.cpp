// quorvane-cli records rename | delete | copy | title | sound: as a process (exit statuses, JSON), and
// as functions where another station has to act at a chosen moment.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>
#include <string>

#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "ToolRunner.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/SequenceRandom.h"
#include "records/PasswordHasher.h"
#include "records/RecordsAccess.h"
#include "records/cli/ConsoleDialogs.h"
#include "records/cli/MaintenanceCommands.h"

namespace quorvane {
namespace {

using namespace testing_support;
using Json = nlohmann::json;

// Runs the records maintenance subcommands of the command-line tool as a separate process,
// checking exit statuses, JSON output, error text and the file's bytes. One test instead runs
// delete in process, so that another station can write to the file at a chosen moment. SetUp gives
// every test a fresh Records file with three games in section zn scoring 30, 20 and 10, which
// makes Ann, Bo and Cy ranks 1, 2 and 3. The statuses seen are 0 for success, 2 for usage errors,
// 1 for refused changes, 4 for a held lock, and kExitSectionChanged for a section that changed
// under the command. Refused runs are checked to leave the bytes as they were.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class MaintenanceCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.file("class 7.zog");
        ASSERT_EQ(runTool({"create", path}).status, 0);
        admit(path, 30, "Ann");
        admit(path, 20, "Bo");
        admit(path, 10, "Cy");
    }

    static void admit(const std::string& file, int score, const std::string& name,
                      const std::string& section = "zn") {
        const ToolRun run =
            runTool({"admit", file, "--section", section, "--score", std::to_string(score), "--name", name});
        // An ASSERT in a void helper ends only the helper, so a failed admit is reported but the
        // calling test goes on.
        ASSERT_EQ(run.status, 0) << run.err;
    }

    static Json show(const std::string& file) {
        const ToolRun run = runTool({"show", file});
        EXPECT_EQ(run.status, 0) << run.err;
        // The show output is parsed even after a failed run, and the status check only reports the
        // failure.
        return Json::parse(run.out);
    }

    static Json section(const std::string& file, int index = 0) { return show(file)["sections"][index]; }

    TempDir dir;
    std::string path;
};

TEST_F(MaintenanceCommandsTest, RenameChangesTheNameOrTheDateOfOneRank) {
    // The name is given with spaces around it, and the reply shows them trimmed.
    ToolRun run = runTool({"rename", path, "--section", "zn", "--rank", "2", "--name", "  Bobby  "});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json renamed = Json::parse(run.out)["renamed"];
    EXPECT_EQ(renamed["rank"], 2);
    EXPECT_EQ(renamed["name"], "Bobby");
    EXPECT_EQ(renamed["score"], 20);
    // games[1] is rank 2, whose date must differ from the one set next.
    const std::string oldDate = section(path)["games"][1]["date"];

    run = runTool({"rename", path, "--section", "zn", "--rank", "2", "--date", "12-22-2000"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json game = section(path)["games"][1];
    EXPECT_EQ(game["name"], "Bobby");
    EXPECT_EQ(game["date"], "12-22-2000");
    EXPECT_NE(oldDate, "12-22-2000");
    EXPECT_TRUE(fileProblems(path).empty());
}

TEST_F(MaintenanceCommandsTest, WrongArgumentsAreUsageErrorsAndChangeNothing) {
    const std::vector<std::uint8_t> before = readAll(path);
    // Each call is malformed in one way. Rename gets no change, a blank or 31-character name, a
    // date in another order or with month 13, an unknown section or rank 11. Delete gets no rank
    // or a repeated one, copy has no destination, title is 61 characters or spans two lines, and
    // sound gets no switch or conflicting switches.
    const std::vector<std::vector<std::string>> calls = {
        {"rename", path, "--section", "zn", "--rank", "1"},
        {"rename", path, "--section", "zn", "--rank", "1", "--name", "   "},
        {"rename", path, "--section", "zn", "--rank", "1", "--name", std::string(31, 'n')},
        {"rename", path, "--section", "zn", "--rank", "1", "--date", "2000-12-22"},
        {"rename", path, "--section", "zn", "--rank", "1", "--date", "13-01-2000"},
        {"rename", path, "--section", "zx", "--rank", "1", "--name", "A"},
        {"rename", path, "--section", "zn", "--rank", "11", "--name", "A"},
        {"delete", path, "--section", "zn"},
        {"delete", path, "--section", "zn", "--rank", "1", "--rank", "1"},
        {"copy", path, "--section", "zn", "--rank", "1"},
        {"title", path, std::string(61, 't')},
        {"title", path, "two\nlines"},
        {"sound", path},
        {"sound", path, "--on", "--off"},
        {"sound", path, "--on", "--locked", "--unlocked"},
    };
    for (const auto& args : calls) {
        // The trace names the command and its last argument, so a failing case can be told apart.
        SCOPED_TRACE(args[0] + " " + args.back());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(contains(run.err, "usage")) << run.err;
    }
    EXPECT_EQ(readAll(path), before);
}

TEST_F(MaintenanceCommandsTest, ARankTheSectionDoesNotHoldIsRefused) {
    // Rank 4 passes argument checks but the section holds only 3 games, so this is a refusal with
    // status 1 rather than a usage error.
    const ToolRun run = runTool({"delete", path, "--section", "zn", "--rank", "4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, "holds 3 games: there is no rank 4")) << run.err;
    EXPECT_EQ(section(path)["count"], 3);
}

TEST_F(MaintenanceCommandsTest, DeleteRemovesTheRanksAndDeletingAllKeepsTheDates) {
    // The ranks are given as 3 then 1, yet the deleted games are listed in rank order, Ann before
    // Cy.
    ToolRun run = runTool({"delete", path, "--section", "zn", "--rank", "3", "--rank", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    Json json = Json::parse(run.out);
    EXPECT_EQ(json["count"], 1);
    ASSERT_EQ(json["deleted"].size(), 2u);
    EXPECT_EQ(json["deleted"][0]["name"], "Ann");
    EXPECT_EQ(json["deleted"][1]["name"], "Cy");
    Json left = section(path);
    EXPECT_EQ(left["games"][0]["name"], "Bo");
    const std::string date = left["games"][0]["date"];

    run = runTool({"delete", path, "--section", "zn", "--rank", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(section(path)["count"], 0);
    const SectionIndex index = indexOf(readAll(path), RecordsSection::ZogletsNovice);
    // After the last game is deleted, its date is still expected to be found in the section index.
    EXPECT_EQ(index.dateOfSlot(index.slotAtRank(1) == 0 ? 2 : index.slotAtRank(1)), date);
    EXPECT_TRUE(fileProblems(path).empty());
}

TEST_F(MaintenanceCommandsTest, CopyWritesTheGamesThatQualifyAndReportsTheOthers) {
    const std::string dest = dir.file("dest.zog");
    ASSERT_EQ(runTool({"create", dest}).status, 0);
    // dest holds ten games scoring 15 to 24. Copying 30, 20 and 10 adds Ann and Bo and reports Cy,
    // and the two lowest games, 15 and 16, drop out, which leaves a minimum of 17.
    for (int score = 15; score < 25; ++score)
        admit(dest, score, "D" + std::to_string(score));

    ToolRun run =
        runTool({"copy", path, dest, "--section", "zn", "--rank", "1", "--rank", "2", "--rank", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    Json json = Json::parse(run.out);
    EXPECT_EQ(json["added"], 2);
    EXPECT_EQ(json["notQualified"], 1);
    EXPECT_EQ(json["games"][0]["status"], "added");
    EXPECT_EQ(json["games"][1]["status"], "added");
    EXPECT_EQ(json["games"][2]["status"], "notQualified");
    EXPECT_TRUE(json["games"][2]["slot"].is_null());
    EXPECT_EQ(json["message"],
              "One of your 3 records was not added because its score was not high enough to qualify.");
    const Json to = section(dest);
    EXPECT_EQ(to["games"][0]["name"], "Ann");
    // The copy keeps the source game's gameId.
    EXPECT_EQ(to["games"][0]["gameId"], section(path)["games"][0]["gameId"]);
    EXPECT_EQ(to["games"][1]["name"], "D24");
    EXPECT_EQ(to["games"][5]["name"], "D20");
    // Bo's 20 goes after D20, which has the same score and was already there: 30, 24, 23, 22, 21,
    // D20 at index 5, then Bo at index 6.
    EXPECT_EQ(to["games"][6]["name"], "Bo") << "below the game of equal score already there";
    EXPECT_EQ(to["minScore"], 17);
    EXPECT_TRUE(fileProblems(dest).empty()) << "the game records came along with their index entries";

    // Three games that do not qualify are reported, not written.
    const std::vector<std::uint8_t> before = readAll(dest);
    const std::string small = dir.file("small.zog");
    ASSERT_EQ(runTool({"create", small}).status, 0);
    // Scores 3, 2 and 1 are all below dest's minimum of 17, so none qualifies and dest must stay
    // byte-for-byte the same.
    admit(small, 3, "S3");
    admit(small, 2, "S2");
    admit(small, 1, "S1");
    run = runTool({"copy", small, dest, "--section", "zn", "--rank", "1", "--rank", "2", "--rank", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    json = Json::parse(run.out);
    EXPECT_EQ(json["added"], 0);
    EXPECT_EQ(json["message"],
              "3 of your 3 records were not added because their scores were not high enough to qualify.");
    EXPECT_EQ(readAll(dest), before);
}

TEST_F(MaintenanceCommandsTest, TitleAndSoundSettings) {
    ToolRun run = runTool({"title", path, "  Room 12  "});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Json::parse(run.out)["title"], "Room 12");
    EXPECT_EQ(show(path)["title"], "Room 12");
    const std::vector<std::uint8_t> bytes = readAll(path);
    // The trimmed title is written into the index of every section, not only the first one.
    for (RecordsSection s : kAllSections)
        EXPECT_EQ(indexOf(bytes, s).title.text(), "Room 12");

    run = runTool({"sound", path, "--off", "--locked"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The sound reply is compact JSON on one line, compared exactly.
    EXPECT_EQ(run.out, "{\"path\":\"" + path + "\",\"soundOff\":true,\"soundLocked\":true}\n");
    run = runTool({"sound", path, "--on"});
    ASSERT_EQ(run.status, 0) << run.err;
    // --on alone changes only the sound setting and keeps the lock set by the previous call.
    EXPECT_EQ(Json::parse(run.out)["soundLocked"], true) << "left as it was";
    EXPECT_EQ(show(path)["soundOff"], false);
}

TEST_F(MaintenanceCommandsTest, AReadOnlyFileIsRefusedByEveryCommand) {
    const std::string source = dir.file("source.zog");
    ASSERT_EQ(runTool({"create", source}).status, 0);
    admit(source, 50, "Sam");
    // Mode 0444 makes the file read-only; each command must refuse it with the same message and
    // exit status 1.
    chmod(path.c_str(), 0444);
    const std::vector<std::uint8_t> before = readAll(path);
    const std::vector<std::vector<std::string>> calls = {
        {"rename", path, "--section", "zn", "--rank", "1", "--name", "X"},
        {"delete", path, "--section", "zn", "--rank", "1"},
        {"copy", source, path, "--section", "zn", "--rank", "1"},
        {"title", path, "T"},
        {"sound", path, "--off"},
    };
    for (const auto& args : calls) {
        SCOPED_TRACE(args[0]);
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err, "File " + path +
                               " is marked \"Read Only\".  You will not be able to make changes to it.\n");
    }
    EXPECT_EQ(readAll(path), before);
}

TEST_F(MaintenanceCommandsTest, ALockHeldByAnotherStationEndsAsBusy) {
    PosixFileSystem files;
    // The test process holds the file's exclusive write lock, and --wait 0 makes each command give
    // up at once with status 4.
    OpenResult held = files.open(path, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(held.status.ok());
    const std::vector<std::uint8_t> before = readAll(path);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"delete", path, "--section", "zn", "--rank", "1", "--wait", "0"},
          std::vector<std::string>{"title", path, "T", "--wait", "0"}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 4) << run.err;
        EXPECT_TRUE(contains(run.err, "is busy")) << run.err;
    }
    EXPECT_EQ(readAll(path), before);
}

// The real file system, with another station acting just before this one takes the file's lock.
class InterferingFileSystem : public PosixFileSystem {
public:
    std::function<void()> beforeLock;
    OpenResult open(const std::string& path, OpenMode mode) override {
        if (mode == OpenMode::ExclusiveWrite && beforeLock) {
            // The action is moved out and cleared before it runs, so it fires only on the first
            // exclusive-write open and a nested open cannot run it again.
            auto act = std::move(beforeLock);
            beforeLock = nullptr;
            act();
        }
        return PosixFileSystem::open(path, mode);
    }
};

TEST_F(MaintenanceCommandsTest, AGameAdmittedBetweenTheReadAndTheLockCancelsTheChange) {
    InterferingFileSystem files;
    FakeClock clock;
    SequenceRandom random({0.5});
    std::ostringstream out, err;
    ConsoleDialogs dialogs(err);
    NoBusyPointer busy;
    const PasswordHasher hasher;
    RecordsCommandEnvironment env{files, clock, random, dialogs, busy, hasher};
    // Just before delete takes its lock, a separate RecordsAccess on the real file system admits a
    // game for Dee into the same section.
    files.beforeLock = [&] {
        PosixFileSystem real;
        ScriptedDialogs quiet;
        RecordsAccess other(real, clock, quiet, busy);
        ASSERT_EQ(other.admitGame(path, 1, 2, GlobGameRecord{}, "Dee", "07-08-2026", 25, 42), 0);
    };
    const std::vector<std::uint8_t> drawn = readAll(path);
    CommandIo io{out, err};
    // Delete read the section before Dee was admitted, so on taking the lock it finds the section
    // changed and stops with kExitSectionChanged, writing nothing to out.
    RunRecordsDelete({path, "zn", {1}, std::nullopt}, env, io);
    EXPECT_EQ(io.exitCode, kExitSectionChanged);
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(contains(err.str(), "was just updated by someone else")) << err.str();
    const SectionIndex index = indexOf(readAll(path), RecordsSection::ZogletsNovice);
    EXPECT_EQ(index.count, 4) << "the admitted game stays and nothing was deleted";
    // The file still differs from its earlier bytes, because Dee's admission stays in it.
    EXPECT_NE(readAll(path), drawn);
}

}  // namespace
}  // namespace quorvane
