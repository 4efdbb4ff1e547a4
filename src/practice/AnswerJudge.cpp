#include "practice/AnswerJudge.h"

#include <algorithm>
#include <cmath>

#include "platform/MessageLine.h"
#include "practice/PracticeTexts.h"

namespace quorvane {

namespace {

constexpr float RightLimit = 0.01f;
constexpr float CloseLimit = 0.21f;

std::array<float, 7> Differences(const PracticeGraph& graph, const TargetReference& target) {
    const GraphResult& r = graph.result;
    std::array<float, 7> d{};
    d[1] = std::fabs(r.keyPointX[1] - target.x[1]);
    d[2] = std::fabs(r.keyPointY[1] - target.y[1]);
    d[3] = std::fabs(r.keyPointX[2] - target.x[2]);
    d[4] = std::fabs(r.keyPointY[2] - target.y[2]);
    d[5] = std::fabs(graph.anchorX - target.x[0]);
    d[6] = std::fabs(graph.anchorY - target.y[0]);
    return d;
}

bool AllBelow(const std::array<float, 7>& d, float limit) {
    return std::all_of(d.begin() + 1, d.end(), [limit](float v) { return v < limit; });
}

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
        case Verdict::Refused:
            break;
    }
    return "";
}

Judgement JudgeAnswer(GraphSession& session, const TargetReference& target, const std::string& entryText,
                      PlotSurface& grid, MessageLine& message) {
    Judgement judgement;
    message.setText("");
    const CheckResult checked = session.check(entryText, message);
    if (!checked.accepted()) {
        judgement.verdict = Verdict::Refused;
        judgement.message = message.text();
        return judgement;
    }
    if (checked.general) {
        judgement.verdict = Verdict::NotUnderstood;
        judgement.message = VerdictText(judgement.verdict);
        return judgement;
    }

    GraphRequest& r = session.request();
    // The computing pass works out the answer's graph without drawing it, to choose the pen.
    r.DrawEnabled = 0;
    const PracticeGraph computed = DrawFromCoefficients(session, grid);
    r.DrawEnabled = -1;
    r.PenStyle = 0;
    r.PenColour = practice_colours::Answer;
    if (SameKindDrawn(computed, target) && AllBelow(Differences(computed, target), CloseLimit))
        r.PenColour = practice_colours::NearAnswer;

    const PracticeGraph drawn = DrawFromCoefficients(session, grid);
    r.PenStyle = 0;
    judgement.graphed = true;

    if (SameKindDrawn(drawn, target)) {
        judgement.diff = Differences(drawn, target);
        judgement.differencesComputed = true;
        if (AllBelow(judgement.diff, RightLimit))
            judgement.verdict = Verdict::Right;
        else if (AllBelow(judgement.diff, CloseLimit))
            judgement.verdict = Verdict::CloseEnough;
        else
            judgement.verdict = Verdict::TryAgain;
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
