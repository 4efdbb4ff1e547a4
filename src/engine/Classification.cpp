// Recognising lines and conics from the term coefficients, and their key points.
#include <algorithm>
#include <cmath>

#include "engine/EngineContext.h"

namespace quorvane {

namespace {

// Indices into registers_, named by the letters the template texts use; for example, QG is
// registers_[6] and QH is registers_[7].
enum Register { QA = 0, QB, QC, QD, QE, QF, QG, QH };

// Stable, so key points with equal t keep the order they were found in, and processArcSet pairs
// them in that order.
void sortByT(std::vector<PlotPoint>& points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const PlotPoint& a, const PlotPoint& b) { return a.t < b.t; });
}

// The bounds are inclusive, so a point exactly on an edge counts as on the grid.
bool onGrid(const GraphRequest& r, float x, float y) {
    return x >= r.XMin && x <= r.XMax && y >= r.YMin && y <= r.YMax;
}

float signOf(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

}  // namespace

// Puts the anchor one unit beyond the larger of XMax and YMax, where no grid point lies; with XMax
// 10 and YMax 8 it becomes (11,11).
void GraphEngine::resetAnchor(GraphRequest& r) {
    const float none = std::max(r.XMax, r.YMax) + 1.0f;
    r.AnchorX = none;
    r.AnchorY = none;
}

// Later calls replace both copies, so the last template set before drawing is the one in force.
void GraphEngine::setTemplate(Context& cx, const std::string& templateText) {
    cx.templateText = templateText;
    cx.request.PlotText = templateText;
}

// With A1, A3 and A4 all zero only linear terms remain, and they reduce to p*x + q*y + rr = 0;
// otherwise classifySquares handles the square or product terms. Sets GraphKind, and sets Outcome
// when the equation holds everywhere or nowhere.
void GraphEngine::classify(Context& cx) {
    GraphRequest& r = cx.request;
    const auto& a = r.TermCoef;
    const auto& g = r.TermScale;
    const auto& h = r.TermShift;
    const float c = r.ConstantTerm;
    const bool tracker = r.Mode == 4;
    // A tracker probe is mode 4 with TrackerShot 0 and drawing on; drawing is suppressed on
    // tracker shot 1 when TrackerFlag is set.
    const bool probe = tracker && r.TrackerShot == 0 && r.DrawEnabled != 0;
    cx.drawSuppressed = tracker && r.TrackerShot == 1 && r.TrackerFlag != 0;
    templateKind_ = 0;

    // For example, 2x + 3 = 0 with G2 1, H2 0 and A5 0 gives p 2, q 0 and rr 3, which is the
    // vertical line x = -1.5.
    if (a[1] == 0 && a[3] == 0 && a[4] == 0) {
        const float p = a[2] * g[2];
        const float q = a[5] * g[5];
        const float rr = a[2] * h[2] + a[5] * h[5] + c;
        resetAnchor(r);
        if (p == 0 && q == 0) {
            // 0 = 0 holds at every point (kind 4, outcome -2); a nonzero constant holds at none
            // (kind 5, outcome -1).
            r.GraphKind = rr == 0 ? 4 : 5;
            r.Outcome = rr == 0 ? -2 : -1;
            return;
        }
        // Tracker draws its Probes itself; a slanted Probe is refused.
        if (probe && p != 0 && q != 0) return;
        classifyLine(cx, p, q, rr, tracker);
        return;
    }
    // A probe with a square or product term returns here before any GraphKind is set.
    if (probe) return;
    resetAnchor(r);
    classifySquares(cx);
}

