/*
 * Tests the command-line practice commands. TargetsJson builds seeded target problems as JSON.
 * JudgeJson rebuilds the target from the same type, level and seed and judges an answer against
 * it. The OptionsProblem functions return the text of a range error, or an empty string. Parse
 * registers the commands on a fresh CLI::App that writes to string streams, and turns a CLI11
 * parse error into exit code 2.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "practice/cli/PracticeCommands.h"

namespace quorvane {
namespace {

using Json = nlohmann::ordered_json;

// Returns the keys in stored order. With ordered_json that is the order they were written, so
// comparing these lists also checks the field order.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST(PracticeCommands, TargetsFromOneSeededParse) {
    // Type 5, level 3, seed 7 and a count of three, in the order the target command takes them.
    const Json targets = TargetsJson({5, 3, 7, 3});
    ASSERT_TRUE(targets.is_array());
    ASSERT_EQ(targets.size(), 3u);
    for (const Json& t : targets) {
        EXPECT_EQ(Keys(t), (std::vector<std::string>{"type", "level", "answerText", "coefA", "coefG", "coefH",
                                                     "coefC", "asymptotes", "GraphKind", "KeyPointX",
                                                     "KeyPointY", "AnchorX", "AnchorY"}));
        EXPECT_EQ(t["type"], 5);
        EXPECT_EQ(t["level"], 3);
        // rfind from position 0 checks that the answer text begins with "Y^2".
        EXPECT_EQ(t["answerText"].get<std::string>().rfind("Y^2", 0), 0u) << t["answerText"];
        EXPECT_EQ(t["coefA"].size(), 6u);
        EXPECT_EQ(t["coefC"], -1);
        EXPECT_EQ(t["asymptotes"].size(), 4u);
        EXPECT_EQ(t["asymptotes"][0].size(), 2u);
        EXPECT_EQ(t["GraphKind"], 14);  // a hyperbola opening up and down
    }
    // The same seed gives the same targets; the pools move on between the targets of one run.
    EXPECT_EQ(TargetsJson({5, 3, 7, 3}), targets);
    EXPECT_NE(TargetsJson({5, 3, 8, 3}), targets);

    const Json line = TargetsJson({1, 3, 1, 1})[0];
    EXPECT_EQ(line["answerText"], "Y=X");
    // A line has no asymptotes key at all, rather than an empty list.
    EXPECT_FALSE(line.contains("asymptotes"));
    EXPECT_EQ(line["coefA"], Json::parse("[0, 1, 0, 0, -1, 0]"));
    EXPECT_EQ(line["GraphKind"], 3);
    EXPECT_EQ(line["KeyPointX"], Json::parse("[0, -8, 8, 0, 0]"));
}

TEST(PracticeCommands, JudgeSeesTheTargetThatTheSameSeedGives) {
    const Json target = TargetsJson({4, 9, 21, 1})[0];
    // The options go type, level, answer text, seed, so this judges the target's own answer under
    // the seed that made it.
    const Json right = JudgeJson({4, 9, target["answerText"], 21});
    EXPECT_EQ(Keys(right), (std::vector<std::string>{"target", "differences", "verdict"}));
    EXPECT_EQ(right["target"], target);
    EXPECT_EQ(right["verdict"], "Right!");
    EXPECT_EQ(right["differences"], Json::parse("[0, 0, 0, 0, 0, 0]"));

    const Json wrong = JudgeJson({4, 9, "X^2/9^2+Y^2/8^2=1", 21});
    EXPECT_EQ(wrong["target"], target);
    EXPECT_EQ(wrong["verdict"], "Try again.");
    ASSERT_TRUE(wrong["differences"].is_array());
    EXPECT_EQ(wrong["differences"].size(), 6u);

    const Json line = JudgeJson({4, 9, "Y=X", 21});
    EXPECT_EQ(line["verdict"], "Try again.");
    // An answer of another form than the target, here a line against an ellipse, gets null for the
    // differences instead of an array.
    EXPECT_TRUE(line["differences"].is_null());

    // Answers that cannot be compared each get their own verdict: an unclosed parenthesis, an
    // unknown form, a graph off the screen and an equation with no graph.
    EXPECT_EQ(JudgeJson({4, 9, "X^2+Y^2=(1", 21})["verdict"], "You are missing one right parenthesis.");
    EXPECT_EQ(JudgeJson({4, 9, "Y=SIN(X)", 21})["verdict"], "This program doesn't understand that form.");
    EXPECT_EQ(JudgeJson({4, 9, "Y=30", 21})["verdict"], "Your graph is not on the screen.");
    EXPECT_EQ(JudgeJson({4, 9, "X^2+Y^2=-4", 21})["verdict"], "There is no graph for that equation.");
}

TEST(PracticeCommands, OptionsOutOfRange) {
    // An empty string means the options are usable, and a missing seed is accepted. The level
    // range follows the type.
    EXPECT_EQ(TargetOptionsProblem({1, 20, 1, 1}), "");
    EXPECT_EQ(TargetOptionsProblem({6, 10, std::nullopt, 5}), "");
    EXPECT_EQ(TargetOptionsProblem({0, 1, 1, 1}), "TYPE must be a graph type from 1 to 6");
    EXPECT_EQ(TargetOptionsProblem({7, 1, 1, 1}), "TYPE must be a graph type from 1 to 6");
    EXPECT_EQ(TargetOptionsProblem({3, 11, 1, 1}), "LEVEL must be from 1 to 10 for type 3");
    EXPECT_EQ(TargetOptionsProblem({2, 0, 1, 1}), "LEVEL must be from 1 to 20 for type 2");
    EXPECT_EQ(TargetOptionsProblem({2, 5, 1, 0}), "--count must be 1 or more");
    EXPECT_EQ(JudgeOptionsProblem({3, 15, "X^2+Y^2=4", 1}), "LEVEL must be from 1 to 10 for type 3");
}

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

CommandRun Parse(const std::string& line) {
    std::ostringstream out, err;
    CommandIo io{out, err};
    CLI::App app;
    AddPracticeCommands(app, io);
    try {
        // The false tells CLI11 the line holds no program name, so its first word is already the
        // subcommand.
        app.parse(line, false);
    } catch (const CLI::ParseError& e) {
        // A command that ran leaves its own exit code in io; a parse error sets 2 here.
        io.exitCode = 2;
        err << e.what();
    }
    return {io.exitCode, out.str(), err.str()};
}

TEST(PracticeCommands, Registration) {
    const CommandRun targets = Parse("target 2 20 --seed 5 --count 2");
    EXPECT_EQ(targets.exitCode, 0);
    EXPECT_EQ(Json::parse(targets.out), TargetsJson({2, 20, 5, 2}));

    const CommandRun judged = Parse("practice judge 1 1 --answer Y=99 --seed 5");
    EXPECT_EQ(judged.exitCode, 0);
    EXPECT_EQ(Json::parse(judged.out)["verdict"], "Your graph is not on the screen.");

    const CommandRun level = Parse("target 3 15");
    EXPECT_EQ(level.exitCode, 2);
    EXPECT_EQ(level.out, "");
    // An out-of-range level prints nothing to out and reports the range on the error stream.
    EXPECT_NE(level.err.find("LEVEL must be from 1 to 10 for type 3"), std::string::npos) << level.err;

    EXPECT_EQ(Parse("practice judge 7 1 --answer Y=1").exitCode, 2);
    EXPECT_EQ(Parse("practice judge 1 1").exitCode, 2);
    EXPECT_EQ(Parse("target 1 x").exitCode, 2);
    // Seeds that are negative, fractional, not numbers or past 64 bits are refused, while the
    // largest unsigned 64-bit value is accepted.
    for (const char* seed : {"-4", "1.5", "x", "99999999999999999999999"})
        EXPECT_EQ(Parse(std::string("target 1 1 --seed=") + seed).exitCode, 2) << seed;
    EXPECT_EQ(Parse("target 1 1 --seed 18446744073709551615").exitCode, 0);
}

}  // namespace
}  // namespace quorvane
