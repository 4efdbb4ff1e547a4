/*
 * Checks how graphed equations are classified: the graph kind, the outcome and the key points from
 * a check followed by a graph on the standard grid. It also checks the registers, the plot
 * template, the anchor and the asymptotes the classification fills in. Coefficients set directly
 * by the caller go through the same path, and Tracker mode (mode 4) limits what is classified and
 * drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "EngineHarness.h"

namespace quorvane::testing {
namespace {

// t is the free variable and v the value on the graph: for Y=3 the points are (x, 3), and for X=3
// they are (y, 3).
struct Point {
    float t, v;
};

struct KindCase {
    const char* typed;
    int mode;
    int kind;
    int outcome;
    std::vector<Point> keyPoints;  // empty: not checked
};

// Compares key point slots 1 to 4, with slot 0 unused. Slots beyond the points given must be 0, so
// an empty list expects all four to be zero.
void expectKeyPoints(const GraphRequest& r, const std::vector<Point>& points, const std::string& what) {
    for (std::size_t k = 0; k < 4; ++k) {
        const float t = k < points.size() ? points[k].t : 0.0f;
        const float v = k < points.size() ? points[k].v : 0.0f;
        EXPECT_NEAR(r.KeyPointX[k + 1], t, 1e-5) << what << " key point " << k + 1;
        EXPECT_NEAR(r.KeyPointY[k + 1], v, 1e-5) << what << " key point " << k + 1;
    }
}

class Classification : public ::testing::TestWithParam<KindCase> {};

// The graph is not drawn; only the request fields are compared.
TEST_P(Classification, KindOutcomeAndKeyPoints) {
    const KindCase& c = GetParam();
    EngineHarness h(c.mode);
    ASSERT_EQ(h.checkAndGraph(c.typed), 0) << c.typed << ": " << h.message.text();
    EXPECT_EQ(h.request.GraphKind, c.kind) << c.typed;
    EXPECT_EQ(h.request.Outcome, c.outcome) << c.typed;
    if (!c.keyPoints.empty()) expectKeyPoints(h.request, c.keyPoints, c.typed);
}

// On the standard grid x runs from -10 to 10 and y from -8 to 8, which is why Y=X stops at ±8.
// Outcome is 1 on the grid and 0 off it (X=11, but X=10.000005 still counts as on it), -1 when
// nothing satisfies the equation, and -2 for 3=3.
INSTANTIATE_TEST_SUITE_P(
    StandardGrid, Classification,
    ::testing::Values(
        KindCase{"Y=X", 0, 3, 1, {{-8, -8}, {8, 8}}}, KindCase{"X=3", 0, 1, 1, {{-8, 3}, {8, 3}}},
        KindCase{"Y=3", 0, 2, 1, {{-10, 3}, {10, 3}}}, KindCase{"X=11", 0, 1, 0, {}},
        KindCase{"X=10.000005", 0, 1, 1, {{-8, 10.000005f}, {8, 10.000005f}}},
        KindCase{"X=2*Y+1", 0, 3, 1, {{-10, -5.5f}, {10, 4.5f}}},
        KindCase{"X^2+Y^2=9", 0, 11, 1, {{-3, 0}, {0, -3}, {0, -3}, {3, 0}}},
        KindCase{"X^2+Y^2=0", 0, 12, 1, {{0, 0}, {0, 0}}},
        KindCase{"(X-11)^2+Y^2=0", 0, 12, 0, {{11, 0}, {11, 0}}}, KindCase{"X^2+Y^2=-1", 0, 13, -1, {}},
        KindCase{"X^2-Y^2=0", 0, 16, 1, {{-8, 8}, {8, -8}}}, KindCase{"X^2-Y^2=1", 0, 15, 1, {}},
        KindCase{"Y^2-X^2=1", 0, 14, 1, {}}, KindCase{"X^2=4", 0, 9, 1, {{-8, 2}, {8, 2}}},
        KindCase{"X^2=0", 0, 9, 1, {{-8, 0}, {8, 0}}}, KindCase{"X^2=-4", 0, 8, -1, {}},
        KindCase{"Y^2=4", 0, 10, 1, {{-10, 2}, {10, 2}}}, KindCase{"X*Y=0", 0, 18, 1, {{-8, 0}, {8, 0}}},
        KindCase{"X*Y=4", 0, 17, 1, {{0.5f, 8}, {10, 0.4f}}},
        KindCase{"Y=X^2-8", 0, 6, 1, {{-4, 8}, {0, -8}, {0, -8}, {4, 8}}},
        KindCase{"Y=X^2+8", 0, 6, 1, {{0, 8}, {0, 8}}}, KindCase{"Y=X^2+9", 0, 6, 0, {}},
        KindCase{"Y^2=X", 0, 7, 1, {{-3.1622777f, 10}, {0, 0}, {0, 0}, {3.1622777f, 10}}},
        KindCase{"X^2+Y^2=100", 0, 11, 1, {{-10, 0}, {-6, -8}, {6, -8}, {10, 0}}},
        KindCase{"Y=2X+11.999995", 0, 3, 1, {{-10, -8.000005f}, {-1.9999975f, 8}}},
        KindCase{"Y=2000000X", 0, 3, 1, {{-0.000004f, -8}, {0.000004f, 8}}},
        KindCase{"Y=-X-1.999995", 0, 3, 1, {{-10, 8.0000048f}, {6.0000048f, -8}}},
        KindCase{"(X-5)^2=36", 0, 9, 1, {{-8, -1}, {8, -1}}},
        KindCase{"(Y+5)^2-X^2=9", 0, 14, 1, {{0, -8}, {0, -8}}}, KindCase{"Y=X+100", 0, 3, 0, {}},
        KindCase{"3=3", 2, 4, -2, {}}, KindCase{"3=4", 2, 5, -1, {}},
        KindCase{"X^2/9+Y^2/4=1", 0, 11, 1, {{-3, 0}, {0, -2}, {0, -2}, {3, 0}}}));

// The registers hold the numbers of the template: QA is 2, QC is 1 and QH is -3, and the anchor is
// the vertex (3, 1).
TEST(ClassificationDetails, AnchorAndTemplateOfAParabola) {
    EngineHarness h(0);
    ASSERT_EQ(h.checkAndGraph("Y=2*(X-3)^2+1"), 0);
    EXPECT_EQ(h.request.GraphKind, 6);
    EXPECT_EQ(h.request.PlotText, "QA*(QG*X+QH)^2+QC");
    EXPECT_FLOAT_EQ(h.request.AnchorX, 3);
    EXPECT_FLOAT_EQ(h.request.AnchorY, 1);
    EXPECT_FLOAT_EQ(h.engine.registers()[0], 2);   // QA
    EXPECT_FLOAT_EQ(h.engine.registers()[2], 1);   // QC
    EXPECT_FLOAT_EQ(h.engine.registers()[7], -3);  // QH
}

// For X^2+Y^2=9 the first two registers both hold the radius 3.
TEST(ClassificationDetails, CircleRegistersAndNoAnchorForLines) {
    EngineHarness h(0);
    ASSERT_EQ(h.checkAndGraph("X^2+Y^2=9"), 0);
    EXPECT_FLOAT_EQ(h.engine.registers()[0], 3);
    EXPECT_FLOAT_EQ(h.engine.registers()[1], 3);
    EXPECT_EQ(h.request.PlotText, "QD-QB*SQR(1-((X-QC)/QA)^2)");
    ASSERT_EQ(h.checkAndGraph("Y=X"), 0);
    EXPECT_EQ(h.request.AnchorX, 11.0f);  // one more than the larger of XMax and YMax
    EXPECT_EQ(h.request.AnchorY, 11.0f);
}

// 2X - 4 is zero at X = 2, and the added 1 gives the horizontal asymptote. The graph keeps the
// scale and shift the check stored for that term.
TEST(ClassificationDetails, ReciprocalAsymptotesAndWorkingValues) {
    EngineHarness h(0);
    ASSERT_EQ(h.checkAndGraph("Y=3/(2*X-4)+1"), 0);
    EXPECT_EQ(h.request.GraphKind, 17);
    EXPECT_FLOAT_EQ(h.request.AsymptoteX, 2);
    EXPECT_FLOAT_EQ(h.request.AsymptoteY, 1);
    EXPECT_FLOAT_EQ(h.request.TermScale[3], 2);  // the check's values stay
    EXPECT_FLOAT_EQ(h.request.TermShift[3], -4);
    EXPECT_EQ(h.request.PlotText, "QG/(QA*X+QB)+QC");
    ASSERT_EQ(h.checkAndGraph("X=2/Y"), 0);
    EXPECT_EQ(h.request.GraphKind, 17);
    EXPECT_EQ(h.request.PlotText, "QG/(QA*Y+QB)+QC");
    EXPECT_EQ(h.request.IsXOfY, -1);
}

// The graph sets these orientation flags from the classification, including for X=11 off the grid
// and for the X^2-Y^2=1 hyperbola.
TEST(ClassificationDetails, OrientationFlagsAfterTheGraph) {
    struct Case {
        const char* typed;
        int xOfY, yOfX;
    } cases[] = {
        {"Y^2=X", -1, 0}, {"X=2*Y+1", 0, -1}, {"X=11", -1, 0}, {"X^2-Y^2=1", -1, 0}, {"Y=X^2", 0, -1}};
    for (const Case& c : cases) {
        EngineHarness h(0);
        ASSERT_EQ(h.checkAndGraph(c.typed), 0) << c.typed;
        EXPECT_EQ(h.request.IsXOfY, c.xOfY) << c.typed;
        EXPECT_EQ(h.request.IsYOfX, c.yOfX) << c.typed;
    }
}

// The template is filled in even though Outcome is 0.
TEST(ClassificationDetails, TemplateIsSetEvenOffTheGrid) {
    EngineHarness h(0);
    ASSERT_EQ(h.checkAndGraph("X=11"), 0);
    EXPECT_EQ(h.request.PlotText, "QG");
    ASSERT_EQ(h.checkAndGraph("Y=X+100"), 0);
    EXPECT_EQ(h.request.PlotText, "QG*X+QH");
    EXPECT_EQ(h.request.Outcome, 0);
}

// Each line is stored with its endpoints in order, and the list is sorted, so only the set of
// drawn segments is compared, not their direction or order. Requiring more than 100 lines keeps
// the match from being trivial.
TEST(ClassificationDetails, NegativeInnerMultiplierDrawsLikeThePositiveOne) {
    auto linesOf = [](const char* equation) {
        EngineHarness h(2);
        EXPECT_EQ(h.checkAndGraph(equation, true), 0) << equation;
        EXPECT_EQ(h.request.GraphKind, 14) << equation;
        std::vector<std::array<int, 4>> lines;
        for (const auto& c : h.surface.callsOf(RecordingSurface::Kind::Line)) {
            std::array<int, 4> l{c.x1, c.y1, c.x2, c.y2};
            if (l[0] > l[2] || (l[0] == l[2] && l[1] > l[3])) l = {l[2], l[3], l[0], l[1]};
            lines.push_back(l);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const auto negative = linesOf("(2-Y)^2-X^2=1");
    EXPECT_GT(negative.size(), 100u);
    EXPECT_EQ(negative, linesOf("(Y-2)^2-X^2=1"));
}

// Slot 1 is (x - 1)^2 with scale 1 and shift -1, slot 5 is -y, and the constant is 2. The graph
// runs without a check.
TEST(ClassificationDetails, CallersCoefficientsGoThroughTheSameClassification) {
    EngineHarness h(3);
    // (x - 1)^2 - y + 2 = 0: a parabola with its vertex at (1, 2).
    h.request.TermCoef = {0, 1, 0, 0, 0, -1, 0};
    h.request.TermScale = {0, 1, 0, 0, 0, 1, 0};
    h.request.TermShift = {0, -1, 0, 0, 0, 0, 0};
    h.request.ConstantTerm = 2;
    h.request.HasCoefficients = -1;
    h.request.IsGeneral = 0;
    h.graph();
    EXPECT_EQ(h.request.GraphKind, 6);
    EXPECT_FLOAT_EQ(h.request.AnchorX, 1);
    EXPECT_FLOAT_EQ(h.request.AnchorY, 2);
    EXPECT_EQ(h.request.Outcome, 1);
}

// In Tracker mode with TrackerShot 1, lines get their kind but Outcome 0, key points of zero and
// their typed text as PlotText.
TEST(TrackerRules, LinesGetOnlyTheirKind) {
    EngineHarness h(4);
    h.request.TrackerShot = 1;
    ASSERT_EQ(h.checkAndGraph("X=3"), 0);
    EXPECT_EQ(h.request.GraphKind, 1);
    EXPECT_EQ(h.request.Outcome, 0);
    EXPECT_EQ(h.request.PlotText, "X=3");
    expectKeyPoints(h.request, {}, "X=3 in Tracker");
    ASSERT_EQ(h.checkAndGraph("X^2=4"), 0);
    EXPECT_EQ(h.request.GraphKind, 9);
    EXPECT_EQ(h.request.Outcome, 0);
}

// With no check, a lone constant of 1 is classified like 3=4.
TEST(TrackerRules, NoVariableIsKindFourOrFive) {
    EngineHarness h(4);
    h.request.HasCoefficients = -1;
    h.request.ConstantTerm = 1;
    h.graph();
    EXPECT_EQ(h.request.GraphKind, 5);
    EXPECT_EQ(h.request.Outcome, -1);
}

// A graph with TrackerShot 0 leaves the kind at 0 and draws nothing, even with drawing enabled.
TEST(TrackerRules, ProbesAreRefusedBeforeClassifying) {
    EngineHarness h(4);
    h.request.TrackerShot = 0;
    ASSERT_EQ(h.check("Y=2*X"), 0);
    h.graph(true);
    EXPECT_EQ(h.request.GraphKind, 0);
    EXPECT_EQ(h.request.Outcome, 0);
    ASSERT_EQ(h.check("X^2+Y^2=4"), 0);
    h.graph(true);
    EXPECT_EQ(h.request.GraphKind, 0);
    EXPECT_TRUE(h.surface.calls().empty());
}

// TrackerFlag -1 keeps the kind and key points but suppresses every line.
TEST(TrackerRules, FlaggedTrackersAreClassifiedButNotDrawn) {
    EngineHarness h(4);
    h.request.TrackerShot = 1;
    h.request.TrackerFlag = -1;
    ASSERT_EQ(h.check("X^2+Y^2=9"), 0);
    h.graph(true);
    EXPECT_EQ(h.request.GraphKind, 11);
    EXPECT_EQ(h.request.Outcome, 0);
    expectKeyPoints(h.request, {{-3, 0}, {0, -3}, {0, -3}, {3, 0}}, "flagged circle");
    EXPECT_TRUE(h.surface.callsOf(RecordingSurface::Kind::Line).empty());
}

}  // namespace
}  // namespace quorvane::testing
