#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "levels/LevelTableText.h"

namespace quorvane {

class Random;

// The level table is the program's own constant data; a broken one is a fault of the program. The
// message names the field that is wrong.
class LevelTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Graph types: 1 Lines, 2 Parabolas, 3 Circles, 4 Ellipses, 5 Hyperbolas like X^2/4-Y^2/9=1,
// 6 Hyperbolas like XY=4.
inline constexpr int GraphTypeCount = 6;

// The levels of a graph type: 20 for lines and parabolas, 10 for the others.
inline constexpr int LevelCountOf(int type) {
    return type > 2 ? 10 : 20;
}

// One screen's parsed copy of the level table. Parsing shuffles every value pool; from then on a
// pool changes only by being drawn from, and it is dealt again in a fresh order once its last value
// has been drawn. The copy keeps the screen's random generator for those deals and for the
// generator's random signs.
class LevelTable {
public:
    static constexpr int PoolCount = 31;
    static constexpr int PoolDataLast = 170;

    // Parses the table text. A broken text throws LevelTableError naming the field.
    explicit LevelTable(Random& random, std::string_view text = LevelTableText);

    // Deals the next value of pool 1..31: every value of the pool's range once, in a random order,
    // before any value repeats.
    int draw(int pool);
    // The same for the k-th pool (1-based) of a graph type.
    int drawOfType(int type, int k) { return draw(levelStart_[type] + k - 1); }
    // -1 when a fresh random number is above 0.5, else +1.
    int randomSign();

    int valuesLeft(int pool) const { return poolData_[poolStart_[pool]]; }
    int poolLow(int pool) const { return poolData_[poolStart_[pool] + 1] / 10; }
    int poolHigh(int pool) const { return poolData_[poolStart_[pool] + 1] % 10; }

    // The slope fractions 1..7 of the steeper lines (1/2, 1/3, 2/3, 4/3, 1/4, 3/4, 5/4).
    int slopeNumerator(int p) const { return slopeNumerator_[p]; }
    int slopeDenominator(int p) const { return slopeDenominator_[p]; }
    // Section names 1..8 ("Lines" .. "XY=4") and type names 1..6 ("Line" .. "Hyperbola").
    const std::string& sectionName(int i) const { return sectionNames_[i]; }
    const std::string& typeName(int type) const { return typeNames_[type]; }
    // Tracker's points for finding a graph of the type, its lowest level and its number of levels.
    int typePoints(int type) const { return typePoints_[type]; }
    int typeNumber2(int type) const { return typeNumber2_[type]; }
    int typeNumber3(int type) const { return typeNumber3_[type]; }

    // The parsed arrays: [0] of levelStart is the number of types, of poolStart the number of pools,
    // of poolData the last index used.
    const std::array<int, 7>& levelStart() const { return levelStart_; }
    const std::array<int, PoolCount + 1>& poolStart() const { return poolStart_; }
    const std::array<int, PoolDataLast + 1>& poolData() const { return poolData_; }

    Random& random() { return random_; }

private:
    void parse(std::string_view text);
    // Writes the pool's whole range, in a fresh random order, after its count and code.
    void deal(int b);

    Random& random_;
    std::array<int, 7> levelStart_{};
    std::array<int, PoolCount + 1> poolStart_{};
    std::array<int, PoolDataLast + 1> poolData_{};
    std::array<int, 8> slopeNumerator_{};
    std::array<int, 8> slopeDenominator_{};
    std::array<std::string, 9> sectionNames_{};
    std::array<std::string, 7> typeNames_{};
    std::array<int, 7> typePoints_{};
    std::array<int, 7> typeNumber2_{};
    std::array<int, 7> typeNumber3_{};
};

}  // namespace quorvane
