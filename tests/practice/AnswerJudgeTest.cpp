/*
 * Tests JudgeAnswer, which compares a typed answer with the reference that DrawTarget records for
 * a generated target, and returns a verdict, a message, a graphed flag and per-slot differences.
 * Each test follows the same order: build a practice session with the standard grid, generate a
 * target from a LevelTable fed by a random source, draw it to get a TargetReference, then judge
 * answers against that same session and reference. The checks cover every generated target's own
 * answer text, a table of answers of every outcome against one fixed line, and a product hyperbola
 * written in several forms.
 */
#include <gtest/gtest.h>

#include <string>

#include "SeededTestRandom.h"
#include "levels/LevelTable.h"
#include "levels/TargetGenerator.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"
#include "platform/testing/RecordingSurface.h"
#include "platform/testing/SequenceRandom.h"
#include "practice/AnswerJudge.h"
#include "practice/PracticeTexts.h"

namespace quorvane {
namespace {

using testing_support::SeededTestRandom;

// Each test gets a fresh session by value. The session is initialised, then the standard grid is
// set up on its request, with Practice's mode number as the mode argument.
GraphSession PracticeSession() {
    GraphSession session(GraphMode::Practice);
    session.initialise();
    SetUpStandardGrid(session.request(), static_cast<std::int16_t>(GraphMode::Practice));
    return session;
}

// Every level of every type, over many seeds: the target's own answer text is judged "Right!",
// every difference exactly 0.
TEST(AnswerJudge, EveryTargetsAnswerTextIsRight) {
    GraphSession session = PracticeSession();
    // Drawing is discarded here; only the returned reference and the judgement are checked.
    NullPlotSurface grid;
    StoredMessageLine message;
    // 40 seeds, each with a freshly built level table, times every level of every graph type.
    // ASSERT stops at the first failure, and the where text names the seed, type and level.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int type = 1; type <= GraphTypeCount; ++type) {
            for (int level = 1; level <= LevelCountOf(type); ++level) {
                const LevelTarget target = GenerateTarget(table, type, level);
                const TargetReference reference = DrawTarget(session, target, grid);
                const Judgement j = JudgeAnswer(session, reference, target.answerText, grid, message);
                const std::string where = target.answerText + " (type " + std::to_string(type) + " level " +
                                          std::to_string(level) + " seed " + std::to_string(seed) + ")";
                ASSERT_EQ(j.verdict, Verdict::Right) << where << ": " << j.message;
                EXPECT_EQ(j.message, "Right!");
                // Only difference slots 1 to 6 are checked; slot 0 is never compared.
                for (int i = 1; i <= 6; ++i)
                    EXPECT_EQ(j.diff[static_cast<std::size_t>(i)], 0.0f) << where << " difference " << i;
            }
        }
    }
}

// The target Y=2X-1 (Lines level 12 from pools dealt lowest first) against answers of every outcome.
struct JudgeCase {
    const char* answer;
    Verdict verdict;
    const char* message;
    bool graphed;
    // A pen of 0 means the case expects no lines to be drawn at all.
    Colour pen;  // the colour the answer is drawn in
};

class JudgingTable : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgingTable, GivesTheScreensVerdict) {
    const JudgeCase& c = GetParam();
    GraphSession session = PracticeSession();
    // A fixed one-value sequence makes the generated target the same on every run. The next assert
    // pins it to Y=2X-1 before any case relies on it.
    SequenceRandom random({0.99});
    LevelTable table(random);
    const LevelTarget target = GenerateTarget(table, 1, 12);
    ASSERT_EQ(target.answerText, "Y=2X-1");
    // Every line of the target must be in the target colour. The log is then emptied, so the
    // checks below see only lines drawn for the answer.
    RecordingSurface grid(601, 481);
    const TargetReference reference = DrawTarget(session, target, grid);
    for (const auto& call : grid.callsOf(RecordingSurface::Kind::Line))
        EXPECT_EQ(call.colour, practice_colours::Target);
    grid.forgetCalls();

    StoredMessageLine message;
    // A stale message shows whether the judge touches the line. Only a refusal is left on it;
    // every other verdict leaves it empty.
    message.setText("an old message");
    const Judgement j = JudgeAnswer(session, reference, c.answer, grid, message);
    EXPECT_EQ(j.verdict, c.verdict) << c.answer;
    EXPECT_EQ(j.message, c.message) << c.answer;
    EXPECT_EQ(j.graphed, c.graphed) << c.answer;
    // The judge writes only a refusal on the line; the screen writes the rest.
    EXPECT_EQ(message.text(), c.verdict == Verdict::Refused ? c.message : "") << c.answer;
    const auto lines = grid.callsOf(RecordingSurface::Kind::Line);
    // With a pen given, every answer line must be in that colour. NoGraph and OffScreen report
    // graphed but still draw no lines.
    if (c.pen != 0) {
        ASSERT_FALSE(lines.empty()) << c.answer;
        for (const auto& call : lines)
            EXPECT_EQ(call.colour, c.pen) << c.answer;
    } else {
        EXPECT_TRUE(lines.empty()) << c.answer;
    }
}

