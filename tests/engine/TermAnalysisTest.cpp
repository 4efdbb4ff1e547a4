/*
 * Runs check through EngineHarness and reads the record it leaves in the request. For each term
 * kind 1 to 6 it holds a coefficient, scale and shift, plus a constant term and the
 * HasCoefficients and IsGeneral flags. Equations matching a recognised shape get coefficients; the
 * rest are plotted generally or refused by return code. PlotText is left holding the start of the
 * normalised equation.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"

namespace quorvane::testing {
namespace {

// Expected record for one kind: a, g and h are compared with TermCoef, TermScale and TermShift at
// that index.
struct Term {
    int kind;
    float a, g, h;
};

struct TermCase {
    const char* typed;
    std::vector<Term> terms;  // every kind not listed must be absent
    float constant;
};

TEST(TermAnalysis, RecordsTheEquationAsCoefficients) {
    // In "Y=2*(X-3)^2+1" the bracket gives a=2, g=1, h=-3, the Y side moves across with -1, and
    // the constant is 1. In "Y=(2*X-3)/4" the divisor is folded into a=0.25, with g=2 and h=-3.
    const TermCase cases[] = {
        {"Y=2*(X-3)^2+1", {{5, -1, 1, 0}, {1, 2, 1, -3}}, 1},
        {"X^2/9+Y^2/4=1", {{1, -1.0f / 9, 1, 0}, {4, -0.25f, 1, 0}}, 1},
        {"Y=3/(X-2)+1", {{6, -1, 1, -1}, {3, 1, 1, -2}}, 3},
        {"X=2/Y", {{3, -1, 1, 0}, {6, 1, 1, 0}}, 2},
        {"2*X*Y=1", {{3, -2, 1, 0}, {6, 1, 1, 0}}, 1},
        {"Y=3*(X^2+1)", {{5, -1, 1, 0}, {1, 3, 1, 0}}, 3},
        {"(X^1+1)^2+Y=0", {{1, -1, 1, 1}, {5, -1, 1, 0}}, 0},
        {"Y=(2*X-3)/4", {{5, -1, 1, 0}, {2, 0.25f, 2, -3}}, 0},
        {"Y=-(3-X)", {{5, -1, 1, 0}, {2, -1, -1, 3}}, 0},
        {"Y=2\\X", {{5, -1, 1, 0}, {2, 2 * 3.141593f, 1, 0}}, 0},
        {"Y-2=(2+1)*(X+1+2)^2", {{5, -1, 1, 0}, {1, 3, 1, 3}}, 2},
        {"X=3", {{2, -1, 1, 0}}, 3},
        {"3=3", {}, 0},
        {"Y=X/2+X^0", {}, 0},  // does not fit: X twice
    };
    for (const TermCase& c : cases) {
        EngineHarness h(2);
        ASSERT_EQ(h.check(c.typed), 0) << c.typed;
        // "3=3" is the one case with no terms that still counts as recognised; any other empty
        // list means HasCoefficients must stay 0.
        if (c.terms.empty() && std::string(c.typed) != "3=3") {
            EXPECT_EQ(h.request.HasCoefficients, 0) << c.typed;
            continue;
        }
        EXPECT_EQ(h.request.HasCoefficients, 1) << c.typed;
        // Kinds run from 1 to 6, so index 0 is unused and the array has seven entries.
        std::array<bool, 7> listed{};
        for (const Term& t : c.terms) {
            listed[t.kind] = true;
            EXPECT_FLOAT_EQ(h.request.TermCoef[t.kind], t.a) << c.typed << " kind " << t.kind;
            EXPECT_FLOAT_EQ(h.request.TermScale[t.kind], t.g) << c.typed << " kind " << t.kind;
            EXPECT_FLOAT_EQ(h.request.TermShift[t.kind], t.h) << c.typed << " kind " << t.kind;
        }
        // Any kind not expected must have a zero coefficient, which catches stray terms.
        for (int kind = 1; kind <= 6; ++kind)
            if (!listed[kind]) EXPECT_EQ(h.request.TermCoef[kind], 0.0f) << c.typed << " kind " << kind;
        EXPECT_FLOAT_EQ(h.request.ConstantTerm, c.constant) << c.typed;
        // PlotText may be shorter than normalisedEquation() but must match its start.
        EXPECT_EQ(h.request.PlotText, h.engine.normalisedEquation().substr(0, h.request.PlotText.size()));
    }
}

TEST(TermAnalysis, ShapesOutsideTheFamiliesAreNotRecognised) {
    // Each is either plotted point by point (a Y= or X= form) or refused with code 8.
    struct Case {
        const char* typed;
        int code;
    } cases[] = {
        {"Y=X^2+2*X", 0}, {"X^2+2*X+Y^2=3", 8}, {"X/Y=1", 8},       {"SQR(4)*X+Y=0", 8}, {"Y=0*X+1", 0},
        {"Y=X^3", 0},     {"Y=1/X^2", 0},       {"Y=((X+1))", 0},   {"Y=(2/X+1)^2", 0},  {"Y=3*(X^2+1)^1", 0},
        {"Y=X*X", 0},     {"X*Y^2=1", 8},       {"1/X+1/Y=1", 8},   {"Y^2=1/X", 8},      {"Y=1/(X^2+1)", 0},
        {"Y=(X+Y)^2", 8}, {"Y=2^X", 1},         {"Y=(0*X+1)^2", 0},
    };
    for (const Case& c : cases) {
        EngineHarness h(0);
        // Code 0 goes with IsGeneral 1 and any other code with 0. No case here gets coefficients,
        // including "Y=2^X", which returns 1.
        EXPECT_EQ(h.check(c.typed), c.code) << c.typed;
        EXPECT_EQ(h.request.HasCoefficients, 0) << c.typed;
        EXPECT_EQ(h.request.IsGeneral, c.code == 0 ? 1 : 0) << c.typed;
    }
}

TEST(TermAnalysis, LeavesTheNormalFormInPlotText) {
    EngineHarness h(0);
    ASSERT_EQ(h.check("X^2/9+Y^2/4=1"), 0);
    // Normalising inserts 1* before the second term of a sum, and the text is left in PlotText
    // even when check returns 1.
    EXPECT_EQ(h.request.PlotText, "X^2/9+1*Y^2/4=1");
    ASSERT_EQ(h.check("Y=X+X/0"), 1);
    EXPECT_EQ(h.request.PlotText, "Y=X+1*X/0");
}

}  // namespace
}  // namespace quorvane::testing
