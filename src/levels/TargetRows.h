#pragma once

#include <array>
#include <initializer_list>

#include "levels/LevelTarget.h"

namespace quorvane {

class LevelTable;

namespace target_rows {

// One parameter of a level's row: a fixed value or a draw from one of the type's pools, with its
// sign, or a random sign.
struct Param {
    int sign = 1;
    int pool = 0;  // the type's pool, 1-based; 0 for the fixed value
    int fixed = 0;
    bool randomSign = false;
    bool tenths = false;       // the value is a number of tenths
    bool threeAsFive = false;  // a 3 drawn is used as 5
};

constexpr Param Fixed(int v) {
    return Param{1, 0, v};
}
constexpr Param Pool(int k) {
    return Param{1, k, 0};
}
constexpr Param Minus(int k) {
    return Param{-1, k, 0};
}
constexpr Param PlusMinus(int k) {
    return Param{1, k, 0, true};
}

using Row = std::array<Param, 4>;

// Draws the row's parameters from left to right, then applies the random signs in the same order.
std::array<float, 4> DrawRow(LevelTable& table, int type, const Row& row, int count);

LevelTarget LineTarget(LevelTable& table, int level);
LevelTarget ParabolaTarget(LevelTable& table, int level);
LevelTarget CircleTarget(LevelTable& table, int level);
LevelTarget EllipseTarget(LevelTable& table, int level);
LevelTarget AxisHyperbolaTarget(LevelTable& table, int level);
LevelTarget ProductHyperbolaTarget(LevelTable& table, int level);

}  // namespace target_rows
}  // namespace quorvane
