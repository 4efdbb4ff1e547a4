#pragma once

#include <array>
#include <string>

#include "practice/PracticeTarget.h"

namespace quorvane {

class MessageLine;
class PlotSurface;

enum class Verdict {
    Right,                 // every difference below 0.01
    CloseEnough,           // every difference below 0.21
    TryAgain,              // drawn, but another kind of graph or too far from the target
    Refused,               // the check refused the equation (its message is on the line)
    NotUnderstood,         // not a line or conic
    AllowedOnlyInGrapher,  // true for every point
    NoGraph,               // true for no point
    OffScreen,             // nothing of it on the grid
};

struct Judgement {
    Verdict verdict = Verdict::TryAgain;
    // The screen's word for the verdict ("Right!", ...), or the check's message when it refused.
    std::string message;
    // The answer was drawn on the grid (it counts as an attempt).
    bool graphed = false;
    // The six absolute differences [1..6] from the target: key point 1 x and y, key point 2 x and
    // y, anchor x and y. Worked out only when the answer is drawn and of the target's kind.
    bool differencesComputed = false;
    std::array<float, 7> diff{};

    bool solved() const { return verdict == Verdict::Right || verdict == Verdict::CloseEnough; }
};

// Judges a typed answer against the target as the practice screen does: the check (a refusal
// writes its message on the line and ends the judgement), a computing pass that chooses the pen
// (blue when every difference is below 0.21, else red), the drawing pass, and the verdict from the
// kind and the six differences (single-precision thresholds 0.01 and 0.21).
Judgement JudgeAnswer(GraphSession& session, const TargetReference& target, const std::string& entryText,
                      PlotSurface& grid, MessageLine& message);

// The screen's word for a verdict (empty for Refused, whose message is the check's).
std::string VerdictText(Verdict verdict);

}  // namespace quorvane