// Handles p*x + q*y + rr = 0. A line parallel to an axis is drawn across the frame's independent
// span at a fixed level. A slanted line becomes y = QG*x + QH and is cut to the grid where it
// crosses the bounds. trackerKindOnly stops only the axis-parallel case after its kind is set.
void GraphEngine::classifyLine(Context& cx, float p, float q, float rr, bool trackerKindOnly) {
    GraphRequest& r = cx.request;
    if (q == 0 || p == 0) {
        const bool vertical = q == 0;
        r.GraphKind = vertical ? 1 : 2;
        if (trackerKindOnly) return;
        resetAnchor(r);
        // For example, p = 2, q = 0 and rr = -6 give the vertical level x = 3.
        const float level = vertical ? -rr / p : -rr / q;
        registers_[QG] = level;
        setTemplate(cx, "QG");
        if (vertical) r.IsXOfY = -1;
        const PlotFrame frame = PlotFrame::of(r, vertical);
        // Off the grid (beyond a bound by more than its tolerance) nothing is drawn.
        if (level > frame.depMax + frame.depTolerance || level < frame.depMin - frame.depTolerance) return;
        processArcSet(cx, frame, {{frame.indMin, level}, {frame.indMax, level}}, nullptr, "QG");
        return;
    }

    resetAnchor(r);
    r.GraphKind = 3;
    // Negating all three terms leaves the line, and QG and QH, unchanged; what changes is that
    // IsXOfY is cleared and IsYOfX is set.
    if (r.IsXOfY != 0) {
        // Written as X = ...: drawn along x like any other slanted line.
        p = -p;
        q = -q;
        rr = -rr;
        r.IsXOfY = 0;
        r.IsYOfX = -1;
    }
    // For example, 2x + 4y - 8 = 0 gives QG = -0.5 and QH = 2, that is y = -0.5x + 2.
    registers_[QG] = -p / q;
    registers_[QH] = -rr / q;
    setTemplate(cx, "QG*X+QH");
    const PlotFrame frame = PlotFrame::of(r, false);
    std::vector<PlotPoint> points;
    for (float x : {r.XMin, r.XMax}) {
        const float y = (-p * x - rr) / q;
        if (frame.depWithinTolerance(y)) frame.addKeyPoint(points, {x, y});
    }
    // The top and bottom bounds are tried only while fewer than two points are known. They need x
    // strictly inside, so a corner already found from the sides is not added twice.
    for (float y : {r.YMin, r.YMax}) {
        if (points.size() >= 2) break;
        const float x = (-q * y - rr) / p;
        if (x > r.XMin && x < r.XMax) frame.addKeyPoint(points, {x, y});
    }
    sortByT(points);
    processArcSet(cx, frame, points, nullptr, "QG*X+QH");
}

