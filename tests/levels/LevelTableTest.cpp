/*
 * Tests LevelTable, which parses a comma-separated table (LevelTableText, or text passed to the
 * constructor) of pool counts, pool codes, slope fractions, names and Tracker level fields. It
 * shuffles every pool with the Random it is given and deals values from the pools.
 * SeededTestRandom gives varied orders, and SequenceRandom repeats a fixed list of numbers so each
 * shuffle and sign can be traced. A broken table must throw LevelTableError with a message naming
 * the field's number and meaning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SeededTestRandom.h"
#include "levels/LevelTable.h"
#include "platform/testing/SequenceRandom.h"

namespace quorvane {
namespace {

using testing_support::SeededTestRandom;

TEST(LevelTable, ParsesTheConstantTable) {
    SeededTestRandom random(1);
    const LevelTable table(random);

    EXPECT_EQ(table.levelStart(), (std::array<int, 7>{6, 1, 4, 10, 16, 25, 29}));
    const std::vector<int> starts = {1,   6,   15,  23,  29,  38,  42,  46,  51,  56,  62,
                                     68,  74,  78,  82,  87,  92,  96,  101, 106, 112, 117,
                                     121, 125, 129, 135, 140, 146, 152, 159, 165};
    // poolStart()[0] holds 31, the pool count that the error messages below also give, and entries
    // 1..31 hold each pool's offset into poolData.
    EXPECT_EQ(table.poolStart()[0], 31);
    EXPECT_EQ(std::vector<int>(table.poolStart().begin() + 1, table.poolStart().end()), starts);
    EXPECT_EQ(table.poolData()[0], 170);

    // Each pool: its count, its code, then every value of its range once, in some order.
    for (int k = 1; k <= LevelTable::PoolCount; ++k) {
        const int b = table.poolStart()[k];
        const int code = table.poolData()[b + 1];
        // A code holds two digits, the lowest value and then the highest: code 25 gives 5 - 2 + 1
        // = 4 values, 2..5, as pool 10 has in the shuffle test.
        const int n = code % 10 - code / 10 + 1;
        EXPECT_EQ(table.poolData()[b], n) << "pool " << k;
        // The count sits at b and the code at b+1, so the n values take b+2 through b+1+n.
        std::vector<int> values(table.poolData().begin() + b + 2, table.poolData().begin() + b + 2 + n);
        std::sort(values.begin(), values.end());
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(values[static_cast<std::size_t>(i)], code / 10 + i) << "pool " << k;
    }
    // poolLow and poolHigh read back the code's digits: pool 5 spans 1..7 and pool 13 spans 8..9.
    EXPECT_EQ(table.poolLow(5), 1);
    EXPECT_EQ(table.poolHigh(5), 7);
    EXPECT_EQ(table.poolLow(13), 8);
    EXPECT_EQ(table.poolHigh(13), 9);

    const std::vector<std::pair<int, int>> slopes = {{1, 2}, {1, 3}, {2, 3}, {4, 3}, {1, 4}, {3, 4}, {5, 4}};
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(table.slopeNumerator(p), slopes[static_cast<std::size_t>(p - 1)].first);
        EXPECT_EQ(table.slopeDenominator(p), slopes[static_cast<std::size_t>(p - 1)].second);
    }
    EXPECT_EQ(table.sectionName(1), "Lines");
    EXPECT_EQ(table.sectionName(6), "Mixed Graphs");
    EXPECT_EQ(table.sectionName(7), "X^2/4-Y^2/9=1");
    EXPECT_EQ(table.sectionName(8), "XY=4");
    EXPECT_EQ(table.typeName(2), "Parabola");
    EXPECT_EQ(table.typeName(6), "Hyperbola");
    EXPECT_EQ(table.typePoints(1), 30);
    EXPECT_EQ(table.typeNumber2(2), 6);
    EXPECT_EQ(table.typeNumber3(2), 15);
    EXPECT_EQ(table.typePoints(6), 50);
    EXPECT_EQ(table.typeNumber3(6), 10);
}

// With every random number 0 the shuffle always takes the first of the values left and moves the
// last into its place: 2, 5, 4, 3 for the range 2..5. Draws come from the last place backwards.
TEST(LevelTable, ShufflesAndDealsFromTheLastPlaceBackwards) {
    SequenceRandom zeros({0.0});
    LevelTable table(zeros);
    // Pool 10 spans 2..5, so b+2 through b+5 hold its four values as the shuffle left them.
    const int b = table.poolStart()[10];  // 2..5
    EXPECT_EQ(std::vector<int>(table.poolData().begin() + b + 2, table.poolData().begin() + b + 6),
              (std::vector<int>{2, 5, 4, 3}));
    // Dealing starts at the last place, so 3 comes first and four values drop to three; then 4, 5
    // and 2 empty the pool.
    EXPECT_EQ(table.draw(10), 3);
    EXPECT_EQ(table.valuesLeft(10), 3);
    EXPECT_EQ(table.draw(10), 4);
    EXPECT_EQ(table.draw(10), 5);
    EXPECT_EQ(table.draw(10), 2);
    EXPECT_EQ(table.valuesLeft(10), 0);
    // Empty: dealt again in a fresh order, the same here since the numbers are the same.
    EXPECT_EQ(table.draw(10), 3);
    // The empty pool is shuffled and dealt again; with the same zeros the order repeats, so 3
    // comes first again.
    EXPECT_EQ(table.valuesLeft(10), 3);
}

TEST(LevelTable, EveryPoolHandsOutEachValueOnceBeforeAnyRepeats) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededTestRandom random(seed);
        LevelTable table(random);
        for (int k = 1; k <= LevelTable::PoolCount; ++k) {
            // Each round makes n draws that must all differ and stay in range, so a pool gives out
            // every value once before it is dealt again.
            const int n = table.poolHigh(k) - table.poolLow(k) + 1;
            for (int round = 0; round < 3; ++round) {
                std::set<int> seen;
                for (int i = 0; i < n; ++i) {
                    const int v = table.draw(k);
                    EXPECT_GE(v, table.poolLow(k));
                    EXPECT_LE(v, table.poolHigh(k));
                    seen.insert(v);
                }
                EXPECT_EQ(static_cast<int>(seen.size()), n) << "seed " << seed << " pool " << k;
            }
        }
    }
}

// The parse takes one random number per pool value (108 in all), so with four numbers going round
// the signs start again at the first: minus only above a half.
TEST(LevelTable, RandomSignIsMinusOnlyAboveAHalf) {
    // The parse takes 108 numbers, a multiple of four, so randomSign starts again at 0.5: 0.5
    // gives +1 and 0.51 gives -1, while 0.2 gives +1 and 0.99 gives -1.
    SequenceRandom random({0.5, 0.51, 0.2, 0.99});
    LevelTable table(random);
    EXPECT_EQ(table.randomSign(), 1);
    EXPECT_EQ(table.randomSign(), -1);
    EXPECT_EQ(table.randomSign(), 1);
    EXPECT_EQ(table.randomSign(), -1);
}

struct BrokenCase {
    const char* name;
    std::string text;
    const char* message;
};

// Only the first match is replaced, so each pattern below must first occur at the field meant; if
// from is absent, find gives npos and replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    text.replace(at, from.size(), to);
    return text;
}

class BrokenTable : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTable, StopsWithAMessageNamingTheField) {
    SeededTestRandom random(1);
    const std::string text = GetParam().text;
    try {
        // Parsing this text must throw; reaching FAIL means the broken table was taken.
        LevelTable table(random, text);
        FAIL() << "no error for " << GetParam().name;
    } catch (const LevelTableError& e) {
        // The whole message is compared, so the field's number, its meaning and the reason must
        // all match.
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Each broken case starts from a copy of the full table and cuts or edits a single field.
const std::string Table(LevelTableText);

// Dropping the last character loses field 83's comma. Changing pool code 30 from 25 to 19 grows
// that pool from four values to nine, so pool 31 overruns the pool data. Changing it to 23 shrinks
// it to two values, so the next field is read as a 32nd pool. The last lambda names each case
// after its name field.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenTable,
    ::testing::Values(
        BrokenCase{
            "LastComma", Table.substr(0, Table.size() - 1),
            "The level table is broken: field 83 (number of Tracker levels of type 6) is missing: the text "
            "ends without its comma."},
        BrokenCase{
            "Empty", "",
            "The level table is broken: field 1 (pool count of Lines) is missing: the text ends without its "
            "comma."},
        BrokenCase{
            "CountNotANumber", Replaced(Table, "3,6,6,", "3,six,6,"),
            "The level table is broken: field 2 (pool count of Parabolas) is \"six\", not a whole number."},
        BrokenCase{
            "CountWrong", Replaced(Table, "3,6,6,9,", "3,6,6,8,"),
            "The level table is broken: field 4 (pool count of Ellipses) is 8; the Ellipses levels draw "
            "from 9 pools."},
        BrokenCase{
            "CodeBackwards", Replaced(Table, "3,24,17,16,", "3,42,17,16,"),
            "The level table is broken: field 7 (pool code 1) is 42; a code is two digits, the lowest value "
            "and then the highest."},
        BrokenCase{
            "CodeOneDigit", Replaced(Table, "3,24,17,16,", "3,24,7,16,"),
            "The level table is broken: field 8 (pool code 2) is 7; a code is two digits, the lowest value "
            "and then the highest."},
        BrokenCase{
            "PoolsTooLong", Replaced(Table, ",15,25,14,1,2,", ",15,19,14,1,2,"),
            "The level table is broken: field 37 (pool code 31) is 14; pool 31 would run past the end of "
            "the pool data."},
        BrokenCase{
            "PoolsTooShort", Replaced(Table, ",15,25,14,1,2,", ",15,23,14,1,2,"),
            "The level table is broken: field 38 (pool code 32) is one pool too many; the table has 31 "
            "pools."},
        BrokenCase{"SlopeOverZero", Replaced(Table, ",4,3,1,4,", ",4,0,1,4,"),
                   "The level table is broken: field 45 (denominator of slope fraction 4) is 0."},
        BrokenCase{
            "TriplesCut", Table.substr(0, Table.find("30,4,17")) + "30,4",
            "The level table is broken: field 67 (lowest Tracker level of type 1) is missing: the text "
            "ends without its comma."}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane
