/*
 * Runs the records and list subcommands through a separately started tool and checks their exit
 * statuses, JSON output and exact error text. The fixture writes an old-format Records file
 * holding one ZogletsNovice game and one TrackerExpert game into a class.files folder, and names a
 * .zog target beside it that each test may create. In the cases tested, a conversion leaves its
 * source untouched and never overwrites an existing target or creates a new one when it fails.
 * Status 1 marks a refused file and status 2 a usage error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "OldFormatFiles.h"
#include "RecordsTestSupport.h"
#include "ToolRunner.h"
#include "platform/posix/testing/HangGuard.h"

namespace quorvane {
namespace {

using namespace testing_support;
using Json = nlohmann::json;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ConversionCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        OldRecordsFileBuilder old;
        old.setTitle("Room 12");
        old.setPasswords("ABC12", "");
        old.addZogletsGame(RecordsSection::ZogletsNovice,
                           oldZogletsGame(threeRowGlobs(), {}, threeRowShots()), 69, "Ana Lima", "03-14-1999",
                           4711);
        old.addTrackerGame(RecordsSection::TrackerExpert, oldTrackerGame("Y=X,Y=X^2,Y=-X", "Y=X", 1), 12,
                           "Bo Chen", "04-01-1999", 8);
        // The file names contain a space, so each path has to reach the tool as a single argument.
        source_ = dir_.file("class.files/Room 12.rec");
        std::filesystem::create_directories(dir_.file("class.files"));
        old.write(source_);
        target_ = dir_.file("class.files/Room 12.zog");
    }

    TempDir dir_;
    std::string source_, target_;
};

TEST_F(ConversionCliTest, RecordsConvertMakesAFileThatVerifies) {
    const auto before = readAll(source_);
    ToolRun run = runTool({"records", "convert", source_, target_});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json["target"], target_);
    // The converted file's total size is reported in bytes, 46080 here.
    EXPECT_EQ(json["bytes"], 46080);
    EXPECT_EQ(json["title"], "Room 12");
    EXPECT_EQ(json["verifies"], true);
    // Sections 0 and 3 are the two that the fixture filled, ZogletsNovice and TrackerExpert, each
    // with one game.
    EXPECT_EQ(json["sections"][0]["count"], 1);
    EXPECT_EQ(json["sections"][3]["count"], 1);
    // Conversion only reads the old file: its bytes must equal the copy taken before the run.
    EXPECT_EQ(readAll(source_), before);

    ToolRun verify = runTool({"records", "verify", target_});
    EXPECT_EQ(verify.status, 0) << verify.out << verify.err;
    EXPECT_EQ(Json::parse(verify.out)["ok"], true);

    ToolRun show = runTool({"records", "show", target_});
    ASSERT_EQ(show.status, 0);
    // The fixture set a regular password and an empty master password; show reports only whether
    // each one is blank.
    EXPECT_TRUE(contains(show.out, "\"regularPasswordBlank\":false,\"masterPasswordBlank\":true"))
        << show.out;
    EXPECT_TRUE(contains(show.out, "\"name\":\"Ana Lima\",\"date\":\"03-14-1999\"")) << show.out;
}

TEST_F(ConversionCliTest, RecordsConvertRefusesAndNeverReplaces) {
    // The FIFO sources below could block an open that waits for a writer; the guard bounds how
    // long the test may run.
    HangGuard guard(30);
    // An existing target, whatever it holds, is refused and kept byte for byte.
    writeText(target_, "keep me");
    ToolRun run = runTool({"records", "convert", source_, target_});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err,
              "File " + target_ + " already exists; a converted file never replaces another file.\n");
    const auto kept = readAll(target_);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "keep me");

    const std::string fifo = dir_.file("pipe.rec");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string zog = dir_.file("new.zog");
    // Three sources that are refused before anything is written: a FIFO, a file of the wrong
    // length (the 7-byte text target), and a path that does not exist.
    const struct {
        std::string source;
        std::string err;
    } refused[] = {
        {fifo, "File " + fifo + ": Error number not a regular file\n"},
        {target_, "File " + target_ + " is not the correct length for an old format Records file.\n"},
        {dir_.file("none.rec"),
         "File " + dir_.file("none.rec") + ": Error number No such file or directory\n"},
    };
    for (const auto& row : refused) {
        run = runTool({"records", "convert", row.source, zog});
        EXPECT_EQ(run.status, 1) << row.source;
        EXPECT_EQ(run.err, row.err);
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(std::filesystem::exists(zog));
    }

    // Too few arguments, one argument too many and an unknown option each give usage status 2, and
    // none of them creates the target.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"records", "convert", source_},
          std::vector<std::string>{"records", "convert", source_, zog, "x"},
          std::vector<std::string>{"records", "convert", "--force", source_, zog}}) {
        run = runTool(args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_TRUE(contains(run.err, "usage: quorvane-cli records convert OLD.rec NEW.zog")) << run.err;
        EXPECT_FALSE(std::filesystem::exists(zog));
    }
}

TEST_F(ConversionCliTest, ListShowPrintsTheEntries) {
    const std::string list = dir_.file("lists/all.zox");
    std::filesystem::create_directories(dir_.file("lists"));
    // The CRLF lines pair up as path then title: (source, "Room 12") is kept, ("", "skipped") is
    // dropped because its path line is empty, and "/srv/none.zog" has no title line, so it gets an
    // empty title. That makes 2 entries.
    writeText(list, source_ + "\r\nRoom 12\r\n\r\nskipped\r\n/srv/none.zog\r\n");
    ToolRun run = runTool({"list", "show", list});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json["count"], 2);
    ASSERT_EQ(json["entries"].size(), 2u);
    EXPECT_EQ(json["entries"][0],
              Json::parse(R"({"index":0,"path":")" + source_ +
                          R"(","title":"Room 12","group":"Your Group","shown":"Room 12","found":true})"));
    EXPECT_EQ(json["entries"][1]["title"], "");
    // An entry without a title is shown by its file name, and a path that does not exist is
    // reported as not found.
    EXPECT_EQ(json["entries"][1]["shown"], "Untitled -- file name: /srv/none.zog");
    EXPECT_EQ(json["entries"][1]["group"], "Other Groups");
    EXPECT_EQ(json["entries"][1]["found"], false);

    // The FIFO list file below could block an open for reading, so this guard bounds the rest of
    // the test.
    HangGuard guard(30);
    const std::string fifo = dir_.file("pipe.zox");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    run = runTool({"list", "show", fifo});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "File " + fifo + " could not be opened for input as a text file:  not a regular file\n");
    EXPECT_TRUE(run.out.empty());

    run = runTool({"list", "show"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, "usage: quorvane-cli list show FILE.zox")) << run.err;
    // Both a missing file argument and a missing subcommand count as usage errors.
    run = runTool({"list"});
    EXPECT_EQ(run.status, 2);
}

TEST_F(ConversionCliTest, ListConvertWritesANewListOnly) {
    const std::string old = dir_.file("old.lists/all.rex");
    std::filesystem::create_directories(dir_.file("old.lists"));
    // Each old-format line holds the path and title separated by a space. The first line yields
    // the title "Period 3  Algebra" with its trailing spaces cut and its inner double space kept;
    // the empty line is dropped, and "/srv/b.rec" gets an empty title.
    writeText(old, oldListText({"/srv/class.files/room4.rec Period 3  Algebra  ", "", "/srv/b.rec"}));
    const std::string zox = dir_.file("old.lists/all.zox");
    ToolRun run = runTool({"list", "convert", old, zox});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json["count"], 2);
    EXPECT_EQ(json["entries"][0]["path"], "/srv/class.files/room4.rec");
    EXPECT_EQ(json["entries"][0]["title"], "Period 3  Algebra");
    const auto written = readAll(zox);
    // The new list is written as CRLF pairs; an empty title still takes its own empty line, and
    // paths keep their .rec names.
    EXPECT_EQ(std::string(written.begin(), written.end()),
              "/srv/class.files/room4.rec\r\nPeriod 3  Algebra\r\n/srv/b.rec\r\n\r\n");

    run = runTool({"list", "show", zox});
    EXPECT_EQ(run.status, 0);

    // Converting again onto the list just written is refused, and that list keeps its bytes.
    run = runTool({"list", "convert", old, zox});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, "already exists")) << run.err;
    EXPECT_EQ(readAll(zox), written);

    // A source that cannot be opened leaves no target behind.
    run = runTool({"list", "convert", dir_.file("none.rex"), dir_.file("none.zox")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File " + dir_.file("none.rex") +
                           " could not be opened for input as a text file:  No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.file("none.zox")));

    run = runTool({"list", "convert", old});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, "usage: quorvane-cli list convert OLD.rex NEW.zox")) << run.err;
}

}  // namespace
}  // namespace quorvane