// Checks run in this order: a parabola (one square and the other letter's linear term); same-sign
// squares (a point, an ellipse or nothing); opposite-sign squares (crossing lines or a hyperbola);
// a single square; then the product term (two lines or a reciprocal curve).
void GraphEngine::classifySquares(Context& cx) {
    GraphRequest& r = cx.request;
    const auto& a = r.TermCoef;
    const auto& g = r.TermScale;
    const auto& h = r.TermShift;
    const float c = r.ConstantTerm;

    if ((a[1] != 0 && a[5] != 0) || (a[4] != 0 && a[2] != 0)) {
        // Parabola: A1(G1x+H1)^2 + A5(G5y+H5) + C = 0, or the same with the letters exchanged.
        const bool alongY = !(a[1] != 0 && a[5] != 0);
        const int sq = alongY ? 4 : 1;
        const int lin = alongY ? 2 : 5;
        r.GraphKind = alongY ? 7 : 6;
        if (alongY) r.IsXOfY = -1;
        // Solving for the linear letter gives v = QA(G1x+H1)^2 + QC. For example, x^2 - y = 0 with
        // unit scales gives QA = 1 and QC = 0.
        registers_[QA] = -a[sq] / (a[lin] * g[lin]);
        registers_[QC] = -c / (a[lin] * g[lin]) - h[lin] / g[lin];
        registers_[QG] = g[sq];
        registers_[QH] = h[sq];
        templateKind_ = 6;
        const std::string text = "QA*(QG*X+QH)^2+QC";
        setTemplate(cx, text);
        const float qa = registers_[QA], qc = registers_[QC], qg = registers_[QG], qh = registers_[QH];
        // The vertex is where the squared bracket is zero, at t = -QH/QG.
        const PlotPoint vertex{-qh / qg, qc};
        const PlotFrame frame = PlotFrame::of(r, alongY);
        std::vector<PlotPoint> points;
        for (float t : {frame.indMin, frame.indMax}) {
            const float u = qg * t + qh;
            const float v = qa * (u * u) + qc;
            if (frame.depWithinTolerance(v)) frame.addKeyPoint(points, {t, v});
        }
        bool tangent = false;
        PlotPoint tangentPoint;
        // For each dependent bound, solves QA*u^2 + QC = y: d > 0 gives two crossings, d = 0 means
        // the vertex touches the bound, and d < 0 gives none. For example, QA 1, QC 0 and the
        // bound 4 give t = 2 and t = -2.
        for (float y : {frame.depMax, frame.depMin}) {
            const float d = (y - qc) / qa;
            if (d > 0) {
                const float s = std::sqrt(d);
                for (float root : {s, -s}) {
                    const float t = (root - qh) / qg;
                    if (frame.indWithinTolerance(t)) frame.addKeyPoint(points, {t, y});
                }
            } else if (d == 0) {
                const float t = -qh / qg;
                if (frame.indWithinTolerance(t) && !tangent) {
                    tangent = true;
                    tangentPoint = {t, y};
                }
            }
        }
        // A vertex touching a bound is a key point only when nothing else of the curve is on the grid.
        if (points.empty() && tangent) points.push_back(tangentPoint);
        sortByT(points);
        processArcSet(cx, frame, points, &vertex, text);
        return;
    }

    if (a[1] * a[4] > 0) {
        if (c == 0) {
            // A single point.
            r.GraphKind = 12;
            const float x = -h[1] / g[1];
            const float y = -h[4] / g[4];
            // Index 0 is left unused; the point is stored twice, as a pair of key points at
            // indices 1 and 2.
            r.KeyPointX = {0, x, x, 0, 0};
            r.KeyPointY = {0, y, y, 0, 0};
            cx.keyPointCount = 2;
            if (!onGrid(r, x, y)) return;
            const PlotFrame frame = PlotFrame::of(r, false);
            // With drawing off, the point still counts as found (Outcome 1) unless drawing was
            // suppressed, in which case Outcome keeps its earlier value.
            if (r.DrawEnabled == 0 || cx.drawSuppressed) {
                if (!cx.drawSuppressed) r.Outcome = 1;
                return;
            }
            cx.previous = {x, y};
            DrawSegment(cx, frame, {x, y}, {x, y});
            return;
        }
        if (a[1] * c < 0) {
            classifyEllipse(cx, a[1], a[4], c);
            return;
        }
        r.GraphKind = 13;
        r.Outcome = -1;
        return;
    }

    if (a[1] * a[4] < 0) {
        if (c == 0) {
            // Two crossing lines (G1x+H1) = +-s(G4y+H4).
            const float s = std::sqrt(std::fabs(a[4] / a[1]));
            for (float sign : {1.0f, -1.0f}) {
                classifyLine(cx, g[1], -sign * s * g[4], h[1] - sign * s * h[4], false);
                // A nonzero StopFlag after the first line keeps the second from being drawn.
                if (r.StopFlag != 0) break;
            }
            // Set after both lines, replacing the kind that classifyLine wrote.
            r.GraphKind = 16;
            return;
        }
        // For example, x^2 - y^2 - 1 = 0 has A1*C < 0, so x is written in terms of y and the
        // branches open left and right.
        classifyHyperbola(cx, a[1], a[4], c, a[1] * c < 0);
        return;
    }

    if (a[3] == 0) {
        // One square alone: one or two lines parallel to an axis.
        const bool isX = a[1] != 0;
        const int v = isX ? 1 : 4;
        // For example, (x-1)^2 - 4 = 0 with G1 1 and H1 -1 gives w = 4 and s = 2, so rr is 1 and
        // then -3, giving the lines x = -1 and x = 3.
        const float w = -c / a[v];
        if (w < 0) {
            r.GraphKind = 8;
            r.Outcome = -1;
            return;
        }
        const float s = std::sqrt(w);
        const bool tracker = r.Mode == 4;
        for (float sign : {1.0f, -1.0f}) {
            const float rr = h[v] + sign * s;
            if (isX)
                classifyLine(cx, g[v], 0, rr, tracker);
            else
                classifyLine(cx, 0, g[v], rr, tracker);
            // w = 0 gives a single line, so the second pass is skipped.
            if (w == 0 || r.StopFlag != 0) break;
        }
        r.GraphKind = isX ? 9 : 10;
        return;
    }

    if (c == 0) {
        // A product equal to zero: a horizontal and a vertical line.
        const bool tracker = r.Mode == 4;
        // The levels are y = -H6/G6 and then x = -H3/G3.
        classifyLine(cx, 0, g[6], h[6], tracker);
        if (r.StopFlag == 0) classifyLine(cx, g[3], 0, h[3], tracker);
        r.GraphKind = 18;
        return;
    }
    classifyReciprocal(cx, c);
}

