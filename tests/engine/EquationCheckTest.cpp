/*
 * Tests the equation check run by EngineHarness::check. Accepted text is normalised into PlotText,
 * and rejected text gives an error code whose sentence must reach the message line. The check also
 * sets the orientation and form flags for the next graph. A rejection leaves the earlier results
 * in the request.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/EquationNormaliser.h"
#include "engine/Messages.h"

namespace quorvane::testing {
namespace {

struct NormalFormCase {
    const char* typed;
    const char* normal;
};

class NormalForm : public ::testing::TestWithParam<NormalFormCase> {};

// Mode 2 is used, so text with no variable, such as 3=3, is accepted. The engine's stored copy
// ends with two spaces.
TEST_P(NormalForm, IsAcceptedAndLeftInPlotText) {
    EngineHarness h(2);
    EXPECT_EQ(h.check(GetParam().typed), 0) << h.message.text();
    EXPECT_EQ(h.request.PlotText, GetParam().normal);
    EXPECT_EQ(h.engine.normalisedEquation(), std::string(GetParam().normal) + "  ");
}

// Products are written out with *, a unary minus becomes -1*, and a divisor's sign moves to a *-1
// factor. SIN^2(X) becomes SIN(X)^2, and only one digit follows ^, so X^23 becomes X^2*3.
INSTANTIATE_TEST_SUITE_P(
    Examples, NormalForm,
    ::testing::Values(NormalFormCase{"y=2x", "Y=2*X"}, NormalFormCase{"Y=-X", "Y=-1*X"},
                      NormalFormCase{"Y=3-X", "Y=3-1*X"}, NormalFormCase{"Y=2(X+1)", "Y=2*(X+1)"},
                      NormalFormCase{"Y=X/-2", "Y=X*-1/2"}, NormalFormCase{"Y=X/+2", "Y=X/2"},
                      NormalFormCase{"Y=2SIN(X)", "Y=2*SIN(X)"}, NormalFormCase{"Y=SIN^2(X)", "Y=SIN(X)^2"},
                      NormalFormCase{"Y=SIN^2(X+1)-1", "Y=SIN(X+1)^2-1"}, NormalFormCase{"Y=--X", "Y=+1*X"},
                      NormalFormCase{"Y=X^23", "Y=X^2*3"}, NormalFormCase{"Y=X^2X", "Y=X^2*X"},
                      NormalFormCase{"Y=X^2\\", "Y=X^2*\\"}, NormalFormCase{"Y=ABS((X))", "Y=ABS((X))"},
                      NormalFormCase{"Y=SIN((X+1)^2)", "Y=SIN((X+1)^2)"},
                      NormalFormCase{"Y=2\\X", "Y=2*\\*X"}, NormalFormCase{"Y=X(X+1)", "Y=X*(X+1)"},
                      NormalFormCase{"Y=(X)(X)", "Y=(X)*(X)"}, NormalFormCase{"Y=X2", "Y=X*2"},
                      NormalFormCase{"y=3x^2-\\", "Y=3*X^2-\\"}, NormalFormCase{"Y=2/-X", "Y=2*-1/X"},
                      NormalFormCase{"X^2+Y^2=4", "X^2+1*Y^2=4"}, NormalFormCase{"3=3", "3=3"},
                      NormalFormCase{"Y=3.", "Y=3."}, NormalFormCase{"Y=.5", "Y=.5"},
                      NormalFormCase{"Y=-(X+1)", "Y=-1*(X+1)"}));

struct CodeCase {
    const char* typed;
    int mode;
    int code;
};

class CheckCode : public ::testing::TestWithParam<CodeCase> {};

// Accepted cases must also leave the sentence MessageForCode gives for their code.
TEST_P(CheckCode, GivesItsCodeAndMessage) {
    const CodeCase& c = GetParam();
    EngineHarness h(c.mode);
    EXPECT_EQ(h.check(c.typed), c.code) << c.typed << " " << h.message.text();
    EXPECT_EQ(h.message.text(), MessageForCode(c.code));
}

// The same text can give different codes in different modes: empty text gives 6 in mode 0 and 5 in
// mode 2, 3=3 is accepted only in mode 2, and SIN(X) is accepted only in mode 1. A division by X-X
// is still accepted by the check.
INSTANTIATE_TEST_SUITE_P(
    Rejections, CheckCode,
    ::testing::Values(CodeCase{"", 0, 6}, CodeCase{"", 2, 5}, CodeCase{"Y=(X+1", 0, 101},
                      CodeCase{"Y=X+1))", 0, 98}, CodeCase{"Y=(((X", 0, 103}, CodeCase{"Y=X+1=2", 0, 5},
                      CodeCase{"3=3", 2, 0}, CodeCase{"3=3", 0, 6}, CodeCase{"Y=3..5", 0, 1},
                      CodeCase{"Y=.", 0, 1}, CodeCase{"Y=3.", 0, 0}, CodeCase{"Y=.5", 0, 0},
                      CodeCase{"Y=SIN(X)", 0, 3}, CodeCase{"Y=SIN(X)", 1, 0}, CodeCase{"Y=ABS(X)", 0, 0},
                      CodeCase{"Y=SINX", 1, 4}, CodeCase{"Y=SINX", 0, 3}, CodeCase{"Y=SI", 0, 1},
                      CodeCase{"Y=SIN^2", 1, 4}, CodeCase{"Y=SIN^", 1, 1}, CodeCase{"Y=SIN^2X", 1, 4},
                      CodeCase{"Y=SIN^2(X", 1, 1}, CodeCase{"Y=.SIN(X)", 0, 1}, CodeCase{"Y=Z", 0, 1},
                      CodeCase{"Y=QA", 2, 1}, CodeCase{"X^3+Y^3=1", 0, 8}, CodeCase{"X^2+2*X+Y^2=3", 0, 8},
                      CodeCase{"Y=X+X/0", 0, 1}, CodeCase{"Y=-", 0, 1}, CodeCase{"Y=X^(2)", 2, 1},
                      CodeCase{"Y=X-+-", 0, 1}, CodeCase{"Y=X^2.5", 2, 0}, CodeCase{"Y=X^2.", 2, 1},
                      CodeCase{"Y=1/(X-X)", 2, 0}));

// Codes above 100 count missing right parentheses and codes below 100 count missing left ones: 103
// means three right, and 98 means two left.
TEST(CheckMessages, ParenthesisSentences) {
    EXPECT_EQ(MessageForCode(101), "You are missing one right parenthesis.");
    EXPECT_EQ(MessageForCode(99), "You are missing one left parenthesis.");
    EXPECT_EQ(MessageForCode(103), "You are missing 3 right parentheses.");
    EXPECT_EQ(MessageForCode(98), "You are missing 2 left parentheses.");
}

// The orientation flags use -1 for true. Forms the engine recognises get HasCoefficients 1 and
// IsGeneral 0, while Y=0*X+1 counts as general.
TEST(CheckForms, FlagsFollowTheWrittenForm) {
    struct Case {
        const char* typed;
        int yOfX, xOfY, hasCoefficients, isGeneral;
    } cases[] = {
        {"Y=X^2", -1, 0, 1, 0},     {"X=Y^2", 0, -1, 1, 0},    {"X^2+Y^2=4", 0, 0, 1, 0},
        {"Y=X^2+2*X", -1, 0, 0, 1}, {"Y=SIN(X)", -1, 0, 0, 1}, {"X=Y", 0, -1, 1, 0},
        {"Y=0*X+1", -1, 0, 0, 1},   {"X=SQR(Y)", 0, -1, 0, 1},
    };
    for (const Case& c : cases) {
        EngineHarness h(2);
        ASSERT_EQ(h.check(c.typed), 0) << c.typed;
        EXPECT_EQ(h.request.IsYOfX, c.yOfX) << c.typed;
        EXPECT_EQ(h.request.IsXOfY, c.xOfY) << c.typed;
        EXPECT_EQ(h.request.HasCoefficients, c.hasCoefficients) << c.typed;
        EXPECT_EQ(h.request.IsGeneral, c.isGeneral) << c.typed;
    }
}

// The check is run directly, because check would clear the message line that must stay unchanged
// here.
TEST(CheckForms, PracticeTakesUnknownFormsWithoutAMessage) {
    EngineHarness h(3);
    h.message.setText("before");
    h.request.EquationText = "Y=X^2+2*X+1";
    h.request.Operation = 10;
    h.engine.RunGraphRequest(h.request, h.surface, h.message, h.message);
    EXPECT_EQ(h.request.ErrorCode, 0);
    EXPECT_EQ(h.request.IsGeneral, 1);
    EXPECT_EQ(h.request.HasCoefficients, 0);
    EXPECT_EQ(h.message.text(), "before");
    // The same shape without a Y= or X= form is still general there, and refused elsewhere.
    EXPECT_EQ(h.check("X^2+2*X+Y^2=3"), 0);
    EXPECT_EQ(h.request.IsGeneral, 1);
}

// After a parenthesis rejection, the PlotText and coefficients from the earlier accepted check
// remain.
TEST(CheckRejections, KeepEarlierResults) {
    EngineHarness h(0);
    ASSERT_EQ(h.check("Y=2*X"), 0);
    const auto coefficients = h.request.TermCoef;
    EXPECT_EQ(h.check("Y=(X"), 101);
    EXPECT_EQ(h.request.PlotText, "Y=2*X");
    EXPECT_EQ(h.request.TermCoef, coefficients);
}

// The first text grows until it is longer than MaxEquationLength. Text too long gets code 1 even
// when it is all parentheses, which would otherwise get a parenthesis code.
TEST(CheckRejections, OverlongTextIsRefusedWithCodeOne) {
    EngineHarness h(2);
    std::string text = "Y=";
    while (text.size() <= MaxEquationLength)
        text += "X+";
    text += "1";
    EXPECT_EQ(h.check(text), 1);
    EXPECT_EQ(h.check(std::string(MaxEquationLength + 5, ')')), 1);
}

}  // namespace
}  // namespace quorvane::testing
