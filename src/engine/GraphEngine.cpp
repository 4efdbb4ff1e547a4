/*
 * Runs a screen's request through check and graph: the check normalises and compiles the typed
 * equation and asks whether term coefficients describe it, and the graph then plots it point by
 * point or classifies it by those coefficients. The check leaves the normal form and the compiled
 * expression in the engine, so a graph depends on an accepted check before it.
 */
#include "engine/GraphEngine.h"

#include "engine/EngineContext.h"
#include "engine/EquationNormaliser.h"
#include "engine/Messages.h"
#include "engine/TermAnalysis.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"

namespace quorvane {

void GraphEngine::RunGraphRequest(GraphRequest& request, PlotSurface& surface, MessageLine& messageLabel,
                                  MessageLine& scoreLabel) {
    // Unknown operation numbers are ignored and leave the request unchanged.
    switch (request.Operation) {
        case 0:
            request.DrawEnabled = -1;
            request.StopFlag = 0;
            break;
        case 10:
            check(request, messageLabel);
            break;
        case 6:
            graph(request, surface, scoreLabel);
            break;
        default:
            break;
    }
}

void GraphEngine::check(GraphRequest& r, MessageLine& messageLabel) {
    r.ErrorCode = 0;
    auto reject = [&](int code) {
        r.ErrorCode = static_cast<std::int16_t>(code);
        messageLabel.setText(MessageForCode(code));
    };

    const NormalisedEquation n = NormaliseEquation(r.EquationText, r.Mode);
    if (n.errorCode != 0) {
        reject(n.errorCode);
        return;
    }
    const std::string& text = n.text;
    // rfind at position 0 is a prefix test, so the text must start with Y= and yCount must be 1 to
    // count as Y as a function of X.
    r.IsYOfX = (text.rfind("Y=", 0) == 0 && n.yCount == 1) ? -1 : 0;
    r.IsXOfY = (text.rfind("X=", 0) == 0 && n.xCount == 1) ? -1 : 0;
    r.PlotText = text;
    if (!expression_.compile(text)) {
        r.EvalFailed = -1;
        reject(1);
        return;
    }
    r.EvalFailed = 0;
    // graph relies on these two blanks when it cuts two characters off each end: Y=X*2 plus blanks
    // has size 7, and substr(2, 3) gives X*2.
    normalised_ = text + "  ";

    TermFields fields;
    const TermAnalysisResult result = AnalyseTerms(normalised_, expression_, r.PlotText, fields);
    r.PlotText = text;
    // Only a fitting analysis publishes its fields; otherwise the request's term arrays and
    // constant term become zero.
    if (result != TermAnalysisResult::Fits) fields = TermFields{};
    r.TermCoef = fields.coef;
    r.TermScale = fields.scale;
    r.TermShift = fields.shift;
    r.ConstantTerm = fields.constant;
    switch (result) {
        case TermAnalysisResult::Fits:
            r.HasCoefficients = 1;
            r.IsGeneral = 0;
            break;
        case TermAnalysisResult::CannotEvaluate:
            r.EvalFailed = -1;
            r.HasCoefficients = 0;
            r.IsGeneral = 0;
            reject(1);
            break;
        case TermAnalysisResult::DoesNotFit:
            r.HasCoefficients = 0;
            // Text that does not fit is still accepted for point-by-point plotting in practice
            // mode or in either explicit form; anything else is rejected with code 8.
            if (r.Mode == 3 || r.IsXOfY != 0 || r.IsYOfX != 0) {
                r.IsGeneral = 1;
            } else {
                r.IsGeneral = 0;
                reject(8);
            }
            break;
    }
}

void GraphEngine::graph(GraphRequest& r, PlotSurface& surface, MessageLine& scoreLabel) {
    const bool grapher = r.Mode == 2;
    const Colour savedColour = surface.penColour();
    if (grapher && r.DrawEnabled != 0) {
        surface.setPenColour(r.PenColour);
        if (r.PenStyle == 0) surface.setRasterMode(PlotSurface::RasterMode::CopyPen);
    }
    r.Outcome = 0;
    r.StopFlag = 0;

    Context context{r, surface, scoreLabel, true, false, 0, {}, {}, false, 0, 0, 0, 0};
    if (r.IsGeneral != 0) {
        // The right-hand side of Y = f(X) is drawn along x, of X = f(Y) along y.
        const bool alongX = r.IsYOfX != 0;
        const bool alongY = !alongX && r.IsXOfY != 0;
        // A size over 4 keeps the cut length at least one. A general equation in neither explicit
        // form draws nothing and leaves Outcome at 0.
        if ((alongX || alongY) && normalised_.size() > 4) {
            r.PlotText = normalised_.substr(2, normalised_.size() - 4);
            // The check compiled with zero registers; this compile uses the engine's template
            // registers, which are constant slots 1..8.
            if (expression_.compile(r.PlotText, registers_)) {
                r.EvalFailed = 0;
                PlotGeneral(context, PlotFrame::of(r, alongY));
            } else {
                r.EvalFailed = -1;
            }
        }
    } else if (r.HasCoefficients != 0) {
        r.GraphKind = 0;
        classify(context);
    }

    if (grapher && r.DrawEnabled != 0) surface.setPenColour(savedColour);
}

}  // namespace quorvane
