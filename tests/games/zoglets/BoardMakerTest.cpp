/*
 * Checks the board maker that fills a GlobTable with 13 globs and, on Expert, 5 absorbers, in two
 * ways: thousands of seeded generators checked against the rules every board must keep, and
 * scripted SequenceRandom values chosen so that each refusal and redraw leads to one exact table.
 * globsOf and ExpectSoundGlobs read entries 1..kGlobs and check the shared rules. column() and
 * row() turn a wanted column or row into the value a draw must return. A one-value generator then
 * shows that the maker's fallbacks still end in a sound board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ZogletsTestSupport.h"
#include "games/zoglets/BoardMaker.h"
#include "platform/testing/SequenceRandom.h"

namespace quorvane::testing {
namespace {

// Boards made per level. It is large enough that rare layouts, such as diagonal neighbours or
// absorbers on the 0 edge lines, appear; the tests assert that they do.
constexpr int kSeeds = 2000;

// Entries are 1-based. 1..kGlobs are the globs. The entries after them, up to kEntries, are the
// absorbers on Expert and stay at (0, 0) on Novice.
std::vector<BoardPoint> globsOf(const GlobTable& t) {
    std::vector<BoardPoint> globs;
    for (int k = 1; k <= GlobTable::kGlobs; ++k)
        globs.push_back(t.entry(k));
    return globs;
}

// Distance of exactly 1 means the two points share a side. For example, (5, 5) and (6, 5) give 1
// and are neighbours. A diagonal pair gives 2 and passes, and a point against itself gives 0.
bool orthogonalNeighbours(BoardPoint a, BoardPoint b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1;
}

// What every board holds to: 13 distinct globs at x -9..9, y -7..7, no two orthogonal neighbours.
void ExpectSoundGlobs(const GlobTable& t) {
    // Each pair is compared once (j < i), so a failure names both globs by their 1-based numbers.
    const auto globs = globsOf(t);
    for (std::size_t i = 0; i < globs.size(); ++i) {
        // Column is x + 10 and row is y + 8, as GameHarness::cell maps them. So x -9..9 covers
        // columns 1..19, and y -7..7 covers rows 1..15.
        EXPECT_GE(globs[i].x(), -9);
        EXPECT_LE(globs[i].x(), 9);
        EXPECT_GE(globs[i].y(), -7);
        EXPECT_LE(globs[i].y(), 7);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(globs[i], globs[j]);
            EXPECT_FALSE(orthogonalNeighbours(globs[i], globs[j])) << "globs " << j + 1 << " and " << i + 1;
        }
    }
}

TEST(BoardMaker, NoviceBoardsKeepTwoGlobsALineAtMostAndNoNeighbours) {
    bool diagonalSeen = false;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        TestRandom random(seed);
        BoardMaker maker(random);
        const GlobTable t = maker.make(GameLevel::Novice);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ExpectSoundGlobs(t);
        // The maps count globs per column and per row. The Novice rule allows at most two globs on
        // any line.
        std::map<int, int> perColumn, perRow;
        for (BoardPoint g : globsOf(t)) {
            ++perColumn[g.column];
            ++perRow[g.row];
        }
        for (auto [column, n] : perColumn)
            EXPECT_LE(n, 2) << "column " << column;
        for (auto [row, n] : perRow)
            EXPECT_LE(n, 2) << "row " << row;
        // Novice boards place no absorbers, so every entry after the globs must stay at (0, 0).
        for (int k = GlobTable::kGlobs + 1; k <= GlobTable::kEntries; ++k)
            EXPECT_EQ(t.entry(k), (BoardPoint{0, 0}));
        // Zero means every glob came from the seeded draws, and the maker never had to fall back.
        EXPECT_EQ(maker.fallbacks().globs, 0);
        const auto globs = globsOf(t);
        // Every ordered pair is tried. A point paired with itself differs by 0 and so never counts
        // as diagonal.
        for (BoardPoint a : globs)
            for (BoardPoint b : globs)
                diagonalSeen =
                    diagonalSeen || (std::abs(a.column - b.column) == 1 && std::abs(a.row - b.row) == 1);
    }
    // Diagonal neighbours are allowed, and with this many boards they turn up.
    EXPECT_TRUE(diagonalSeen);
}

TEST(BoardMaker, ExpertBoardsPairGlobsAndPutFiveAbsorbersOnCandidateCrossings) {
    bool leftEdge = false, bottomEdge = false;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        TestRandom random(seed);
        BoardMaker maker(random);
        const GlobTable t = maker.make(GameLevel::Expert);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ExpectSoundGlobs(t);
        // Globs 1..6 come in pairs that share a column, and globs 7..12 in pairs that share a row.
        // Glob 13 stands alone.
        for (int k : {1, 3, 5})
            EXPECT_EQ(t.entry(k).column, t.entry(k + 1).column) << "globs " << k << " and " << k + 1;
        for (int k : {7, 9, 11})
            EXPECT_EQ(t.entry(k).row, t.entry(k + 1).row) << "globs " << k << " and " << k + 1;
        // Among the column draws of globs 1..6 at most two left of the centre are accepted; among the row
        // draws of globs 7..13 at most two below it.
        int left = 0, below = 0;
        // Only the first glob of each pair is counted, because its partner shares the column. Glob
        // 13 is counted among the rows.
        for (int k : {1, 3, 5})
            left += t.entry(k).x() < 0;
        for (int k : {7, 9, 11, 13})
            below += t.entry(k).y() < 0;
        EXPECT_LE(left, 2);
        EXPECT_LE(below, 2);

        // Both sets start with 0, so an absorber on column 0 or row 0 still counts as a candidate
        // crossing.
        std::set<int> globColumns{0}, globRows{0};
        const auto globs = globsOf(t);
        for (BoardPoint g : globs) {
            globColumns.insert(g.column);
            globRows.insert(g.row);
        }
        std::vector<BoardPoint> absorbers;
        for (int k = GlobTable::kGlobs + 1; k <= GlobTable::kEntries; ++k) {
            const BoardPoint a = t.entry(k);
            EXPECT_TRUE(isOnBoard(a));
            EXPECT_EQ(std::count(globs.begin(), globs.end(), a), 0) << "absorber " << k << " on a glob";
            EXPECT_EQ(std::count(absorbers.begin(), absorbers.end(), a), 0) << "absorber " << k << " twice";
            // Where a glob column meets a glob row, or on an edge the lists fill with 0.
            EXPECT_TRUE(globColumns.count(a.column)) << "absorber " << k;
            EXPECT_TRUE(globRows.count(a.row)) << "absorber " << k;
            // These record that at least one seed put an absorber on the 0 line. They are asserted
            // after the loop.
            leftEdge = leftEdge || a.column == 0;
            bottomEdge = bottomEdge || a.row == 0;
            absorbers.push_back(a);
        }
        EXPECT_EQ(maker.fallbacks().globs, 0);
        // Zero means every absorber was placed without the fallback search.
        EXPECT_EQ(maker.fallbacks().absorberSearches, 0);
    }
    EXPECT_TRUE(leftEdge);
    EXPECT_TRUE(bottomEdge);
}

// Draws of a column c and a row r as the generator's values.
double column(int c) {
    return (c - 1 + 0.5) / 19.0;
}
// The same idea with 15 slices. For example, row(2) = 1.5 / 15 = 0.1.
double row(int r) {
    return (r - 1 + 0.5) / 15.0;
}

TEST(BoardMaker, NoviceRuleDrawsAgainWhenAPointDoesNotFit) {
    // (5, 5) is taken; (6, 5) is its neighbour, and a third glob in column 5 is refused.
    const std::vector<std::pair<int, int>> draws = {{5, 5},  {6, 5},  {5, 9},  {5, 12}, {8, 2},
                                                    {10, 2}, {12, 4}, {14, 6}, {16, 8}, {18, 10},
                                                    {2, 12}, {3, 14}, {7, 15}, {9, 13}, {11, 11}};
    // Each glob takes one column value and then one row value. Of the 15 draws, the neighbour (6,
    // 5) and the third point in column 5, (5, 12), are refused, which leaves exactly 13.
    std::vector<double> values;
    for (auto [c, r] : draws) {
        values.push_back(column(c));
        values.push_back(row(r));
    }
    SequenceRandom random(values);
    const GlobTable t = BoardMaker(random).make(GameLevel::Novice);
    const std::vector<BoardPoint> expected = {{5, 5},   {5, 9},  {8, 2},  {10, 2}, {12, 4}, {14, 6}, {16, 8},
                                              {18, 10}, {2, 12}, {3, 14}, {7, 15}, {9, 13}, {11, 11}};
    EXPECT_EQ(globsOf(t), expected);
}

TEST(BoardMaker, ExpertRuleKeepsTheFlaggedColumnOrRowAndFillsTheCandidateLists) {
    // Glob 2's first row is next to glob 1; glob 9's first row already holds two globs (its column is
    // drawn again with the row).
    const std::vector<double> values = {
        column(10), row(2),  row(3),     row(4),  // globs 1, 2 (row 3 refused)
        column(12), row(2),  row(6),              // 3, 4
        column(4),  row(10), row(12),             // 5, 6
        column(7),  row(14), column(15),          // 7, 8
        column(2),  row(14), column(2),  row(9),  // 9 (refused once), 10 below
        column(16),                               // 10
        column(6),  row(7),  column(18),          // 11, 12
        column(14), row(11)};                     // 13
    SequenceRandom random(values);
    BoardMaker maker(random);
    const GlobTable t = maker.make(GameLevel::Expert);
    // The table lists the columns of all 18 entries and then their rows. For example, absorber 14
    // is at column 10, row 7: the column of globs 1 and 2 meets the row of globs 11 and 12.
    const GlobTable expected{{10, 10, 12, 12, 4, 4, 7, 15, 2, 16, 6, 18, 14, 10, 12, 4, 6, 7},
                             {2, 4, 2, 6, 10, 12, 14, 14, 9, 9, 7, 7, 11, 7, 9, 2, 14, 6}};
    EXPECT_EQ(t, expected);
    EXPECT_EQ(maker.fallbacks().globs, 0);
    EXPECT_EQ(maker.fallbacks().absorberSearches, 0);
}

TEST(BoardMaker, AStuckGeneratorStillGivesASoundBoard) {
    // A one-value sequence cannot vary its draws. So the maker must fall back (fallbacks().globs >
    // 0) and still keep every rule, including the Expert pairing.
    for (double stuck : {0.0, 0.5, 0.999999}) {
        SCOPED_TRACE(stuck);
        SequenceRandom noviceRandom({stuck});
        BoardMaker novice(noviceRandom);
        ExpectSoundGlobs(novice.make(GameLevel::Novice));
        EXPECT_GT(novice.fallbacks().globs, 0);

        SequenceRandom expertRandom({stuck});
        BoardMaker expert(expertRandom);
        const GlobTable t = expert.make(GameLevel::Expert);
        ExpectSoundGlobs(t);
        for (int k : {1, 3, 5})
            EXPECT_EQ(t.entry(k).column, t.entry(k + 1).column);
        for (int k : {7, 9, 11})
            EXPECT_EQ(t.entry(k).row, t.entry(k + 1).row);
        std::set<std::pair<int, int>> points;
        for (int k = 1; k <= GlobTable::kEntries; ++k)
            points.insert({t.entry(k).column, t.entry(k).row});
        // Eighteen distinct points means no absorber lands on a glob or on another absorber.
        EXPECT_EQ(points.size(), 18u);
    }
}

}  // namespace
}  // namespace quorvane::testing
