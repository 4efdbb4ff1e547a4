/*
 * Drives the tool's check, graph and compile commands through the same command-line parsing the
 * tool uses, and searches the printed JSON for fields. Each run gets fresh output and error
 * streams. A RecordingPictures stands in for PNG output: it records the line calls drawn on each
 * picture and the path the picture is saved to. Bad arguments must give a usage message and a
 * non-zero status, while text that is not an equation is answered with an error code and status 0.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/EngineCommands.h"
#include "cli/PictureOutput.h"
#include "cli/support/CommandLine.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs quorvane-cli COMMAND ARGS... as the tool does; pictures (not owned) draws --png.
CliRun run(const std::string& command, std::vector<std::string> args, PictureMaker* pictures = nullptr) {
    std::ostringstream out, err;
    CLI::App app;
    CommandIo io{out, err};
    // The aliasing constructor with an empty owner gives a shared_ptr that does not own pictures
    // and never deletes it; it is null when no maker is passed.
    AddEngineCommands(app, io, std::shared_ptr<PictureMaker>(std::shared_ptr<PictureMaker>(), pictures));
    // The command name goes first, as it would on a real command line.
    args.insert(args.begin(), command);
    const int status = RunCommandLine(app, io, args);
    return {status, out.str(), err.str()};
}

// Pictures on a recording surface; remembers where they were saved.
class RecordingPictures : public PictureMaker {
public:
    // Keeps a reference to its maker, so it must not outlive the RecordingPictures that made it.
    struct RecordedPicture : Picture {
        RecordedPicture(RecordingPictures& owner, int w, int h) : owner(owner), surface_(w, h) {}
        PlotSurface& surface() override { return surface_; }
        // Saving keeps the path and a copy of the line calls and the width at that moment. The
        // returned empty string is what the graph test expects status 0 after.
        std::string savePng(const std::string& path) override {
            owner.saved.push_back(path);
            owner.lines = surface_.callsOf(RecordingSurface::Kind::Line);
            owner.width = surface_.width();
            return {};
        }
        RecordingPictures& owner;
        RecordingSurface surface_;
    };
    std::unique_ptr<Picture> make(int w, int h) override {
        return std::make_unique<RecordedPicture>(*this, w, h);
    }
    std::vector<std::string> saved;
    std::vector<RecordingSurface::Call> lines;
    int width = 0;
};

bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// A bad equation is still a successful run: status 0, with the error code and its sentence in the
// output. For y=2x, the terms read as 2X - Y = 0.
TEST(CliCheck, PrintsTheCheckResultsUnderTheirFieldNames) {
    const CliRun r = run("check", {"--mode", "0", "Y=(X+1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(has(r.out, "\"ErrorCode\":101")) << r.out;
    EXPECT_TRUE(has(r.out, "\"Message\":\"You are missing one right parenthesis.\"")) << r.out;
    const CliRun ok = run("check", {"y=2x"});
    EXPECT_TRUE(has(ok.out, "\"PlotText\":\"Y=2*X\"")) << ok.out;
    EXPECT_TRUE(has(ok.out, "\"TermCoef\":[0,0,2,0,0,-1,0]")) << ok.out;
}

// The key point arrays leave slot 0 unused. Custom bounds of -1..1 clip Y=X at -1 and 1.
TEST(CliGraph, GraphsOnTheChosenGrid) {
    const CliRun r = run("graph", {"--mode", "0", "--no-draw", "X*Y=4"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(has(r.out, "\"GraphKind\":17")) << r.out;
    EXPECT_TRUE(has(r.out, "\"KeyPointX\":[0,0.5,10,0,0]")) << r.out;
    const CliRun bounds = run("graph", {"--bounds", "-1,1,-1,1", "--no-draw", "Y=X"});
    EXPECT_TRUE(has(bounds.out, "\"KeyPointX\":[0,-1,1,0,0]")) << bounds.out;
}

// The terms are six (coefficient, scale, shift) triples followed by the constant: 1,1,-1 is the (X
// - 1)^2 term, -1,1,0 is the Y term, and 2 is the constant. They go straight to the graph with
// HasCoefficients set to -1.
TEST(CliGraph, TermsSkipTheCheck) {
    // (X - 1)^2 - Y + 2 = 0
    const CliRun r =
        run("graph", {"--mode", "3", "--no-draw", "--terms", "1,1,-1,0,0,0,0,0,0,0,0,0,-1,1,0,0,0,0,2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"HasCoefficients\":-1")) << r.out;
    EXPECT_TRUE(has(r.out, "\"GraphKind\":6")) << r.out;
    EXPECT_TRUE(has(r.out, "\"AnchorX\":1,")) << r.out;
}

// At X = 4, 2*-1/X gives -0.5. An expression whose evaluation fails is reported through
// EvalFailed, not through the status.
TEST(CliCompile, CodesConstantsAndValue) {
    const CliRun r = run("compile", {"2*-1/X", "--at", "4"});
    EXPECT_TRUE(has(r.out, "\"CodeList\":[-10,-11,6,2,5,3]")) << r.out;
    EXPECT_TRUE(has(r.out, "\"ConstantTable\":[2,1]")) << r.out;
    EXPECT_TRUE(has(r.out, "\"Value\":-0.5")) << r.out;
    const CliRun bad = run("compile", {"X^(2)"});
    EXPECT_TRUE(has(bad.out, "\"EvalFailed\":-1")) << bad.out;
}

// On the standard grid one unit is 30 pixels, so Y=3 sits at pixel row (8 - 3) * 30 = 150, and the
// last segment ends at the right edge, 600.
TEST(CliGraph, SegmentsAreListedInDrawingOrder) {
    const CliRun r = run("graph", {"--mode", "0", "--segments", "Y=3"});
    // A dot at the first key point, then a tenth of a unit (3 pixels) a step to the last key point.
    EXPECT_TRUE(has(r.out, "\"Segments\":[[0,150,0,150],[0,150,0,150],[0,150,3,150],[3,150,6,150]"))
        << r.out.substr(0, 400);
    EXPECT_TRUE(has(r.out, "[597,150,600,150]]")) << r.out;
}

// The third number of each board entry is -1 for the three globs on Y=0, 1 for the missed glob at
// (3,3) and 2 for the absorber.
TEST(CliGraph, AShotOnABoardBurstsItsGlobs) {
    const CliRun r =
        run("graph", {"--mode", "1", "--globs", "-5,0;2,0;7,0;3,3", "--absorbers", "8,0", "Y=0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"Score\":7")) << r.out;
    EXPECT_TRUE(has(r.out, "\"HitsThisShot\":3")) << r.out;
    EXPECT_TRUE(has(r.out, "\"RerodLeft\":1")) << r.out;
    EXPECT_TRUE(has(r.out, "\"StopFlag\":-1")) << r.out;
    EXPECT_TRUE(has(r.out, "\"Board\":[[-5,0,-1],[2,0,-1],[7,0,-1],[8,0,2],[3,3,1]]")) << r.out;
}

// The picture is 601 pixels wide, the same as the grid surface. X=300 lies off the grid, so the
// last Outcome is 0.
TEST(CliGraph, PicturesHoldTheGridAndEveryGraphInItsSlotColour) {
    RecordingPictures pictures;
    const CliRun r = run("graph", {"--png", "out.png", "Y=X", "Y=-X", "X=300"}, &pictures);
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(pictures.saved, std::vector<std::string>{"out.png"});
    EXPECT_EQ(pictures.width, 601);
    bool red = false, green = false;
    for (const auto& c : pictures.lines) {
        red = red || c.colour == 0x0000FF;
        green = green || c.colour == 0x008000;
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
    EXPECT_TRUE(has(r.out, "\"Outcome\":0")) << r.out;  // the last graph is off the grid
    // Without a PictureMaker, --png fails.
    const CliRun none = run("graph", {"--png", "out.png", "Y=X"});
    EXPECT_NE(none.status, 0);
}

// These cases include a missing option value, a mode or grid out of range, short or empty bounds,
// an unknown option, more than one equation without --png, grid and bounds together, too few
// terms, and globs that are off the board, used outside mode 1 or not in x,y form.
TEST(CliArguments, BadArgumentsGiveUsageAndNonZeroStatus) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--mode"},
        {"--mode", "9", "Y=X"},
        {"--grid", "4", "Y=X"},
        {"--bounds", "1,2,3", "Y=X"},
        {"--bounds", "1,0,0,1", "Y=X"},
        {"--wat", "Y=X"},
        {"Y=X", "Y=2"},
        {"--grid", "1", "--bounds", "-1,1,-1,1", "Y=X"},
        {"--terms", "1,2"},
        {"Y=X", "Y=2X"},
        {"--globs", "11,0", "--mode", "1", "Y=X"},
        {"--globs", "1,1", "Y=X"},
        {"--globs", "1;2", "--mode", "0", "Y=X"},
    };
    for (const auto& args : cases) {
        const CliRun r = run("graph", args);
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(has(r.err, "usage:")) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// Even empty text and lone symbols give status 0 and an ErrorCode, never a usage error.
TEST(CliArguments, TextThatIsNotAnEquationIsAnswered) {
    for (const char* text : {"", "((((", "=", "Y=X^", "\\\\\\", "SIN^9(", "Y=1/0"}) {
        const CliRun r = run("graph", {text});
        EXPECT_EQ(r.status, 0) << text;
        EXPECT_TRUE(has(r.out, "\"ErrorCode\"")) << text;
    }
}

}  // namespace
}  // namespace quorvane
