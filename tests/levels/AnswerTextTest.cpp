/*
 * Checks the text that level answers are built from: numbers are written whole, or with one
 * decimal and no leading zero, and the piece functions turn a coefficient, a constant or a
 * square's shift into its place in an equation.
 */
#include <gtest/gtest.h>

#include "levels/AnswerText.h"

namespace quorvane {
namespace {

TEST(AnswerText, NumbersWholeOrWithOneDecimalAndNoLeadingZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.0f, "0"},  {3.0f, "3"},    {-4.0f, "-4"}, {25.0f, "25"},  {0.5f, ".5"},  {-0.5f, "-.5"},
                 {0.1f, ".1"}, {-0.1f, "-.1"}, {0.2f, ".2"},  {-0.2f, "-.2"}, {2.5f, "2.5"}, {-1.5f, "-1.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelNumberText(c.value), c.text) << c.value;
}

TEST(AnswerText, Pieces) {
    // A coefficient of 1 vanishes and -1 leaves only its sign; a zero constant adds nothing; a
    // shift h is written as its subtraction, so -3 becomes (Y+3).
    EXPECT_EQ(CoefficientPiece(1.0f), "");
    EXPECT_EQ(CoefficientPiece(-1.0f), "-");
    EXPECT_EQ(CoefficientPiece(3.0f), "3");
    EXPECT_EQ(CoefficientPiece(-0.5f), "-.5");

    EXPECT_EQ(ConstantPiece(0.0f), "");
    EXPECT_EQ(ConstantPiece(4.0f), "+4");
    EXPECT_EQ(ConstantPiece(-4.0f), "-4");

    EXPECT_EQ(SquarePiece(0.0f, 'X'), "X^2");
    EXPECT_EQ(SquarePiece(3.0f, 'X'), "(X-3)^2");
    EXPECT_EQ(SquarePiece(-3.0f, 'Y'), "(Y+3)^2");
}

}  // namespace
}  // namespace quorvane
