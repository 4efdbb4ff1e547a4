/*
 * Checks the Expression compiler and evaluator. compile turns equation text into a list of integer
 * codes plus a table of float constants, and evaluate runs that list for a given X and Y,
 * reporting refused arithmetic through its bool out-parameter instead of a value. Text constants
 * fill slots from Expression::FirstTextConstant upward in the order they appear, and an optional
 * Registers array supplies slots one to eight when compiling. Each test compiles first and only
 * then evaluates; the limits test also compiles into the same object twice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Expression.h"

namespace quorvane {
namespace {

// Copies the compiled list through code(k) so a whole list can be compared with one EXPECT_EQ; an
// Expression with no codes gives an empty vector.
std::vector<int> codesOf(const Expression& e) {
    std::vector<int> codes;
    for (int k = 0; k < e.codeCount(); ++k)
        codes.push_back(e.code(k));
    return codes;
}

// One compile expectation: the exact code list, and the constants read back from slot
// FirstTextConstant up to constantCount().
struct CompileCase {
    const char* text;
    std::vector<int> codes;
    std::vector<float> constants;  // slots 10 and up
};

TEST(Compile, CodeListsAndConstants) {
    // Each literal takes the next slot in text order, so "1-2*3+4" reads back four slots. "--X"
    // yields a single code, so the doubled sign leaves nothing behind. The backslash adds no text
    // constant, so "2*\\" reads back only 2. "3.25+.5" shows that fractions and a leading point
    // are accepted.
    const CompileCase cases[] = {
        {"X^2", {5, -10, 4}, {2}},
        {"2*-1/X", {-10, -11, 6, 2, 5, 3}, {2, 1}},
        {"(-2)^3", {-10, 6, -11, 4}, {2, 3}},
        {"Y=X", {7, 5, 9}, {}},
        {"1-2*3+4", {-10, -11, -12, 2, 1, -13, 0}, {1, 2, 3, 4}},
        {"-X^2", {5, -10, 4, 6}, {2}},
        {"SIN(X)^2", {5, 8, 2, -10, 4}, {2}},
        {"SIN(COS(X))", {5, 8, 3, 8, 2}, {}},
        {"SQR(X)+LOG(X)", {5, 8, 1, 5, 8, 11, 0}, {}},
        {"QA*(QG*X+QH)^2+QC", {-1, -7, 5, 2, -8, 0, -10, 4, 2, -3, 0}, {2}},
        {"2*\\", {-10, -9, 2}, {2}},
        {"--X", {5}, {}},
        {"X^2*3", {5, -10, 4, -11, 2}, {2, 3}},
        {"3.25+.5", {-10, -11, 0}, {3.25f, 0.5f}},
    };
    for (const CompileCase& c : cases) {
        Expression e;
        ASSERT_TRUE(e.compile(c.text)) << c.text;
        EXPECT_EQ(codesOf(e), c.codes) << c.text;
        std::vector<float> constants;
        // constantCount() is the highest slot in use, not a count, so the loop is inclusive. For
        // "X^2" it reads exactly one slot. With no text constants, as in "Y=X", it is below
        // FirstTextConstant and the loop adds nothing.
        for (int slot = Expression::FirstTextConstant; slot <= e.constantCount(); ++slot)
            constants.push_back(e.constant(slot));
        EXPECT_EQ(constants, c.constants) << c.text;
        // Slot 9 must read 3.141593 after every compile here, so no text constant may land on it.
        EXPECT_EQ(e.constant(9), 3.141593f);
    }
}

// Each text breaks one rule. Exponents take only a bare unsigned number, with no bracket, sign,
// chain or letter. Nothing is multiplied by being written side by side, as in "(X)(X)", "2(X)" or
// "XY". Unknown names are refused, functions need their brackets, and an empty text is refused.
TEST(Compile, MalformedTextsFail) {
    for (const char* text :
         {"X^(2)", "X^-1", "X^2^2", "(X)(X)", "",     "X+", "(X", "X)",     "Q",  "QZ",  ".",    "1..2",
          "SIN X", "SIN(", "XY",    "2(X)",   "X(2)", "*X", "X=", "SIX(X)", "X^", "X^A", "SINX)"}) {
        Expression e;
        EXPECT_FALSE(e.compile(text)) << text;
        bool failed = false;
        // After a failed compile, evaluate must report failure rather than return a value.
        e.evaluate(1, 1, failed);
        EXPECT_TRUE(failed) << text;
    }
}

TEST(Compile, TheTablesHoldLongTextsAndRefuseWhatDoesNotFit) {
    // 201 literals with 200 additions fit; with X and Y both 0 they evaluate to exactly 201.
    std::string sum = "1";
    for (int k = 0; k < 200; ++k)
        sum += "+1";
    Expression e;
    ASSERT_TRUE(e.compile(sum));
    // failed starts true, so the EXPECT_FALSE below proves that a successful evaluate clears the
    // flag rather than only leaving it alone.
    bool failed = true;
    EXPECT_EQ(e.evaluate(0, 0, failed), 201.0f);
    EXPECT_FALSE(failed);
    // MaxConstants plus one literals must not fit, while 201 ones did. So a repeated value still
    // takes a slot of its own.
    std::string tooMany = "1";
    for (int k = 0; k < Expression::MaxConstants; ++k)
        tooMany += "+1";
    // Compiling into an Expression that already holds a program is allowed; only the result of
    // this second compile is checked.
    EXPECT_FALSE(e.compile(tooMany));
    // Brackets add no codes, as "(-2)^3" shows, yet nesting MaxCodes+1 deep around a single X is
    // refused. So the depth of open brackets is limited as well.
    EXPECT_FALSE(e.compile(std::string(Expression::MaxCodes + 1, '(') + "X" +
                           std::string(Expression::MaxCodes + 1, ')')));
}

// One evaluation: the text, the value passed as both X and Y, whether evaluate must report
// failure, and the expected value when it does not.
struct EvalCase {
    const char* text;
    float x;
    bool fails;
    float value;
};

TEST(Evaluate, ValuesAndGuards) {
    // The guards are exact at the edges. 0^0 fails but 0^2 gives 0, and SQR accepts 0 but not
    // -0.5. EXP(88) passes while EXP(89) fails. Division fails for a divisor of 1e-21 as well as
    // 0, and X*X fails at 1e20 because 1e40 is beyond float. TAN at the float nearest pi/2 is not
    // refused and must match the double result. A true comparison yields -1 and a false one 0.
    const EvalCase cases[] = {
        {"2*-1/X", 4, false, -0.5f},
        {"X^0", 3, false, 1},
        {"X^0", 0, true, 0},
        {"X^2", 0, false, 0},
        {"SQR(X)", -0.5f, true, 0},
        {"SQR(X)", 0, false, 0},
        {"LOG(X)", 0, true, 0},
        {"LOG(X)", -1, true, 0},
        {"EXP(X)", 89, true, 0},
        {"EXP(X)", 88, false, static_cast<float>(std::exp(88.0))},
        {"TAN(X)", 1.5707964f, false, static_cast<float>(std::tan(static_cast<double>(1.5707964f)))},
        {"(-2)^3", 0, false, -8},
        {"X^3", -2, false, -8},
        {"1-2*3+4", 0, false, -1},
        {"-X^2", 3, false, -9},
        {"\\", 0, false, 3.1415929794f},
        {"1/X", 0, true, 0},
        {"1/X", 1e-21f, true, 0},
        {"ABS(X)", -2.5f, false, 2.5f},
        {"ATN(X)", 1, false, static_cast<float>(std::atan(1.0))},
        {"COT(X)", 0, true, 0},
        {"CSC(X)", 0, true, 0},
        {"SEC(X)", 0, false, 1},
        {"99999999999*99999999999*99999999999*99999999999", 0, true, 0},
        {"X*X", 1e20f, true, 0},
        {"X=2", 2, false, -1},
        {"X=2", 2.5f, false, 0},
        {"1/3", 0, false, static_cast<float>(1.0 / 3.0)},
    };
    for (const EvalCase& c : cases) {
        Expression e;
        ASSERT_TRUE(e.compile(c.text)) << c.text;
        bool failed = false;
        // evaluate takes X and then Y; passing one value for both lets a single field serve texts
        // in either variable.
        const float v = e.evaluate(c.x, c.x, failed);
        EXPECT_EQ(failed, c.fails) << c.text << " at " << c.x;
        // The returned value is checked only when evaluation succeeds.
        if (!c.fails) EXPECT_FLOAT_EQ(v, c.value) << c.text << " at " << c.x;
    }
}

TEST(Evaluate, ShortcutStepsGiveTheSameSinglesAsTheLongWay) {
    // Each pair computes the same products with their factors exchanged (multiplication of two
    // singles in double is exact and commutative), so the evaluator's folded steps for "constant
    // times variable" must give exactly what the plain steps give.
    const std::pair<const char*, const char*> pairs[] = {
        {"2.7*X", "X*2.7"},
        {"3*X^3-2*X^2", "X^3*3-X^2*2"},
        {"-1*X^2", "X^2*-1"},
        {"X^2+2*X+1", "X^2+X*2+1"},
        {"1.1*Y^5", "Y^5*1.1"},
        {"0.3*X^9", "X^9*.3"},
        {"EXP(-1*X^2)", "EXP(X^2*-1)"},
        {"-2*X", "X*-2"},
    };
    for (const auto& [shortcut, longWay] : pairs) {
        Expression a, b;
        ASSERT_TRUE(a.compile(shortcut)) << shortcut;
        ASSERT_TRUE(b.compile(longWay)) << longWay;
        // The samples include zero, a tiny magnitude and 3e38, where higher powers overflow, so
        // both versions must also fail at the same places.
        for (float x : {-7.3f, -1.0f, -0.1f, 0.0f, 1e-11f, 0.37f, 2.5f, 1e5f, 3e38f}) {
            bool failedA = false, failedB = false;
            const float va = a.evaluate(x, x, failedA);
            const float vb = b.evaluate(x, x, failedB);
            EXPECT_EQ(failedA, failedB) << shortcut << " at " << x;
            if (!failedA && !failedB) EXPECT_EQ(va, vb) << shortcut << " at " << x;
        }
    }
}

TEST(Evaluate, WholeEquationIsTrueWhereBothSidesMeet) {
    Expression e;
    ASSERT_TRUE(e.compile("Y=X"));
    bool failed = false;
    // At X=2, Y=2 both sides meet and the result is -1; at Y=3 it is 0, and neither counts as a
    // failure.
    EXPECT_EQ(e.evaluate(2, 2, failed), -1.0f);
    EXPECT_EQ(e.evaluate(2, 3, failed), 0.0f);
    EXPECT_FALSE(failed);
}

TEST(Evaluate, TemplateRegistersAreSlotsOneToEight) {
    Expression e;
    Expression::Registers q{2, 0, 1, 0, 0, 0, 1, -3};  // QA = 2, QC = 1, QG = 1, QH = -3
    ASSERT_TRUE(e.compile("QA*(QG*X+QH)^2+QC", q));
    bool failed = false;
    // The value is 2*(1*5-3)^2+1 = 2*4+1 = 9, with X=5 and the registers taken from q.
    EXPECT_EQ(e.evaluate(5, 5, failed), 9.0f);
    q[0] = 3;  // registers are copied when compiling
    EXPECT_EQ(e.evaluate(5, 5, failed), 9.0f);
}

}  // namespace
}  // namespace quorvane