// Rearranged and lower-case forms of the target are Right. An intercept off by 0.1 or 0.4 is
// CloseEnough, but off by 0.5 is TryAgain, so the tolerance boundary lies between those two. Near
// answers are drawn in NearAnswer, wrong ones in Answer. Tests are named by index because the
// answer strings hold characters that cannot appear in test names.
INSTANTIATE_TEST_SUITE_P(
    Answers, JudgingTable,
    ::testing::Values(
        JudgeCase{"Y=2X-1", Verdict::Right, "Right!", true, practice_colours::NearAnswer},
        JudgeCase{"y=2x-1", Verdict::Right, "Right!", true, practice_colours::NearAnswer},
        JudgeCase{"2Y=4X-2", Verdict::Right, "Right!", true, practice_colours::NearAnswer},
        JudgeCase{"Y+1=2X", Verdict::Right, "Right!", true, practice_colours::NearAnswer},
        JudgeCase{"Y=2X-1.1", Verdict::CloseEnough, "Close enough.", true, practice_colours::NearAnswer},
        JudgeCase{"Y=2X-1.4", Verdict::CloseEnough, "Close enough.", true, practice_colours::NearAnswer},
        JudgeCase{"Y=2X-1.5", Verdict::TryAgain, "Try again.", true, practice_colours::Answer},
        JudgeCase{"Y=-2X-1", Verdict::TryAgain, "Try again.", true, practice_colours::Answer},
        // Another kind of graph is wrong however close it comes.
        JudgeCase{"Y=(X-.5)^2-9", Verdict::TryAgain, "Try again.", true, practice_colours::Answer},
        JudgeCase{"Y=SIN(X)", Verdict::NotUnderstood, "This program doesn't understand that form.", false, 0},
        JudgeCase{"X^2+Y^2=-1", Verdict::NoGraph, "There is no graph for that equation.", true, 0},
        JudgeCase{"Y=20", Verdict::OffScreen, "Your graph is not on the screen.", true, 0},
        JudgeCase{"Y=(2X-1", Verdict::Refused, "You are missing one right parenthesis.", false, 0}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return "Case" + std::to_string(info.index); });

// A hyperbola like XY=4 has no anchor of its own; the practice compares the constant over the
// product's coefficient, so every way of writing the same graph agrees with the target, X = ... (drawn
// along y) as well as Y = ... (drawn along x, as the target is).
TEST(AnswerJudge, ProductHyperbolasWrittenInOtherFormsAreRight) {
    GraphSession session = PracticeSession();
    // Both factors get coefficient and scale 1 and shift -1, with constant -2.
    LevelTarget target;  // (X-1)(Y-1)=2
    target.type = 6;
    target.level = 9;
    target.terms.coef[3] = target.terms.scale[3] = 1.0f;
    target.terms.shift[3] = -1.0f;
    target.terms.coef[6] = target.terms.scale[6] = 1.0f;
    target.terms.shift[6] = -1.0f;
    target.terms.constant = -2.0f;
    NullPlotSurface grid;
    const TargetReference reference = DrawTarget(session, target, grid);
    // Slot 0 of the reference holds (-2, -2).
    EXPECT_EQ(reference.graphKind(), 17);
    EXPECT_EQ(reference.x[0], -2.0f);
    EXPECT_EQ(reference.y[0], -2.0f);
    // The asymptotes x = 1 and y = 1 across the whole grid.
    EXPECT_EQ(reference.x[4], -10.0f);
    EXPECT_EQ(reference.y[4], 1.0f);
    EXPECT_EQ(reference.x[5], 10.0f);
    EXPECT_EQ(reference.y[5], 1.0f);
    EXPECT_EQ(reference.x[6], 1.0f);
    EXPECT_EQ(reference.y[6], -8.0f);
    EXPECT_EQ(reference.x[7], 1.0f);
    EXPECT_EQ(reference.y[7], 8.0f);

    StoredMessageLine message;
    // Scaled forms give the same ratio of constant to product coefficient. For example,
    // 2(X-1)(Y-1)=4 gives 4 / 2 = 2, and (2X-2)(Y-1)=4 gives 4 / 2 = 2, both matching the target's
    // 2. Solved forms for Y and for X agree too.
    for (const char* answer :
         {"(X-1)(Y-1)=2", "2(X-1)(Y-1)=4", "(2X-2)(Y-1)=4", "(X-1)(3Y-3)=6", "Y=2/(X-1)+1", "X=2/(Y-1)+1"}) {
        const Judgement j = JudgeAnswer(session, reference, answer, grid, message);
        EXPECT_EQ(j.verdict, Verdict::Right) << answer << ": " << j.message;
    }
    // A different constant, a shifted factor, a flipped sign and a shifted Y are each TryAgain.
    for (const char* answer : {"(X-1)(Y-1)=3", "(X-1)(Y+1)=2", "X=-2/(Y-1)+1", "X=2/(Y+1)+1"}) {
        const Judgement j = JudgeAnswer(session, reference, answer, grid, message);
        EXPECT_EQ(j.verdict, Verdict::TryAgain) << answer;
    }
    // Solved for X, a shift of 1.1 instead of 1 is inside the tolerance.
    const Judgement near = JudgeAnswer(session, reference, "X=2/(Y-1)+1.1", grid, message);
    EXPECT_EQ(near.verdict, Verdict::CloseEnough) << near.message;
}

}  // namespace
}  // namespace quorvane
