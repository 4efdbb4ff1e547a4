#pragma once

#include <string>
#include <vector>

#include "platform/PlotSurface.h"

namespace quorvane {

// One piece of the shown answer: its text and the top-left corner it is printed at.
struct AnswerPiece {
    std::string text;
    int x = 0;
    int y = 0;
    bool operator==(const AnswerPiece&) const = default;
};

// The answer box's font (Arial 12).
FontSpec AnswerFont();

// Where " &See Answer" prints "An answer is " and the target's equation on the answer box, measured
// in the box's font: the equation character by character with one extra pixel after each, "=" as
// " = ", an exponent 4 pixels higher and its "^" not printed, ending 2 pixels before the box's
// right edge.
// The small-display layout puts "An answer is" on a first line and the equation on a second, both
// from the same x, at most 48.
std::vector<AnswerPiece> LayoutAnswer(PlotSurface& box, const std::string& answerText, bool twin);

// Clears the box and prints the answer there.
void DrawAnswer(PlotSurface& box, const std::string& answerText, bool twin);

}  // namespace quorvane
