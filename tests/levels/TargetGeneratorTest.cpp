/*
 * Tests how GenerateTarget turns a graph type (1 to 6) and a level into a target, using a
 * LevelTable of value pools that draws from a random source. Each target has answer text, a
 * TermSet of coefficients and, for type 5, the ends of its two asymptotes. The table keeps its
 * state across calls, so a second call on the same table draws further values, and several tests
 * depend on that order. SequenceRandom with a fixed 0.99 gives rows that can be worked out by
 * hand, while SeededTestRandom sweeps over many seeds to check ranges. The last test parses each
 * answer text with a GraphSession and requires the graph from the text to match the graph from the
 * terms exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SeededTestRandom.h"
#include "engine/GraphSession.h"
#include "levels/LevelTable.h"
#include "levels/TargetGenerator.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"
#include "platform/testing/SequenceRandom.h"

namespace quorvane {
namespace {

using testing_support::SeededTestRandom;

// With every random number 0.99 each pool is dealt highest first, so it hands out its values from
// the lowest up, and every random sign is minus: each row's text can be worked out by hand.
struct RowCase {
    // Graph family; GenerateTarget accepts 1 to 6 and throws out_of_range for 0 or 7.
    int type;
    // Level within the family; types 1 and 2 go to 20, and type 3 stops at 10.
    int level;
    int times;  // generated this often from one table; the last one is checked
    const char* text;
};

// Holds no state of its own; each case builds a fresh table, so every case starts with full pools.
class RowsFromAscendingPools : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowsFromAscendingPools, WriteTheRowsEquation) {
    const RowCase& c = GetParam();
    // A one-entry sequence, so every draw returns 0.99, as the comment above RowCase relies on.
    SequenceRandom random({0.99});
    LevelTable table(random);
    LevelTarget target;
    // Each call takes values from the same table's pools, so with times 4 the result is the fourth
    // value each pool hands out; only the last target is kept.
    for (int i = 0; i < c.times; ++i)
        target = GenerateTarget(table, c.type, c.level);
    EXPECT_EQ(target.answerText, c.text);
    EXPECT_EQ(target.type, c.type);
    EXPECT_EQ(target.level, c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RowsFromAscendingPools,
    ::testing::Values(
        RowCase{1, 1, 1, "Y=1"}, RowCase{1, 2, 1, "Y=-1"}, RowCase{1, 3, 1, "Y=X"}, RowCase{1, 4, 1, "Y=-X"},
        RowCase{1, 8, 1, "Y=-X-1"}, RowCase{1, 12, 1, "Y=2X-1"}, RowCase{1, 14, 2, "Y=-3X-2"},
        RowCase{1, 16, 1, "Y=-1/2X"}, RowCase{1, 19, 1, "Y=1/2X-1"}, RowCase{1, 18, 4, "Y=-4/3X+4"},
        RowCase{2, 4, 1, "Y=-X^2+1"}, RowCase{2, 10, 1, "Y=(X-1)^2-2"}, RowCase{2, 11, 1, "Y=(X+1)^2-2"},
        RowCase{2, 16, 1, "Y=3X^2-1"}, RowCase{2, 17, 1, "Y=.5X^2-1"}, RowCase{2, 18, 2, "Y=.2X^2-2"},
        RowCase{2, 19, 1, "Y=2(X-1)^2-2"}, RowCase{2, 20, 1, "Y=-.1(X-1)^2+2"},
        RowCase{2, 20, 3, "Y=-.5(X-5)^2+6"}, RowCase{3, 1, 1, "X^2+Y^2=2^2"},
        RowCase{3, 7, 1, "(X+2)^2+(Y+1)^2=2^2"}, RowCase{3, 10, 1, "(X+8)^2+(Y+6)^2=3^2"},
        RowCase{4, 1, 1, "X^2/7^2+Y^2/2^2=1"}, RowCase{4, 3, 1, "X^2/7^2+(Y-2)^2/3^2=1"},
        RowCase{4, 6, 1, "(X-2)^2/5^2+(Y-3)^2/4^2=1"}, RowCase{4, 8, 1, "(X+2)^2/2^2+(Y+2)^2/4^2=1"},
        RowCase{4, 9, 1, "(X+5)^2/6^2+(Y+2)^2/3^2=1"}, RowCase{5, 1, 1, "X^2-Y^2=1"},
        RowCase{5, 2, 1, "X^2-Y^2=1"}, RowCase{5, 2, 2, "X^2/2^2-Y^2/2^2=1"}, RowCase{5, 3, 1, "Y^2-X^2=1"},
        RowCase{5, 7, 1, "Y^2-(X-1)^2=1"}, RowCase{5, 10, 1, "(Y+1)^2-(X+1)^2=1"}, RowCase{6, 1, 1, "XY=1"},
        RowCase{6, 2, 1, "XY=-1"}, RowCase{6, 5, 1, "(X+2)Y=-1"}, RowCase{6, 8, 1, "X(Y+1)=1"},
        RowCase{6, 9, 1, "(X+2)(Y+1)=1"}),
    [](const ::testing::TestParamInfo<RowCase>& info) {
        // The name needs all three fields, since a type and level can repeat with different times,
        // such as type 5 level 2 with times 1 and 2.
        return "Type" + std::to_string(info.param.type) + "Level" + std::to_string(info.param.level) +
               "Times" + std::to_string(info.param.times);
    });

// Every target is stored as one expression equal to zero. The Y of a "Y=" row becomes coef[5] =
// -1, and the right side moves left, so Y=1/2X-1 becomes 0.5X - Y - 1 with constant -1. A shift is
// added to its variable, so (X+2) stores 2 and (X-1) stores -1.
TEST(TargetGenerator, CoefficientsInTheEnginesTermForm) {
    SequenceRandom random({0.99});
    LevelTable table(random);

    const LevelTarget line = GenerateTarget(table, 1, 19);  // Y=1/2X-1
    EXPECT_EQ(line.terms.coef[2], 0.5f);
    EXPECT_EQ(line.terms.scale[2], 1.0f);
    EXPECT_EQ(line.terms.coef[5], -1.0f);
    EXPECT_EQ(line.terms.scale[5], 1.0f);
    EXPECT_EQ(line.terms.constant, -1.0f);
    EXPECT_FALSE(line.asymptotes);

    // An absent term has zero for both its coefficient and its scale.
    const LevelTarget flat = GenerateTarget(table, 1, 1);  // Y=k: no X term at all
    EXPECT_EQ(flat.terms.coef[2], 0.0f);
    EXPECT_EQ(flat.terms.scale[2], 0.0f);

    // Y=-.1(X-1)^2+2 becomes -.1(X-1)^2 + 2 - Y, so the constant is +2.
    const LevelTarget parabola = GenerateTarget(table, 2, 20);  // Y=-.1(X-1)^2+2
    EXPECT_EQ(parabola.terms.coef[1], -0.1f);
    EXPECT_EQ(parabola.terms.shift[1], -1.0f);
    EXPECT_EQ(parabola.terms.constant, 2.0f);

    const LevelTarget circle = GenerateTarget(table, 3, 7);  // (X+2)^2+(Y+1)^2=2^2
    EXPECT_EQ(circle.terms.coef[1], 1.0f);
    EXPECT_EQ(circle.terms.shift[1], 2.0f);
    EXPECT_EQ(circle.terms.coef[4], 1.0f);
    EXPECT_EQ(circle.terms.shift[4], 1.0f);
    EXPECT_EQ(circle.terms.constant, -4.0f);

    const LevelTarget ellipse = GenerateTarget(table, 4, 1);  // X^2/7^2+Y^2/2^2=1
    // The ellipse stores 1/a^2 and 1/b^2, here 1/7^2 and 1/2^2, with constant -1 from moving the 1
    // left.
    EXPECT_EQ(ellipse.terms.coef[1], 1.0f / 49.0f);
    EXPECT_EQ(ellipse.terms.coef[4], 0.25f);
    EXPECT_EQ(ellipse.terms.constant, -1.0f);

    // Y^2-X^2=1 becomes -X^2 + Y^2 - 1, so the X^2 coefficient is negative.
    const LevelTarget upDown = GenerateTarget(table, 5, 3);  // Y^2-X^2=1
    EXPECT_EQ(upDown.terms.coef[1], -1.0f);
    EXPECT_EQ(upDown.terms.coef[4], 1.0f);
    EXPECT_EQ(upDown.terms.constant, -1.0f);
    // Hyperbolas carry asymptote ends; the product form XY=k below does not.
    ASSERT_TRUE(upDown.asymptotes);

    const LevelTarget product = GenerateTarget(table, 6, 9);  // (X+2)(Y+1)=1
    EXPECT_EQ(product.terms.coef[3], 1.0f);
    EXPECT_EQ(product.terms.shift[3], 2.0f);
    EXPECT_EQ(product.terms.coef[6], 1.0f);
    EXPECT_EQ(product.terms.shift[6], 1.0f);
    EXPECT_EQ(product.terms.constant, -1.0f);
    EXPECT_FALSE(product.asymptotes);
}

// The seed does not matter here; only the type and level bounds are checked.
TEST(TargetGenerator, RefusesTypesAndLevelsItDoesNotHave) {
    SeededTestRandom random(3);
    LevelTable table(random);
    EXPECT_THROW(GenerateTarget(table, 0, 1), std::out_of_range);
    EXPECT_THROW(GenerateTarget(table, 7, 1), std::out_of_range);
    EXPECT_THROW(GenerateTarget(table, 1, 21), std::out_of_range);
    EXPECT_THROW(GenerateTarget(table, 3, 11), std::out_of_range);
    EXPECT_THROW(GenerateTarget(table, 2, 0), std::out_of_range);
    EXPECT_NO_THROW(GenerateTarget(table, 2, 20));
    EXPECT_NO_THROW(GenerateTarget(table, 6, 10));
}

TEST(TargetGenerator, LinesLevelOneIsAWholeNumberFromOneToSixAndLevelThreeIsYEqualsX) {
    // 30 seeds with 12 draws each, so every value in the pool gets dealt.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int i = 0; i < 12; ++i) {
            const LevelTarget flat = GenerateTarget(table, 1, 1);
            EXPECT_TRUE(std::regex_match(flat.answerText, std::regex("Y=[1-6]"))) << flat.answerText;
            // Y=4 stores 0 - Y + 4, so the constant equals the printed digit.
            EXPECT_EQ(flat.terms.constant, static_cast<float>(flat.answerText[2] - '0'));
            // Interleaving level 3 with level 1 draws shows that Y=X does not depend on the
            // table's state.
            EXPECT_EQ(GenerateTarget(table, 1, 3).answerText, "Y=X");
        }
    }
}

TEST(TargetGenerator, SteepLinesWriteTheSlopeFractionAsTwoWholeNumbers) {
    // Optional minus, numerator 1 to 5 over denominator 2 to 4, and an optional intercept from ±1
    // to ±6.
    const std::regex form("Y=-?([1-5])/([2-4])X([+-][1-6])?");
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int level = 15; level <= 20; ++level) {
            const LevelTarget t = GenerateTarget(table, 1, level);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(t.answerText, m, form)) << t.answerText;
            // For example, "4/3" gives a magnitude of 4/3 ≈ 1.333, signed below by the character
            // after "Y=".
            const float magnitude =
                static_cast<float>(std::stoi(m[1]) / static_cast<double>(std::stoi(m[2])));
            EXPECT_EQ(t.terms.coef[2], t.answerText[2] == '-' ? -magnitude : magnitude) << t.answerText;
            // Levels 16, 18 and 20 are the falling ones.
            EXPECT_EQ(t.answerText[2] == '-', level % 2 == 0) << t.answerText;
        }
    }
}

// Four draws on one table give each radius from 2 to 5 once, so the pool deals without repeats and
// refills only once it is empty.
TEST(TargetGenerator, CirclesOfLevelOneDealEachRadiusOnceBeforeRepeating) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int round = 0; round < 5; ++round) {
            std::multiset<float> radii;
            for (int i = 0; i < 4; ++i) {
                const LevelTarget t = GenerateTarget(table, 3, 1);
                // X^2+Y^2=r^2 stores constant -r^2, so a constant of -9 gives a radius of 3.
                radii.insert(std::sqrt(-t.terms.constant));
            }
            EXPECT_EQ(radii, (std::multiset<float>{2.0f, 3.0f, 4.0f, 5.0f})) << "seed " << seed;
        }
    }
}

TEST(TargetGenerator, EllipsesOfLevelEightNeverHaveEqualHalfAxes) {
    // The two captures are the half-axes a (2 or 3) and b (3 or 4); only 3 and 3 could be equal,
    // so that is the pair being excluded.
    const std::regex form("\\(X\\+[2-4]\\)\\^2/([23])\\^2\\+\\(Y\\+[23]\\)\\^2/([34])\\^2=1");
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int i = 0; i < 6; ++i) {
            const LevelTarget t = GenerateTarget(table, 4, 8);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(t.answerText, m, form)) << t.answerText;
            EXPECT_NE(m[1].str(), m[2].str()) << t.answerText;
            // coef[1] is 1/a^2 and coef[4] is 1/b^2, so unequal half-axes also mean unequal
            // coefficients.
            EXPECT_NE(t.terms.coef[1], t.terms.coef[4]) << t.answerText;
        }
    }
}

// The half-axes drawn first (3 and 3) are rejected but stay drawn: pool 22 is dealt again for the
// new a and pool 24 gives its last value for the new b.
TEST(TargetGenerator, EllipseRedrawKeepsTheRejectedValuesDrawn) {
    SequenceRandom random({0.99});
    LevelTable table(random);
    const LevelTarget t = GenerateTarget(table, 4, 8);
    EXPECT_EQ(t.answerText, "(X+2)^2/2^2+(Y+2)^2/4^2=1");
    EXPECT_EQ(table.valuesLeft(22), 1);  // dealt again, one value drawn
    EXPECT_EQ(table.valuesLeft(24), 0);  // both values drawn
    // The redealt pool handed out 2 for the new a, so 3 is the one value it still holds.
    EXPECT_EQ(table.draw(22), 3);
}

TEST(TargetGenerator, ParabolasOfLevelTwentyWriteTenthsWithoutALeadingZero) {
    // Collected across all seeds, so the final check can require every lead to appear.
    std::set<std::string> leads;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int i = 0; i < 6; ++i) {
            const LevelTarget t = GenerateTarget(table, 2, 20);
            // The first five characters, such as "Y=-.1"; the tenth is printed with no 0 before
            // the point.
            const std::string lead = t.answerText.substr(0, 5);
            leads.insert(lead);
            const float expected = lead == "Y=-.1" ? -0.1f : lead == "Y=-.2" ? -0.2f : -0.5f;
            EXPECT_EQ(t.terms.coef[1], expected) << t.answerText;
        }
    }
    // Set equality requires all three leads and rules out any other.
    EXPECT_EQ(leads, (std::set<std::string>{"Y=-.1", "Y=-.2", "Y=-.5"}));
}

TEST(TargetGenerator, HyperbolasOfLevelThreeOpenUpAndDownWithTheYPartFirst) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int i = 0; i < 4; ++i) {
            const LevelTarget t = GenerateTarget(table, 5, 3);
            // rfind with position 0 only matches at the start, so the text must begin with "Y^2".
            EXPECT_EQ(t.answerText.rfind("Y^2", 0), 0u) << t.answerText;
            EXPECT_NE(t.answerText.find("-X^2"), std::string::npos) << t.answerText;
            EXPECT_LT(t.terms.coef[1], 0.0f);
            EXPECT_GT(t.terms.coef[4], 0.0f);
        }
    }
}

// The second asymptote of (X-1)^2/3^2-(Y-3)^2/3^2=1 runs through the corner (-10, -8); in double
// precision it misses the corner on both bounds, and must still be taken exactly once.
TEST(AsymptoteEnds, ACornerIsTakenOnce) {
    // A hand-built (X-1)^2/3^2-(Y-3)^2/3^2=1: centre (1, 3), half-axes equal, so the asymptote
    // slopes are ±1.
    TermSet terms;
    terms.coef[1] = 1.0f / 9.0f;
    terms.scale[1] = 1.0f;
    terms.shift[1] = -1.0f;
    terms.coef[4] = -1.0f / 9.0f;
    terms.scale[4] = 1.0f;
    terms.shift[4] = -3.0f;
    terms.constant = -1.0f;
    // Ends 0 and 1 belong to the falling asymptote, and ends 2 and 3 to the rising one.
    const AsymptoteEnds ends = HyperbolaAsymptoteEnds(terms);
    // y-3 = -(x-1) meets x=10 at y=-6 and y=8 at x=-4.
    EXPECT_EQ(ends.x[0], 10.0f);
    EXPECT_NEAR(ends.y[0], -6.0f, 1e-5f);
    EXPECT_NEAR(ends.x[1], -4.0f, 1e-5f);
    EXPECT_EQ(ends.y[1], 8.0f);
    // y-3 = x-1 passes through the corner (-10, -8), which is taken once; its other end is y=8 at
    // x=6.
    EXPECT_EQ(ends.x[2], -10.0f);
    EXPECT_EQ(ends.y[2], -8.0f);
    EXPECT_NEAR(ends.x[3], 6.0f, 1e-5f);
    EXPECT_EQ(ends.y[3], 8.0f);
}

// Every hyperbola of type 5 gets two segments whose ends lie on the grid's border and on the
// asymptote through its centre.
TEST(AsymptoteEnds, EveryTypeFiveTargetHasTwoSegmentsAcrossTheGrid) {
    // A point is on the border when it is inside the -10..10 by -8..8 grid (with a small margin)
    // and within 1e-4 of one of its edges.
    auto onBorder = [](float x, float y) {
        const bool inside = x >= -10.00001f && x <= 10.00001f && y >= -8.00001f && y <= 8.00001f;
        const bool edge = std::fabs(std::fabs(x) - 10.0f) < 1e-4f || std::fabs(std::fabs(y) - 8.0f) < 1e-4f;
        return inside && edge;
    };
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int level = 1; level <= 10; ++level) {
            const LevelTarget t = GenerateTarget(table, 5, level);
            ASSERT_TRUE(t.asymptotes);
            const AsymptoteEnds& e = *t.asymptotes;
            // Shifts are added to X and Y, so the centre is their negation.
            const float h = -t.terms.shift[1], k = -t.terms.shift[4];
            // For X^2/a^2 - Y^2/b^2 the coefficient ratio is b^2/a^2, so its root is the slope
            // b/a.
            const float slope = std::sqrt(std::fabs(t.terms.coef[1] / t.terms.coef[4]));
            for (int i = 0; i < 4; ++i) {
                const auto at = static_cast<std::size_t>(i);
                EXPECT_TRUE(onBorder(e.x[at], e.y[at])) << t.answerText << " end " << i;
                // Asymptote 1 falls (slope -u/w), asymptote 2 rises.
                const float expectedY = k + (i < 2 ? -slope : slope) * (e.x[at] - h);
                EXPECT_NEAR(e.y[at], expectedY, 1e-4f) << t.answerText << " end " << i;
            }
            // The two ends of a segment must differ, so each segment has length.
            EXPECT_FALSE(e.x[0] == e.x[1] && e.y[0] == e.y[1]) << t.answerText;
            EXPECT_FALSE(e.x[2] == e.x[3] && e.y[2] == e.y[3]) << t.answerText;
        }
    }
}

// The printed answer, checked and graphed by the engine in the practice's mode, is the same graph
// as the target's coefficients: same kind, key points and anchor, to the last bit.
TEST(TargetGenerator, EveryAnswerTextIsTheTargetsGraph) {
    // One practice-mode session with the standard grid is shared by every seed, type and level.
    GraphSession session(GraphMode::Practice);
    session.initialise();
    SetUpStandardGrid(session.request(), static_cast<std::int16_t>(GraphMode::Practice));
    NullPlotSurface grid;
    StoredMessageLine message;
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int type = 1; type <= GraphTypeCount; ++type) {
            for (int level = 1; level <= LevelCountOf(type); ++level) {
                const LevelTarget t = GenerateTarget(table, type, level);
                // Both flags are zeroed before each call, so every target starts from the same
                // request state whatever the previous check left.
                session.request().IsXOfY = session.request().IsYOfX = 0;
                const GraphResult fromTerms = session.graphTerms(t.terms, grid, message);
                // check parses the answer text into the session's request; the text must be
                // accepted.
                ASSERT_TRUE(session.check(t.answerText, message).accepted())
                    << t.answerText << ": " << message.text();
                ASSERT_FALSE(session.request().IsGeneral) << t.answerText;
                // TermSet::of rebuilds terms from the parsed request, and the graph from those
                // must equal the graph from the generator's terms bit for bit.
                const GraphResult fromText =
                    session.graphTerms(TermSet::of(session.request()), grid, message);
                const std::string where = t.answerText + " (type " + std::to_string(type) + " level " +
                                          std::to_string(level) + " seed " + std::to_string(seed) + ")";
                EXPECT_GT(fromTerms.outcome, 0) << where;
                EXPECT_EQ(fromText.outcome, fromTerms.outcome) << where;
                EXPECT_EQ(fromText.graphKind, fromTerms.graphKind) << where;
                // Only key points 1 and 2 are compared.
                for (int i = 1; i <= 2; ++i) {
                    EXPECT_EQ(fromText.keyPointX[i], fromTerms.keyPointX[i]) << where << " key " << i;
                    EXPECT_EQ(fromText.keyPointY[i], fromTerms.keyPointY[i]) << where << " key " << i;
                }
                EXPECT_EQ(fromText.anchorX, fromTerms.anchorX) << where;
                EXPECT_EQ(fromText.anchorY, fromTerms.anchorY) << where;
            }
        }
    }
}

}  // namespace
}  // namespace quorvane