// The semi-axes QA and QB and the centre (QC, QD) come from A1(G1x+H1)^2 + A4(G4y+H4)^2 + C = 0,
// and each half is drawn as its own arc set. For example, x^2 + 4y^2 - 4 = 0 gives QA 2, QB 1 and
// centre (0,0).
void GraphEngine::classifyEllipse(Context& cx, float a1, float a4, float c) {
    GraphRequest& r = cx.request;
    const auto& g = r.TermScale;
    const auto& h = r.TermShift;
    r.GraphKind = 11;
    const float qa = std::sqrt(std::fabs(c / (a1 * (g[1] * g[1]))));
    const float qb = std::sqrt(std::fabs(c / (a4 * (g[4] * g[4]))));
    const float qc = -h[1] / g[1];
    const float qd = -h[4] / g[4];
    registers_[QA] = qa;
    registers_[QB] = qb;
    registers_[QC] = qc;
    registers_[QD] = qd;
    templateKind_ = 11;
    const PlotFrame frame = PlotFrame::of(r, false);

    for (float half : {1.0f, -1.0f}) {
        // A half that lies wholly beyond a bound is skipped: the upper half when the centre is at
        // or above YMax, the lower half when it is at or below YMin.
        if (half == 1.0f && qd >= r.YMax) continue;
        if (half == -1.0f && qd <= r.YMin) continue;
        templateLowerHalf_ = half == -1.0f;
        const std::string text = half == 1.0f ? "QD+QB*SQR(1-((X-QC)/QA)^2)" : "QD-QB*SQR(1-((X-QC)/QA)^2)";
        setTemplate(cx, text);
        const PlotPoint extreme{qc, qd + half * qb};
        std::vector<PlotPoint> points;
        for (float x : {qc - qa, qc + qa})
            if (onGrid(r, x, qd)) frame.addKeyPoint(points, {x, qd});
        // When both ends of the horizontal diameter and this half's top or bottom are all on the
        // grid, the two ends are enough; otherwise crossings with the bounds are added.
        if (points.size() < 2 || !onGrid(r, extreme.t, extreme.v)) {
            for (float x : {r.XMin, r.XMax}) {
                const float u = (x - qc) / qa;
                const float arg = 1 - u * u;
                if (arg < 0) continue;
                const float y = qd + half * qb * std::sqrt(arg);
                if (frame.depWithinTolerance(y)) frame.addKeyPoint(points, {x, y});
            }
            const float spanLow = half == 1.0f ? qd : qd - qb;
            const float spanHigh = half == 1.0f ? qd + qb : qd;
            for (float y : {r.YMax, r.YMin}) {
                // Only a bound within this half's y span can be crossed by it.
                if (y < spanLow || y > spanHigh) continue;
                const float w = (y - qd) / qb;
                const float arg = 1 - w * w;
                if (arg < 0) continue;
                const float d = qa * std::sqrt(arg);
                for (float x : {qc - d, qc + d})
                    if (frame.indWithinTolerance(x)) frame.addKeyPoint(points, {x, y});
            }
        }
        sortByT(points);
        processArcSet(cx, frame, points, &extreme, text);
        if (r.StopFlag != 0) return;
    }
}

