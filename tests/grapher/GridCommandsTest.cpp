// quorvane-cli grid show: a saved grid as JSON, and the refusals.
#include <gtest/gtest.h>

#include <sstream>

#include "SavedGridTestSupport.h"
#include "cli/support/CommandLine.h"
#include "grapher/SavedGridFile.h"
#include "grapher/cli/GridCommands.h"
#include "platform/posix/PosixFileSystem.h"

namespace quorvane::testing {
namespace {

// The exit status and both streams are kept, so a test can check each of them.
struct GridRun {
    int status;
    std::string out;
    std::string err;
};

// Runs quorvane-cli grid with the given words after "grid", as the tool does.
GridRun RunGrid(const std::vector<std::string>& args) {
    // Both streams are kept in memory, so output can be compared exactly. The app is built anew on
    // each run, so no state carries from one run to the next.
    std::ostringstream out, err;
    CLI::App app;
    CommandIo io{out, err};
    AddGridCommands(app, io);
    // "grid" comes first, so the remaining words are parsed as the grid command's own.
    std::vector<std::string> words{"grid"};
    words.insert(words.end(), args.begin(), args.end());
    const int status = RunCommandLine(app, io, words);
    return {status, out.str(), err.str()};
}

TEST(GridCommandsTest, ShowPrintsEveryFieldUnderItsName) {
    SavedGridTempDir dir;
    PosixFileSystem files;
    const std::string path = dir.file("work.zoe");
    SavedGridRecord r = ZoomedGridTwo();
    r.rowEquation[1] = "Y=\"X\"";  // a quote in a text must not break the JSON
    ASSERT_TRUE(WriteSavedGrid(files, path, r).ok());

    const GridRun run = RunGrid({"show", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Floats print in short form: XMin, -.5 pi, gives -1.5707964, and centreY 0 gives 0. preZoom
    // holds the bounds and texts from before the zoom.
    EXPECT_EQ(run.out,
              "{\n"
              "  \"gridNumber\": 2,\n"
              "  \"graphCount\": 2,\n"
              "  \"zoomState\": 2,\n"
              "  \"centreShown\": -1,\n"
              "  \"lastMessage\": 1,\n"
              "  \"zoomSaved\": 1,\n"
              "  \"piFlags\": [1, 1, 0, 0],\n"
              "  \"XMin\": -1.5707964,\n"
              "  \"XMax\": 4.712389,\n"
              "  \"YMin\": -1.25,\n"
              "  \"YMax\": 1.25,\n"
              "  \"centreX\": 1.5707964,\n"
              "  \"centreY\": 0,\n"
              "  \"XMinText\": \"-.5\\\\\",\n"
              "  \"XMaxText\": \"1.5\\\\\",\n"
              "  \"YMinText\": \"-1.25\",\n"
              "  \"YMaxText\": \"1.25\",\n"
              "  \"equationText\": \"Y=2X^3+\\\\\",\n"
              "  \"rowSlot\": [1, 3, 2, 0, 0, 0, 0, 0, 0, 0],\n"
              "  \"rowEquation\": [\"Y=SIN(X)\", \"Y=\\\"X\\\"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", "
              "\"\"],\n"
              "  \"preZoom\": {\n"
              "    \"piFlags\": [1, 1, 0, 0],\n"
              "    \"XMin\": -6.2831855,\n"
              "    \"XMax\": 6.2831855,\n"
              "    \"YMin\": -5,\n"
              "    \"YMax\": 5,\n"
              "    \"centreX\": 1.5707964,\n"
              "    \"centreY\": 0,\n"
              "    \"XMinText\": \"-2\\\\\",\n"
              "    \"XMaxText\": \"2\\\\\",\n"
              "    \"YMinText\": \"-5\",\n"
              "    \"YMaxText\": \"5\"\n"
              "  }\n"
              "}\n");
}

TEST(GridCommandsTest, ControlAndHighBytesInTextsAreEscaped) {
    SavedGridTempDir dir;
    PosixFileSystem files;
    const std::string path = dir.file("odd.zoe");
    SavedGridRecord r = ZoomedGridTwo();
    r.equationText = std::string("Y=X") + '\t' + static_cast<char>(0xE9);
    ASSERT_TRUE(WriteSavedGrid(files, path, r).ok());
    const GridRun run = RunGrid({"show", path});
    EXPECT_NE(run.out.find("\"equationText\": \"Y=X\\u0009\\u00e9\""), std::string::npos) << run.out;
}

TEST(GridCommandsTest, FilesThatAreNotSavedGridsExitWithTheMessage) {
    SavedGridTempDir dir;
    const std::string text = dir.file("notes.zoe");
    // A file of plain text exits with status 1, prints nothing on standard output and gives one
    // line on the error stream.
    WriteFileBytes(text, {'n', 'o', 't', 'e', 's'});
    const GridRun foreign = RunGrid({"show", text});
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.out, "");
    EXPECT_EQ(foreign.err, "File " + text + " is not a saved Vivadada Derared grid.  Try another file.\n");

    const std::string damaged = dir.file("damaged.zoe");
    // The damaged file's message starts with the same sentence as the plain-text file's. It then
    // goes on to name the grid number it refused.
    WriteFileBytes(damaged, {0x3D, 0xB6, 1, 0, 2, 0, 3, 0, 5, 0, 9, 0});
    const GridRun broken = RunGrid({"show", damaged});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_EQ(broken.err.rfind("File " + damaged + " is not a saved Vivadada Derared grid.", 0), 0u);
    EXPECT_NE(broken.err.find("grid number 9"), std::string::npos);

    // A missing file gives the system's error text after "could not be read:".
    const GridRun missing = RunGrid({"show", dir.file("gone.zoe")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "File " + dir.file("gone.zoe") + " could not be read: No such file or directory.\n");
}

TEST(GridCommandsTest, UsageErrors) {
    // The cases are no subcommand, show without a file, an unknown subcommand and two files. Each
    // exits with status 2 and prints only the usage line on the error stream.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"show"}, {"list", "a.zoe"}, {"show", "a.zoe", "b.zoe"}}) {
        const GridRun run = RunGrid(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "usage: quorvane-cli grid show FILE\n");
    }
    // --help prints the same usage line, but on standard output and with status 0.
    const GridRun help = RunGrid({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, "usage: quorvane-cli grid show FILE\n");
}

}  // namespace
}  // namespace quorvane::testing
