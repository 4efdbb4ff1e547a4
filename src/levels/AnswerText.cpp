/*
 * Writes a level target's numbers as entry text: LevelNumberText formats each number, and the
 * pieces build coefficients, added constants and shifted squares from it.
 */
#include "levels/AnswerText.h"

#include <cmath>

#include "platform/NumberFormat.h"

namespace quorvane {

std::string LevelNumberText(float v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    return FormatNumber(v, "#.#");
}

std::string CoefficientPiece(float v) {
    if (v == 1.0f) return "";
    if (v == -1.0f) return "-";
    return LevelNumberText(v);
}

std::string ConstantPiece(float v) {
    if (v == 0.0f) return "";
    std::string text = v > 0.0f ? "+" : "";
    text += LevelNumberText(v);
    return text;
}

std::string SquarePiece(float v, char letter) {
    if (v == 0.0f) return std::string(1, letter) + "^2";
    // For v = 3 this gives "(X-3)^2"; for v = -2.5, the "+" is added and gives "(X+2.5)^2".
    return std::string("(") + letter + (v < 0.0f ? "+" : "") + LevelNumberText(-v) + ")^2";
}

}  // namespace quorvane