// Writes the curve as v = QA*sqrt(QC + QD*(QG*t + QH)^2) + QE and draws two branches with QA =
// +1/G and -1/G, where G is the dependent letter's scale. For example, y^2 - x^2 - 1 = 0 along x
// gives QC 1, QD 1 and QE 0, so y = +sqrt(1 + x^2) and y = -sqrt(1 + x^2).
void GraphEngine::classifyHyperbola(Context& cx, float a1, float a4, float c, bool alongY) {
    GraphRequest& r = cx.request;
    const auto& g = r.TermScale;
    const auto& h = r.TermShift;
    // Along x: (G4y+H4)^2 = QC + QD(G1x+H1)^2; along y the letters change roles.
    const int dep = alongY ? 1 : 4;
    const int ind = alongY ? 4 : 1;
    const float aDep = alongY ? a1 : a4;
    const float aInd = alongY ? a4 : a1;
    r.GraphKind = alongY ? 15 : 14;
    if (alongY) r.IsXOfY = -1;
    const float qa1 = 1 / g[dep];
    const float qc = -c / aDep;
    const float qd = -aInd / aDep;
    const float qe = -h[dep] / g[dep];
    const float qg = g[ind];
    const float qh = h[ind];
    registers_[QC] = qc;
    registers_[QD] = qd;
    registers_[QE] = qe;
    registers_[QG] = qg;
    registers_[QH] = qh;
    templateKind_ = 14;
    const std::string text = "QA*SQR(QC+QD*(QG*X+QH)^2)+QE";
    const PlotFrame frame = PlotFrame::of(r, alongY);
    const float anchorT = -h[ind] / g[ind];
    // anchorV is the upper vertex, QE + sqrt|QC|/G; the lower branch's vertex is its mirror image
    // about QE.
    const float anchorV = qe + qa1 * std::sqrt(std::fabs(qc));

    for (float sigma : {1.0f, -1.0f}) {
        const float qa = sigma * qa1;
        registers_[QA] = qa;
        setTemplate(cx, text);
        const PlotPoint vertex{anchorT, sigma > 0 ? anchorV : 2 * qe - anchorV};
        std::vector<PlotPoint> points;
        for (float t : {frame.indMin, frame.indMax}) {
            const float u = qg * t + qh;
            const float v = qa * std::sqrt(std::fabs(qc + qd * (u * u))) + qe;
            if (frame.depWithinTolerance(v)) frame.addKeyPoint(points, {t, v});
        }
        for (float y : {frame.depMax, frame.depMin}) {
            // Only a bound beyond the branch's vertex is crossed by it.
            if (signOf(qa) * (y - qe) < std::fabs(qa) * std::sqrt(std::fabs(qc))) continue;
            const float w = (y - qe) / qa;
            // Inverts the branch: with w = (y - QE)/QA, w^2 = QC + QD*u^2, so u = +sqrt((w^2 -
            // QC)/QD) or u = -sqrt((w^2 - QC)/QD).
            const float s = std::sqrt(std::fabs((w * w - qc) / qd));
            for (float root : {s, -s}) {
                const float t = (-qh + root) / qg;
                if (frame.indWithinTolerance(t)) frame.addKeyPoint(points, {t, y});
            }
        }
        sortByT(points);
        processArcSet(cx, frame, points, &vertex, text);
        if (r.StopFlag != 0) return;
    }
}

