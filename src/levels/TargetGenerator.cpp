/*
 * Builds target graphs from a table of parameter rows per level. GenerateTarget checks the type
 * and level, then dispatches to that type's target function. LineTarget and ParabolaTarget pick
 * the level's row, let DrawRow draw its values from the LevelTable, and turn them into engine
 * terms and the answer text. Draws advance the table's pools, so the order in which values are
 * drawn decides what later targets receive.
 */
#include "levels/TargetGenerator.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "levels/AnswerText.h"
#include "levels/LevelTable.h"
#include "levels/TargetRows.h"

namespace quorvane {

namespace target_rows {

std::array<float, 4> DrawRow(LevelTable& table, int type, const Row& row, int count) {
    std::array<float, 4> values{};
    for (int i = 0; i < count; ++i) {
        const Param& p = row[static_cast<std::size_t>(i)];
        // The sign is applied before the scaling to tenths; for example, LessTenthsOf9 turns a
        // drawn 3 into 5, then into -5, and finally -0.5.
        int v = p.pool == 0 ? p.fixed : table.drawOfType(type, p.pool);
        if (p.threeAsFive && v == 3) v = 5;
        values[static_cast<std::size_t>(i)] =
            p.tenths ? static_cast<float>(p.sign * v) / 10.0f : static_cast<float>(p.sign * v);
    }
    // Signs are taken only after every draw, because a draw can deal a pool and use the same
    // random generator.
    for (int i = 0; i < count; ++i)
        if (row[static_cast<std::size_t>(i)].randomSign)
            values[static_cast<std::size_t>(i)] *= static_cast<float>(table.randomSign());
    return values;
}

// Lines: Y = slope * X + k; m is the slope, or at levels 15..20 the number of a slope fraction
// with its sign.
LevelTarget LineTarget(LevelTable& table, int level) {
    // Row level-1 gives the slope parameter m, then the constant k; no parameter here uses tenths,
    // so m is whole.
    static constexpr std::array<Row, 20> Rows = {{
        {Fixed(0), Pool(3)}, {Fixed(0), Minus(3)}, {Fixed(1), Fixed(0)}, {Fixed(-1), Fixed(0)},
        {Fixed(1), Pool(3)}, {Fixed(1), Minus(3)}, {Fixed(-1), Pool(3)}, {Fixed(-1), Minus(3)},
        {Pool(1), Fixed(0)}, {Minus(1), Fixed(0)}, {Pool(1), Pool(3)},   {Pool(1), Minus(3)},
        {Minus(1), Pool(3)}, {Minus(1), Minus(3)}, {Pool(2), Fixed(0)},  {Minus(2), Fixed(0)},
        {Pool(2), Pool(3)},  {Minus(2), Pool(3)},  {Pool(2), Minus(3)},  {Minus(2), Minus(3)},
    }};
    const auto v = DrawRow(table, 1, Rows[static_cast<std::size_t>(level - 1)], 2);
    const int m = static_cast<int>(v[0]);
    const float k = v[1];

    LevelTarget target;
    float slope = static_cast<float>(m);
    // From level 15 on, |m| numbers a slope fraction; m = -3 takes fraction 3 with a minus sign.
    // The quotient is computed in double, then narrowed to float.
    if (level >= 15) {
        const int p = std::abs(m);
        const int sign = m < 0 ? -1 : 1;
        slope = static_cast<float>(sign) *
                static_cast<float>(static_cast<double>(table.slopeNumerator(p)) / table.slopeDenominator(p));
        target.answerText = "Y=" + std::string(m < 0 ? "-" : "") + std::to_string(table.slopeNumerator(p)) +
                            "/" + std::to_string(table.slopeDenominator(p)) + "X" + ConstantPiece(k);
    } else if (m == 0) {
        target.answerText = "Y=" + LevelNumberText(k);
    } else {
        target.answerText = "Y=" + CoefficientPiece(slope) + "X" + ConstantPiece(k);
    }
    TermSet& t = target.terms;
    t.coef[2] = slope;
    // A zero slope also zeroes the scale, which switches off the X term.
    t.scale[2] = slope != 0.0f ? 1.0f : 0.0f;
    t.coef[5] = -1.0f;
    t.scale[5] = 1.0f;
    t.constant = k;
    return target;
}

// Parabolas: Y = a * (X - h)^2 + k.
LevelTarget ParabolaTarget(LevelTable& table, int level) {
    // Half is a fixed 5 counted in tenths, which is 0.5.
    static constexpr Param Half{1, 0, 5, false, true};
    // TenthsOf7 draws from the type's fourth pool and counts the value in tenths.
    static constexpr Param TenthsOf7{1, 7 - 3, 0, false, true};
    static constexpr Param LessTenthsOf9{-1, 9 - 3, 0, false, true, true};
    // The type's pools are 4..9; Pool(k) names the k-th of them.
    static constexpr Param P4 = Pool(1), P5 = Pool(2), P6 = Pool(3), P8 = Pool(5);
    static constexpr Param M4 = Minus(1), M5 = Minus(2);
    static constexpr std::array<Row, 20> Rows = {{
        {Fixed(1), Fixed(0), Fixed(0)},
        {Fixed(-1), Fixed(0), Fixed(0)},
        {Fixed(1), Fixed(0), M4},
        {Fixed(-1), Fixed(0), P5},
        {Fixed(1), P5, Fixed(0)},
        {Fixed(-1), P5, Fixed(0)},
        {Fixed(1), M5, Fixed(0)},
        {Fixed(-1), M5, Fixed(0)},
        {Fixed(1), P5, P4},
        {Fixed(1), P5, M5},
        {Fixed(1), M5, M5},
        {Fixed(1), M5, P4},
        {Fixed(-1), P5, P5},
        {Fixed(-1), P5, M4},
        {Fixed(2), Fixed(0), M5},
        {P6, Fixed(0), M5},
        {Half, Fixed(0), M5},
        {TenthsOf7, Fixed(0), M5},
        {P8, P5, M5},
        {LessTenthsOf9, P5, P5},
    }};
    const auto v = DrawRow(table, 2, Rows[static_cast<std::size_t>(level - 1)], 3);
    const float a = v[0], h = v[1], k = v[2];

    LevelTarget target;
    TermSet& t = target.terms;
    t.coef[1] = a;
    t.scale[1] = 1.0f;
    // The shift is -h, so the term reads (X - h); for example, h = 2 gives a shift of -2.
    t.shift[1] = -h;
    t.coef[5] = -1.0f;
    t.scale[5] = 1.0f;
    t.constant = k;
    target.answerText = "Y=" + CoefficientPiece(a) + SquarePiece(h, 'X') + ConstantPiece(k);
    return target;
}

}  // namespace target_rows

LevelTarget GenerateTarget(LevelTable& table, int type, int level) {
    // The range checks run before dispatch, so Rows[level - 1] is always in range.
    if (type < 1 || type > GraphTypeCount)
        throw std::out_of_range("There is no graph type " + std::to_string(type) + ".");
    if (level < 1 || level > LevelCountOf(type))
        throw std::out_of_range("Graph type " + std::to_string(type) + " has no level " +
                                std::to_string(level) + ".");
    using namespace target_rows;
    LevelTarget target;
    switch (type) {
        case 1:
            target = LineTarget(table, level);
            break;
        case 2:
            target = ParabolaTarget(table, level);
            break;
        case 3:
            target = CircleTarget(table, level);
            break;
        case 4:
            target = EllipseTarget(table, level);
            break;
        case 5:
            target = AxisHyperbolaTarget(table, level);
            break;
        default:
            // Only type 6 reaches the default branch.
            target = ProductHyperbolaTarget(table, level);
            break;
    }
    // Type and level are set after the target function returns, so the returned target always
    // carries the values that were asked for.
    target.type = type;
    target.level = level;
    return target;
}

}  // namespace quorvane
