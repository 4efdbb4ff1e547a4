#include <gtest/gtest.h>

#include <sstream>

#include "cli/EngineCommands.h"

namespace quorvane {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

template <typename Command>
CliRun run(Command command, std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}

bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

TEST(CliCheck, PrintsTheCheckResultsUnderTheirFieldNames) {
    const CliRun r = run(RunCheckCommand, {"--mode", "0", "Y=(X+1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(has(r.out, "\"ErrorCode\": 101")) << r.out;
    EXPECT_TRUE(has(r.out, "\"Message\": \"You are missing one right parenthesis.\"")) << r.out;
    const CliRun ok = run(RunCheckCommand, {"y=2x"});
    EXPECT_TRUE(has(ok.out, "\"PlotText\": \"Y=2*X\"")) << ok.out;
    EXPECT_TRUE(has(ok.out, "\"TermCoef\": [0, 0, 2, 0, 0, -1, 0]")) << ok.out;
}

TEST(CliGraph, GraphsOnTheChosenGrid) {
    const CliRun r = run(RunGraphCommand, {"--mode", "0", "--no-draw", "X*Y=4"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(has(r.out, "\"GraphKind\": 17")) << r.out;
    EXPECT_TRUE(has(r.out, "\"KeyPointX\": [0, 0.5, 10, 0, 0]")) << r.out;
    const CliRun bounds = run(RunGraphCommand, {"--bounds", "-1,1,-1,1", "--no-draw", "Y=X"});
    EXPECT_TRUE(has(bounds.out, "\"KeyPointX\": [0, -1, 1, 0, 0]")) << bounds.out;
}

TEST(CliGraph, TermsSkipTheCheck) {
    // (X - 1)^2 - Y + 2 = 0
    const CliRun r = run(RunGraphCommand,
                         {"--mode", "3", "--no-draw", "--terms", "1,1,-1,0,0,0,0,0,0,0,0,0,-1,1,0,0,0,0,2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"HasCoefficients\": -1")) << r.out;
    EXPECT_TRUE(has(r.out, "\"GraphKind\": 6")) << r.out;
    EXPECT_TRUE(has(r.out, "\"AnchorX\": 1,")) << r.out;
}

TEST(CliCompile, CodesConstantsAndValue) {
    const CliRun r = run(RunCompileCommand, {"2*-1/X", "--at", "4"});
    EXPECT_TRUE(has(r.out, "\"CodeList\": [-10, -11, 6, 2, 5, 3]")) << r.out;
    EXPECT_TRUE(has(r.out, "\"ConstantTable\": [2, 1]")) << r.out;
    EXPECT_TRUE(has(r.out, "\"Value\": -0.5")) << r.out;
    const CliRun bad = run(RunCompileCommand, {"X^(2)"});
    EXPECT_TRUE(has(bad.out, "\"EvalFailed\": -1")) << bad.out;
}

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
    };
    for (const auto& args : cases) {
        const CliRun r = run(RunGraphCommand, args);
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(has(r.err, "usage:")) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CliArguments, TextThatIsNotAnEquationIsAnswered) {
    for (const char* text : {"", "((((", "=", "Y=X^", "\\\\\\", "SIN^9(", "Y=1/0"}) {
        const CliRun r = run(RunGraphCommand, {text});
        EXPECT_EQ(r.status, 0) << text;
        EXPECT_TRUE(has(r.out, "\"ErrorCode\"")) << text;
    }
}

}  // namespace
}  // namespace quorvane