// Draws v = QG/(QA*t + QB) + QC as two branches, one on each side of the asymptote. For example,
// xy - 1 = 0 with unit scales gives QG 1, QA 1, QB 0 and QC 0, that is y = 1/x.
void GraphEngine::classifyReciprocal(Context& cx, float c) {
    GraphRequest& r = cx.request;
    // Working values: a3a6(x + H3)(y + H6) + C = 0. The request keeps the check's coefficients.
    const float a3 = r.TermCoef[3] * r.TermScale[3];
    const float h3 = r.TermShift[3] / r.TermScale[3];
    const float a6 = r.TermCoef[6] * r.TermScale[6];
    const float h6 = r.TermShift[6] / r.TermScale[6];
    r.GraphKind = 17;
    r.AsymptoteX = -h3;
    r.AsymptoteY = -h6;
    const bool alongY = r.IsXOfY != 0;
    const float qa = a3 * a6;
    const float qb = qa * (alongY ? h6 : h3);
    const float qc = alongY ? -h3 : -h6;
    const float qg = -c;
    registers_[QA] = qa;
    registers_[QB] = qb;
    registers_[QC] = qc;
    registers_[QG] = qg;
    const std::string text = alongY ? "QG/(QA*Y+QB)+QC" : "QG/(QA*X+QB)+QC";
    setTemplate(cx, text);
    if (alongY) r.IsXOfY = -1;
    const float asymptote = alongY ? -h6 : -h3;
    // negative holds when A3*A6*C < 0; then the branch before the asymptote lies below QC and the
    // one after it lies above, as y = 1/x does.
    const bool negative = a3 * a6 * c < 0;
    const PlotFrame frame = PlotFrame::of(r, alongY);

    for (int branch : {1, 2}) {
        std::vector<PlotPoint> points;
        for (float t : {frame.indMin, frame.indMax}) {
            const bool onSide = branch == 1 ? t < asymptote : t > asymptote;
            if (!onSide) continue;
            const float v = qg / (qa * t + qb) + qc;
            if (frame.depWithinTolerance(v)) frame.addKeyPoint(points, {t, v});
        }
        for (float y : {frame.depMax, frame.depMin}) {
            const bool below = y < qc;
            const bool above = y > qc;
            const bool firstReaches = negative ? below : above;
            const bool secondReaches = negative ? above : below;
            if (!(branch == 1 ? firstReaches : secondReaches)) continue;
            // The inverse of the branch formula; for example, y = 2 on y = 1/x gives t = 0.5.
            const float t = (qg / (y - qc) - qb) / qa;
            if (frame.indWithinTolerance(t)) frame.addKeyPoint(points, {t, y});
        }
        sortByT(points);
        processArcSet(cx, frame, points, nullptr, text);
        if (r.StopFlag != 0) return;
    }
}

// Stores the arc set's key points in the request and hands them to PlotTemplate. The anchor is
// written for a context's first arc set even when that set is off the grid, and afterwards only
// for arc sets that have points.
void GraphEngine::processArcSet(Context& cx, const PlotFrame& frame, std::vector<PlotPoint> points,
                                const PlotPoint* anchor, const std::string& templateText) {
    GraphRequest& r = cx.request;
    const bool first = cx.firstArcSet;
    cx.firstArcSet = false;
    if (anchor != nullptr && (first || !points.empty())) {
        r.AnchorX = anchor->t;
        r.AnchorY = anchor->v;
    }
    if (points.empty()) return;  // off the grid: what earlier arcs wrote stays

    // Near a corner two points may both be found; the pairs need an even count, so the later of the
    // closest two goes.
    while (points.size() % 2 == 1 && points.size() > 1) {
        // Finds the smallest gap between neighbours in t order and drops the later point of that
        // gap; for example, t values 1, 1.01 and 5 lose 1.01.
        std::size_t closest = 1;
        for (std::size_t k = 2; k < points.size(); ++k)
            if (points[k].t - points[k - 1].t < points[closest].t - points[closest - 1].t) closest = k;
        points.erase(points.begin() + static_cast<long>(closest));
    }
    const bool single = points.size() == 1;
    // A lone point is doubled so the key points still form a pair, and PlotTemplate is passed
    // false for it.
    if (single) points.push_back(points.front());

    // Cleared first so that values from a larger earlier set do not remain; index 0 stays zero.
    r.KeyPointX = {};
    r.KeyPointY = {};
    for (std::size_t k = 0; k < points.size(); ++k) {
        r.KeyPointX[k + 1] = points[k].t;
        r.KeyPointY[k + 1] = points[k].v;
    }
    cx.keyPointCount = static_cast<int>(points.size());
    cx.templateText = templateText;
    PlotTemplate(cx, frame, !single);
}

}  // namespace quorvane
