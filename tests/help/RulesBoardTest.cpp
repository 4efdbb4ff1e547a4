// The board on the first page of the Novice rules: thirteen globs at random lattice points, none twice
// and none under the picture's heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "engine/figures/GameFigures.h"
#include "help/RulesBoard.h"
#include "platform/testing/RecordingSurface.h"
#include "platform/testing/SequenceRandom.h"

namespace quorvane {
namespace {

class TwisterRandom : public Random {
public:
    explicit TwisterRandom(unsigned seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

// The generator's value that picks `index` out of `count` (the middle of its interval).
double Pick(int index, int count) {
    return (index + 0.5) / count;
}

TEST(RulesBoard, ThirteenDifferentGlobsOnTheInnerLatticeAwayFromTheHeading) {
    for (const bool largeFonts : {false, true}) {
        for (unsigned seed = 1; seed <= 200; ++seed) {
            TwisterRandom random(seed);
            const std::vector<BoardPoint> globs = RandomRulesGlobs(random, largeFonts);
            ASSERT_EQ(globs.size(), 13u);
            std::set<std::pair<int, int>> seen;
            for (const BoardPoint& p : globs) {
                EXPECT_GE(p.x, -9);
                EXPECT_LE(p.x, 9);
                EXPECT_GE(p.y, -7);
                EXPECT_LE(p.y, 7);
                EXPECT_FALSE(p.x < 0 && p.y > (largeFonts ? 1 : 4)) << p.x << "," << p.y;
                EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "twice: " << p.x << "," << p.y;
            }
        }
    }
}

TEST(RulesBoard, PointsUnderTheHeadingAndRepeatsAreDrawnAgain) {
    // (-9, 7) lies under the heading, (0, 0) comes twice, (-1, 2) lies under the taller heading only.
    std::vector<double> values = {Pick(0, 19), Pick(14, 15), Pick(9, 19), Pick(7, 15),
                                  Pick(9, 19), Pick(7, 15),  Pick(8, 19), Pick(9, 15)};
    for (int k = 0; k < 13; ++k) {
        values.push_back(Pick(10 + k % 9, 19));
        values.push_back(Pick(k / 9, 15));
    }
    SequenceRandom small(values);
    const std::vector<BoardPoint> globs = RandomRulesGlobs(small, false);
    ASSERT_EQ(globs.size(), 13u);
    EXPECT_EQ(globs[0], (BoardPoint{0, 0}));
    EXPECT_EQ(globs[1], (BoardPoint{-1, 2}));
    EXPECT_EQ(globs[2], (BoardPoint{1, -7}));

    SequenceRandom large(values);
    const std::vector<BoardPoint> taller = RandomRulesGlobs(large, true);
    EXPECT_EQ(taller[0], (BoardPoint{0, 0}));
    EXPECT_EQ(taller[1], (BoardPoint{1, -7})) << "(-1, 2) is under the large-font heading";

    EXPECT_TRUE(UnderRulesHeading({-1, 5}, false));
    EXPECT_FALSE(UnderRulesHeading({-1, 4}, false));
    EXPECT_FALSE(UnderRulesHeading({0, 7}, false));
    EXPECT_TRUE(UnderRulesHeading({-1, 2}, true));
    EXPECT_FALSE(UnderRulesHeading({-1, 1}, true));
}

TEST(RulesBoard, TheBoardIsTheGameGridWithAGlobAtEachPoint) {
    const std::vector<BoardPoint> globs = {{0, 0}, {-9, -7}, {9, 7}, {-1, 4}};
    RecordingSurface board(RulesBoardWidth, RulesBoardHeight);
    DrawRulesBoard(board, globs, false);

    // The grid first, as the games draw it.
    RecordingSurface grid(RulesBoardWidth, RulesBoardHeight);
    grid.setPenColour(colours::Black);
    DrawGameGrid(grid, 0);
    ASSERT_GE(board.calls().size(), grid.calls().size());
    EXPECT_TRUE(std::equal(grid.calls().begin(), grid.calls().end(), board.calls().begin()));

    // Each glob ends with its centre pixel in the glob's green.
    std::vector<std::pair<int, int>> centres;
    for (const RecordingSurface::Call& c : board.callsOf(RecordingSurface::Kind::Point))
        if (c.colour == colours::GlobGreen) centres.push_back({c.x1, c.y1});
    const std::vector<std::pair<int, int>> expected = {{300, 240}, {30, 450}, {570, 30}, {270, 120}};
    EXPECT_EQ(centres, expected);

    // The heading is printed in the upper left, above the highest glob allowed there.
    const std::vector<RecordingSurface::Call> texts = board.callsOf(RecordingSurface::Kind::Text);
    ASSERT_FALSE(texts.empty());
    for (const RecordingSurface::Call& t : texts) {
        EXPECT_LT(t.x2, LatticePixelX(0));
        EXPECT_LT(t.y2, LatticePixelY(4) - 10);
    }
}

}  // namespace
}  // namespace quorvane
