#include <string>

#include "levels/AnswerText.h"
#include "levels/LevelTable.h"
#include "levels/TargetGenerator.h"
#include "levels/TargetRows.h"

namespace quorvane::target_rows {

namespace {

// The square piece without its "^2": "X", "(X-3)".
std::string FactorPiece(float v, char letter) {
    const std::string square = SquarePiece(v, letter);
    return square.substr(0, square.size() - 2);
}

// "/v^2", the divisor of a squared term.
std::string OverSquare(float v) {
    std::string text = "/";
    text += LevelNumberText(v);
    text += "^2";
    return text;
}

// 1 / v^2 in single precision, as the check reads "/v^2".
float InverseSquare(float v) {
    return 1.0f / (v * v);
}

}  // namespace

// Circles: (X - h)^2 + (Y - k)^2 = r^2. The type's pools are 10..15.
LevelTarget CircleTarget(LevelTable& table, int level) {
    static constexpr Param P10 = Pool(1), P11 = Pool(2), P12 = Pool(3), P15 = Pool(6);
    static constexpr std::array<Row, 10> Rows = {{
        {Fixed(0), Fixed(0), P12},
        {P10, Fixed(0), P12},
        {Minus(1), Fixed(0), P12},
        {Fixed(0), P11, P12},
        {P10, P11, P12},
        {P10, Minus(2), P12},
        {Minus(1), Minus(2), P12},
        {PlusMinus(4), PlusMinus(2), P15},
        {PlusMinus(1), PlusMinus(5), P15},
        {PlusMinus(4), PlusMinus(5), P15},
    }};
    const auto v = DrawRow(table, 3, Rows[static_cast<std::size_t>(level - 1)], 3);
    const float h = v[0], k = v[1], r = v[2];

    LevelTarget target;
    TermSet& t = target.terms;
    t.coef[1] = t.scale[1] = 1.0f;
    t.shift[1] = -h;
    t.coef[4] = t.scale[4] = 1.0f;
    t.shift[4] = -k;
    t.constant = -(r * r);
    target.answerText = SquarePiece(h, 'X') + "+" + SquarePiece(k, 'Y') + "=" + LevelNumberText(r) + "^2";
    return target;
}

// Ellipses: (X - h)^2 / a^2 + (Y - k)^2 / b^2 = 1. The type's pools are 16..24.
LevelTarget EllipseTarget(LevelTable& table, int level) {
    static constexpr Param P16 = Pool(1), P17 = Pool(2), P18 = Pool(3), P19 = Pool(4), P20 = Pool(5),
                           P21 = Pool(6), P22 = Pool(7), P23 = Pool(8), P24 = Pool(9);
    static constexpr std::array<Row, 10> Rows = {{
        {Fixed(0), Fixed(0), P16, P21},
        {Fixed(0), Fixed(0), P21, P17},
        {Fixed(0), P21, P16, P21},
        {P20, Fixed(0), P21, P17},
        {Minus(5), Fixed(0), P21, P17},
        {P21, P21, P23, P21},
        {P21, Minus(6), P23, P21},
        {Minus(6), Minus(7), P22, P24},
        {PlusMinus(8), PlusMinus(7), P19, P18},
        {PlusMinus(6), PlusMinus(9), P18, P17},
    }};
    auto v = DrawRow(table, 4, Rows[static_cast<std::size_t>(level - 1)], 4);
    // Level 8 is the one row whose half-axes can agree: both are drawn again until they differ, so
    // the ellipse is never a circle.
    while (level == 8 && v[2] == v[3]) {
        v[2] = static_cast<float>(table.drawOfType(4, 7));
        v[3] = static_cast<float>(table.drawOfType(4, 9));
    }
    const float h = v[0], k = v[1], a = v[2], b = v[3];

    LevelTarget target;
    TermSet& t = target.terms;
    t.coef[1] = InverseSquare(a);
    t.scale[1] = 1.0f;
    t.shift[1] = -h;
    t.coef[4] = InverseSquare(b);
    t.scale[4] = 1.0f;
    t.shift[4] = -k;
    t.constant = -1.0f;
    target.answerText =
        SquarePiece(h, 'X') + OverSquare(a) + "+" + SquarePiece(k, 'Y') + OverSquare(b) + "=1";
    return target;
}

// Hyperbolas like X^2/4-Y^2/9=1, centre (h, k) and half-axes a and b, opening left and right or up
// and down. The type's pools are 25..28.
LevelTarget AxisHyperbolaTarget(LevelTable& table, int level) {
    static constexpr Param P25 = Pool(1), P26 = Pool(2), P27 = Pool(3), P28 = Pool(4);
    static constexpr std::array<Row, 10> Rows = {{
        {Fixed(0), Fixed(0), Fixed(1), Fixed(1)},
        {Fixed(0), Fixed(0), P27, P28},
        {Fixed(0), Fixed(0), P27, P28},
        {P25, Fixed(0), P27, P28},
        {Minus(1), Fixed(0), P27, P28},
        {Fixed(0), P26, P27, P28},
        {P25, Fixed(0), P27, P28},
        {Fixed(0), P26, P27, P28},
        {PlusMinus(1), PlusMinus(2), P27, P28},
        {PlusMinus(1), PlusMinus(2), P27, P28},
    }};
    static constexpr std::array<bool, 10> OpensUpAndDown = {false, false, true,  false, false,
                                                            true,  true,  false, false, true};
    const auto v = DrawRow(table, 5, Rows[static_cast<std::size_t>(level - 1)], 4);
    const float h = v[0], k = v[1], a = v[2], b = v[3];
    const bool upAndDown = OpensUpAndDown[static_cast<std::size_t>(level - 1)];

    LevelTarget target;
    TermSet& t = target.terms;
    t.scale[1] = t.scale[4] = 1.0f;
    t.shift[1] = -h;
    t.shift[4] = -k;
    t.constant = -1.0f;
    t.coef[1] = upAndDown ? -InverseSquare(a) : InverseSquare(a);
    t.coef[4] = upAndDown ? InverseSquare(b) : -InverseSquare(b);

    const std::string xPart = SquarePiece(h, 'X') + (a != 1.0f ? OverSquare(a) : "");
    const std::string yPart = SquarePiece(k, 'Y') + (b != 1.0f ? OverSquare(b) : "");
    target.answerText = upAndDown ? yPart + "-" + xPart + "=1" : xPart + "-" + yPart + "=1";
    target.asymptotes = HyperbolaAsymptoteEnds(t);
    return target;
}

// Hyperbolas like XY=4: (X - h)(Y - k) = p. The type's pools are 29..31. The caller takes their
// asymptotes from the engine.
LevelTarget ProductHyperbolaTarget(LevelTable& table, int level) {
    static constexpr Param P29 = Pool(1), P30 = Pool(2), P31 = Pool(3);
    static constexpr std::array<Row, 10> Rows = {{
        {Fixed(0), Fixed(0), P29},
        {Fixed(0), Fixed(0), Minus(1)},
        {P30, Fixed(0), P29},
        {Minus(2), Fixed(0), P29},
        {Minus(2), Fixed(0), Minus(1)},
        {Fixed(0), P31, P29},
        {Fixed(0), P31, Minus(1)},
        {Fixed(0), Minus(3), P29},
        {PlusMinus(2), PlusMinus(3), P29},
        {PlusMinus(2), PlusMinus(3), Minus(1)},
    }};
    const auto v = DrawRow(table, 6, Rows[static_cast<std::size_t>(level - 1)], 3);
    const float h = v[0], k = v[1], p = v[2];

    LevelTarget target;
    TermSet& t = target.terms;
    t.coef[3] = t.scale[3] = 1.0f;
    t.shift[3] = -h;
    t.coef[6] = t.scale[6] = 1.0f;
    t.shift[6] = -k;
    t.constant = -p;
    target.answerText = FactorPiece(h, 'X') + FactorPiece(k, 'Y') + "=" + LevelNumberText(p);
    return target;
}

}  // namespace quorvane::target_rows
