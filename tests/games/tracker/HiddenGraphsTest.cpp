#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "TrackerTestSupport.h"
#include "games/tracker/HiddenGraphs.h"
#include "games/tracker/TrackerChoice.h"
#include "levels/LevelTable.h"
#include "levels/TargetGenerator.h"
#include "platform/testing/SequenceRandom.h"

namespace quorvane {
namespace {

using tracker_testing::TestRandom;

GraphSession TrackerSession() {
    GraphSession session(GraphMode::Tracker);
    session.initialise();
    SetUpStandardGrid(session.request(), static_cast<std::int16_t>(GraphMode::Tracker));
    return session;
}

TEST(TrackerChoice, ExpertTypesAlwaysDifferAndFurtherGraphsTakeTheirMarksType) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        TestRandom random(seed);
        const TrackerChoice choice = ExpertChoice(3 + static_cast<int>(seed % 4), random);
        ASSERT_NE(choice.types[0], choice.types[1]) << "seed " << seed;
        EXPECT_FALSE(ChoiceProblem(choice).has_value()) << *ChoiceProblem(choice);
        EXPECT_EQ(choice.markOf(1), 1);
        EXPECT_EQ(choice.markOf(2), 2);
        for (int i = 3; i <= choice.graphs; ++i)
            EXPECT_EQ(choice.typeOf(i), choice.typeOfMark(choice.markOf(i)));
    }
}

// The marks of graphs 3..6 are drawn when the chooser opens, then the two types until they differ: with
// a generator that first gives both types as Circles, they are drawn again.
TEST(TrackerChoice, ExpertDrawsTheTypesAgainWhileTheyAreEqual) {
    // Four marks (O, X, O, X), then Circle and Circle, then Line and Ellipse.
    SequenceRandom random({0.7, 0.2, 0.7, 0.2, 0.5, 0.5, 0.1, 0.7});
    const TrackerChoice choice = ExpertChoice(6, random);
    EXPECT_EQ(choice.types[0], 1);
    EXPECT_EQ(choice.types[1], 4);
    EXPECT_EQ(choice.marks, (std::array<int, 6>{1, 2, 2, 1, 2, 1}));
    EXPECT_EQ(choice.types, (std::array<int, 6>{1, 4, 4, 1, 4, 1}));
}

TEST(TrackerChoice, NoviceHasThreeGraphsOfTheTwoTypesTheThirdOfEitherWithEvenChance) {
    std::map<int, int> third;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        TestRandom random(seed);
        const TrackerChoice choice = NoviceChoice(2, 5, random);
        ASSERT_EQ(choice.graphs, 3);
        EXPECT_EQ(choice.typeOf(1), 2);
        EXPECT_EQ(choice.typeOf(2), 5);
        ++third[choice.typeOf(3)];
        EXPECT_FALSE(ChoiceProblem(choice).has_value());
    }
    EXPECT_EQ(third.size(), 2u);
    EXPECT_NEAR(third[2], 1000, 120);
}

TEST(TrackerChoice, ProblemsOfHandOversTheChoosersCannotMake) {
    TestRandom random(3);
    EXPECT_TRUE(ChoiceProblem(PracticeChoice(2, 2)).has_value());
    EXPECT_TRUE(ChoiceProblem(PracticeChoice(6, std::nullopt)).has_value());
    EXPECT_FALSE(ChoiceProblem(PracticeChoice(5, std::nullopt)).has_value());
    EXPECT_FALSE(ChoiceProblem(PracticeChoice(5, 1)).has_value());
    TrackerChoice expert = ExpertChoice(7, random);
    EXPECT_TRUE(ChoiceProblem(expert).has_value());
    EXPECT_EQ(ChooserForNewGame(TrackerMode::Practice), TrackerChooser::Practice);
    EXPECT_EQ(ChooserForNewGame(TrackerMode::Novice), TrackerChooser::NoviceTypes);
    EXPECT_EQ(ChooserForNewGame(TrackerMode::Expert), TrackerChooser::Expert);
}

