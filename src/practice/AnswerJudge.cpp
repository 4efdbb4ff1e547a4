/*
 * Judges a typed practice answer in three steps. The session first checks the entry. The answer is
 * then drawn twice: once with drawing off, to learn its kind and key points and pick the pen
 * colour, and once for real with that pen. The verdict comes from the drawn pass. An answer of the
 * target's kind is graded by the six differences; otherwise the outcome code chooses among try
 * again, allowed only in the grapher, no graph and off screen. VerdictText maps each verdict to
 * its screen word.
 */
#include "practice/AnswerJudge.h"

#include "levels/GraphComparison.h"
#include "platform/MessageLine.h"
#include "practice/PracticeTexts.h"

namespace quorvane {

namespace {

// Builds a reference from the target's points: x[0],y[0] as the anchor and x[1..2],y[1..2] as key
// points 1 and 2, with slot 0 of each key-point array left at zero, then compares the answer's
// features against it.
SixDifferences Differences(const PracticeGraph& graph, const TargetReference& target) {
    const GraphFeatures& answer = graph.compared;
    GraphFeatures reference;
    reference.keyPointX = {0.0f, target.x[1], target.x[2]};
    reference.keyPointY = {0.0f, target.y[1], target.y[2]};
    reference.anchorX = target.x[0];
    reference.anchorY = target.y[0];
    return DifferencesBetween(answer, reference);
}

// A positive outcome means a graph was produced; only then is the kind compared, so a failed draw
// never counts as the target's kind.
bool SameKindDrawn(const PracticeGraph& graph, const TargetReference& target) {
    return graph.result.outcome > 0 && graph.result.graphKind == target.graphKind();
}

}  // namespace

std::string VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Right:
            return practice_text::Right;
        case Verdict::CloseEnough:
            return practice_text::CloseEnough;
        case Verdict::TryAgain:
            return practice_text::TryAgain;
        case Verdict::NotUnderstood:
            return practice_text::NotUnderstood;
        case Verdict::AllowedOnlyInGrapher:
            return practice_text::AllowedOnlyInGrapher;
        case Verdict::NoGraph:
            return practice_text::NoGraph;
        case Verdict::OffScreen:
            return practice_text::OffScreen;
        // Refused gets an empty word, because its judgement carries the check's own message
        // instead.
        case Verdict::Refused:
            break;
    }
    return "";
}

Judgement JudgeAnswer(GraphSession& session, const TargetReference& target, const std::string& entryText,
                      PlotSurface& grid, MessageLine& message) {
    Judgement judgement;
    // Cleared first, so a refusal's message read back below holds only what this check wrote.
    message.setText("");
    const CheckResult checked = session.check(entryText, message);
    if (!checked.accepted()) {
        judgement.verdict = Verdict::Refused;
        judgement.message = message.text();
        return judgement;
    }
    // An accepted equation flagged general is never drawn, so graphed stays false and no attempt
    // is counted.
    if (checked.general) {
        judgement.verdict = Verdict::NotUnderstood;
        judgement.message = VerdictText(judgement.verdict);
        return judgement;
    }

    GraphRequest& r = session.request();
    // The computing pass works out the answer's graph without drawing it, to choose the pen.
    r.DrawEnabled = 0;
    // Drawing is off (0) for this pass and back on (-1) for the next, so the pen colour can depend
    // on the answer's own shape without anything being drawn twice.
    const PracticeGraph computed = DrawFromCoefficients(session, grid);
    r.DrawEnabled = -1;
    r.PenStyle = 0;
    r.PenColour = practice_colours::Answer;
    // The near-answer colour needs both the same kind and every difference below CloseLimit;
    // otherwise the answer colour set above stays.
    if (SameKindDrawn(computed, target) && AllDifferencesBelow(Differences(computed, target), CloseLimit))
        r.PenColour = practice_colours::NearAnswer;

    const PracticeGraph drawn = DrawFromCoefficients(session, grid);
    // PenStyle is reset after drawing as well, so later draws through the request start from style
    // 0.
    r.PenStyle = 0;
    judgement.graphed = true;

    if (SameKindDrawn(drawn, target)) {
        judgement.diff = Differences(drawn, target);
        judgement.differencesComputed = true;
        switch (NearnessOf(judgement.diff)) {
            case Nearness::Exact:
                judgement.verdict = Verdict::Right;
                break;
            case Nearness::CloseEnough:
                judgement.verdict = Verdict::CloseEnough;
                break;
            case Nearness::TooFar:
                judgement.verdict = Verdict::TryAgain;
                break;
        }
    } else if (drawn.result.outcome > 0) {
        judgement.verdict = Verdict::TryAgain;
    } else if (drawn.result.outcome == -2) {
        judgement.verdict = Verdict::AllowedOnlyInGrapher;
    } else if (drawn.result.outcome == -1) {
        judgement.verdict = Verdict::NoGraph;
    } else {
        judgement.verdict = Verdict::OffScreen;
    }
    judgement.message = VerdictText(judgement.verdict);
    return judgement;
}

}  // namespace quorvane