// Lines 4..20, Parabolas 6..20, Circles 1..9, Ellipses 1..7 and 9, Hyperbolas 2..10 and 1..10: never a
// horizontal line, an Ellipse of level 8 or 10, a Circle of level 10.
TEST(HiddenGraphs, LevelsDrawnForEachType) {
    const std::map<int, std::set<int>> expected = {
        {1, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {2, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {4, {1, 2, 3, 4, 5, 6, 7, 9}},
        {5, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    TestRandom random(5);
    LevelTable table(random);
    for (const auto& [type, levels] : expected) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(DrawHiddenLevel(table, type));
        EXPECT_EQ(seen, levels) << "type " << type;
        for (int level = 0; level <= 21; ++level)
            EXPECT_EQ(IsHiddenLevel(table, type, level), levels.count(level) == 1) << type << " " << level;
    }
}

// Over many games of six graphs: no (type, level) twice, types as handed over (hyperbolas of either
// kind), and never a horizontal or vertical line.
TEST(HiddenGraphs, NoRepeatedTypeAndLevelInAGame) {
    GraphSession session = TrackerSession();
    std::set<int> hyperbolaKinds;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        TestRandom random(seed);
        LevelTable table(random);
        TrackerChoice choice = ExpertChoice(6, random);
        const std::vector<HiddenGraph> graphs = MakeHiddenGraphs(table, session, choice);
        ASSERT_EQ(graphs.size(), 6u);
        std::set<std::pair<int, int>> made;
        for (int i = 1; i <= 6; ++i) {
            const HiddenGraph& g = graphs[static_cast<std::size_t>(i - 1)];
            EXPECT_TRUE(made.insert({g.type, g.level}).second) << "seed " << seed << " graph " << i;
            const int chosen = choice.typeOf(i);
            if (chosen == 5) {
                EXPECT_TRUE(g.type == 5 || g.type == 6);
                hyperbolaKinds.insert(g.type);
            } else {
                EXPECT_EQ(g.type, chosen);
            }
            EXPECT_EQ(g.mark, choice.markOf(i));
            EXPECT_GE(g.reference.graphKind, 3) << g.equation;
            EXPECT_TRUE(IsHiddenLevel(table, g.type, g.level));
        }
    }
    EXPECT_EQ(hyperbolaKinds, (std::set<int>{5, 6}));
}

// A generator that always gives the same number would draw the same level for ever: after a thousand
// draws the lowest level not yet used is taken, so the game still has no repeats.
TEST(HiddenGraphs, ARepeatingGeneratorStillGivesDistinctLevels) {
    GraphSession session = TrackerSession();
    SequenceRandom random({0.3});
    LevelTable table(random);
    TrackerChoice choice;
    choice.mode = TrackerMode::Expert;
    choice.graphs = 6;
    choice.types = {3, 1, 3, 3, 3, 3};
    choice.marks = {1, 2, 1, 1, 1, 1};
    const std::vector<HiddenGraph> graphs = MakeHiddenGraphs(table, session, choice);
    std::vector<int> circleLevels;
    for (const HiddenGraph& g : graphs) {
        if (g.type == 3) circleLevels.push_back(g.level);
    }
    EXPECT_EQ(circleLevels, (std::vector<int>{3, 1, 2, 4, 5}));
}

// The replay rebuilds the hidden graphs from their equations: for every level of every type it draws,
// the reference values and the crossings of Probes are those of the graph made from the generator's
// coefficients.
TEST(HiddenGraphs, RebuiltFromItsEquationAGraphIsTheGraphMade) {
    GraphSession session = TrackerSession();
    int compared = 0;
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        TestRandom random(seed);
        LevelTable table(random);
        for (int type = 1; type <= GraphTypeCount; ++type) {
            for (int level = 1; level <= LevelCountOf(type); ++level) {
                if (!IsHiddenLevel(table, type, level)) continue;
                HiddenGraph made;
                made.type = type;
                const LevelTarget target = GenerateTarget(table, type, level);
                made.terms = target.terms;
                made.equation = target.answerText;
                ClassifyHiddenGraph(session, made);
                const auto rebuilt = RebuildHiddenGraph(session, target.answerText, type, 1);
                ++compared;
                ASSERT_TRUE(rebuilt.has_value()) << target.answerText;
                EXPECT_EQ(rebuilt->reference.graphKind, made.reference.graphKind) << target.answerText;
                const SixDifferences d = DifferencesBetween(rebuilt->reference, made.reference);
                EXPECT_TRUE(AllDifferencesBelow(d, 0.0001f)) << target.answerText;
                for (float c : {-7.5f, -2.0f, 0.0f, 1.0f, 3.0f, 6.25f}) {
                    for (bool vertical : {true, false}) {
                        const auto a = ProbeCrossings(made, {vertical, c});
                        const auto b = ProbeCrossings(*rebuilt, {vertical, c});
                        ASSERT_EQ(a.size(), b.size()) << target.answerText << " at " << c;
                        for (std::size_t k = 0; k < a.size(); ++k) {
                            EXPECT_NEAR(a[k].first, b[k].first, 0.0001f) << target.answerText;
                            EXPECT_NEAR(a[k].second, b[k].second, 0.0001f) << target.answerText;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 25 * 68);  // every level drawn: 17 + 15 + 9 + 8 + 9 + 10 a deal
}

// The equations of a game, each with its comma, must fit the 155 characters of hiddenGraphs. The
// longest text of each (type, level) over many deals, and the longest game that the rules allow (six
// graphs of two types, no (type, level) twice), fit.
TEST(HiddenGraphs, TheLongestGameFitsTheRecord) {
    std::map<std::pair<int, int>, std::size_t> longest;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        TestRandom random(seed);
        LevelTable table(random);
        for (int type = 1; type <= GraphTypeCount; ++type) {
            for (int level = 1; level <= LevelCountOf(type); ++level) {
                if (!IsHiddenLevel(table, type, level)) continue;
                auto& most = longest[{type, level}];
                most = std::max(most, GenerateTarget(table, type, level).answerText.size() + 1);
            }
        }
    }
    auto familyOf = [](int type) { return type == 6 ? 5 : type; };
    std::size_t worst = 0;
    for (int first = 1; first <= 5; ++first) {
        for (int second = 1; second <= 5; ++second) {
            if (first == second) continue;
            // Graph 1 is of the first type, graph 2 of the second, the other four of either.
            std::vector<std::size_t> firsts, seconds, all;
            for (const auto& [key, length] : longest) {
                if (familyOf(key.first) == first) firsts.push_back(length);
                if (familyOf(key.first) == second) seconds.push_back(length);
            }
            std::sort(firsts.rbegin(), firsts.rend());
            std::sort(seconds.rbegin(), seconds.rend());
            all = firsts;
            all.insert(all.end(), seconds.begin(), seconds.end());
            std::sort(all.rbegin(), all.rend());
            std::size_t sum = 0;
            for (std::size_t k = 0; k < 6 && k < all.size(); ++k)
                sum += all[k];
            worst = std::max(worst, sum);
        }
    }
    EXPECT_LE(worst, 155u);
    EXPECT_GE(worst, 140u);  // the ellipses and hyperbolas with both shifts are long
}

}  // namespace
}  // namespace quorvane
