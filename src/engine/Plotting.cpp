// Drawing a recognised graph between its key points, and a general graph sample by sample.
#include <algorithm>
#include <cmath>

#include "engine/EngineContext.h"
#include "engine/WorldToPixel.h"
#include "platform/PlotSurface.h"

namespace quorvane {

namespace {

// Indices into registers_, QA = 0 through QH = 7; splitRoot reads only QA, QB, QC, QD, QG and QH.
enum Register { QA = 0, QB, QC, QD, QE, QF, QG, QH };

// Plotting never takes more samples than this per piece, whatever the step (a grid zoomed far out).
constexpr long MaxSamples = 2000000;

// In join, two good neighbouring samples whose values differ by more than this are bisected for a
// break even when both lie inside the frame; for example 1.0 and 1.9 differ by 0.9.
constexpr float JumpLimit = 0.8f;
// Six midpoint tests narrow the interval join examines to 1/64 of the sampling step.
constexpr int ContinuityHalvings = 6;
// Eight halvings place a domain edge within 1/256 of the distance between the good and the failing
// sample.
constexpr int EdgeHalvings = 8;

// Pins a dependent value into [depMin, depMax]; with bounds -10 and 10, 12.5 becomes 10.
float clampTo(float v, const PlotFrame& f) {
    return std::min(std::max(v, f.depMin), f.depMax);
}
// Returns 1 above the frame, -1 below it and 0 inside, where a value exactly on a bound counts as
// inside.
int sideOf(float v, const PlotFrame& f) {
    return v > f.depMax ? 1 : (v < f.depMin ? -1 : 0);
}

}  // namespace

// The expression is evaluated with t as both of its arguments. On failure this returns false, and
// callers then ignore value.
bool GraphEngine::evaluate(float t, float& value) {
    bool failed = false;
    value = expression_.evaluate(t, t, failed);
    return !failed;
}

// For kinds 6 and 14 it solves the registers for the two independent values at that level and
// returns the smaller; the two roots are mirrored about -qh/qg. Any other kind, a zero divisor or
// an unusable radicand falls back to AnchorX, which gives PlotTemplate a middle piece of zero
// width.
float GraphEngine::splitRoot(const GraphRequest& r, const PlotFrame& f) const {
    // Where the curve is half a dependent step from the anchor's level, before the vertex.
    const float half = f.depStep / 2;
    const float qa = registers_[QA], qb = registers_[QB], qc = registers_[QC], qd = registers_[QD];
    const float qg = registers_[QG], qh = registers_[QH];
    switch (templateKind_) {
        case 6: {
            if (qa == 0 || qg == 0) break;
            // Example: depStep 1 gives half 0.5; with qa 2, s = sqrt(0.25) = 0.5, and with qg 1
            // and qh 0 the roots are ±0.5, so -0.5 is returned.
            const float s = std::sqrt(half / std::fabs(qa));
            return std::min((s - qh) / qg, (-s - qh) / qg);
        }
        case 11: {
            if (qb == 0) break;
            const float ratio = 1 - half / qb;
            // For positive qb a negative ratio means half exceeds qb, and the case falls back to
            // AnchorX.
            if (ratio < 0) break;
            return qc - qa * std::sqrt(1 - ratio * ratio);
        }
        case 14: {
            if (qa == 0 || qd == 0 || qg == 0) break;
            const float target = std::sqrt(std::fabs(qc)) + half / std::fabs(qa);
            const float level = (qc < 0 ? -1.0f : 1.0f) * target * target;
            const float u2 = (level - qc) / qd;
            // Written as a negated comparison so that a NaN quotient is rejected along with a
            // negative one.
            if (!(u2 >= 0)) break;
            const float u = std::sqrt(u2);
            return std::min((u - qh) / qg, (-u - qh) / qg);
        }
        default:
            break;
    }
    return r.AnchorX;
}

void GraphEngine::PlotTemplate(Context& cx, const PlotFrame& f, bool splitAllowed) {
    GraphRequest& r = cx.request;
    const PlotPoint k1{r.KeyPointX[1], r.KeyPointY[1]};
    const PlotPoint k2{r.KeyPointX[2], r.KeyPointY[2]};
    // A split needs permission, exactly two key points, and an AnchorX inside the closed range
    // between them, in either order.
    const bool split = splitAllowed && cx.keyPointCount == 2 && r.AnchorX >= std::min(k1.t, k2.t) &&
                       r.AnchorX <= std::max(k1.t, k2.t);
    if (split) {
        // The vertex becomes key points 2 and 3, and the old second point key point 4.
        r.KeyPointX = {0, k1.t, r.AnchorX, r.AnchorX, k2.t};
        r.KeyPointY = {0, k1.v, r.AnchorY, r.AnchorY, k2.v};
    }

    // The key points are rewritten before this test, so the request shows the split even when
    // nothing is drawn.
    if (cx.drawSuppressed) return;
    // With drawing disabled the call still reports Outcome 1.
    if (r.DrawEnabled == 0) {
        r.Outcome = 1;
        return;
    }
    // A failed compile sets EvalFailed to -1 and leaves the key points already drawn as they are.
    if (!expression_.compile(cx.templateText, registers_)) {
        r.EvalFailed = -1;
        return;
    }

    // A zero-length segment draws k1 as a single point, and previous starts there so the first
    // sample joins it.
    cx.previous = k1;
    DrawSegment(cx, f, k1, k1);
    if (r.StopFlag != 0) return;
    if (split) {
        // n1 is clamped into the independent range, and n2 mirrors it about the anchor: AnchorX 2
        // and n1 1.5 give n2 2.5. The middle piece's ends are not key points, so sampling reaches
        // them exactly.
        const float n1 = std::min(std::max(splitRoot(r, f), f.indMin), f.indMax);
        const float n2 = std::min(std::max(2 * r.AnchorX - n1, f.indMin), f.indMax);
        const PlotPoint a1{n1, r.AnchorY};
        const PlotPoint a2{n2, r.AnchorY};
        samplePiece(cx, f, k1, a1, true, false);
        if (r.StopFlag == 0) samplePiece(cx, f, a1, a2, false, false);
        if (r.StopFlag == 0) samplePiece(cx, f, a2, k2, false, true);
        return;
    }
    samplePiece(cx, f, k1, k2, true, true);
    // The second pair starts again from k3 with previous reset, so no stroke joins k2 to k3.
    if (cx.keyPointCount == 4 && r.StopFlag == 0) {
        const PlotPoint k3{r.KeyPointX[3], r.KeyPointY[3]};
        const PlotPoint k4{r.KeyPointX[4], r.KeyPointY[4]};
        cx.previous = k3;
        DrawSegment(cx, f, k3, k3);
        if (r.StopFlag == 0) samplePiece(cx, f, k3, k4, true, true);
    }
}

// Key ends are moved inward by indTolerance so that no sample lands on a key point. Failed samples
// leave cx.previous alone, so the next good sample connects across them. Example: key ends 0 and
// 1, tolerance 0.01, step 0.25 give samples at 0.01, 0.26, 0.51 and 0.76, then a segment to 1.
void GraphEngine::samplePiece(Context& cx, const PlotFrame& f, PlotPoint start, PlotPoint end,
                              bool startIsKey, bool endIsKey) {
    GraphRequest& r = cx.request;
    const float from = start.t + (startIsKey ? f.indTolerance : 0.0f);
    const float to = end.t - (endIsKey ? f.indTolerance : 0.0f);
    if (to > from && f.indStep > 0) {
        long samples = 0;
        for (float t = from; t <= to && r.StopFlag == 0 && samples < MaxSamples; ++samples) {
            float v = 0;
            if (evaluate(t, v)) DrawSegment(cx, f, cx.previous, {t, v});
            const float next = t + f.indStep;
            // Adding a step below float resolution leaves t unchanged; this break and MaxSamples
            // keep the loop finite.
            if (next == t) break;
            t = next;
        }
    }
    // The end point is joined even when the sampled range is empty, so each piece reaches its end
    // unless stopped.
    if (r.StopFlag == 0) DrawSegment(cx, f, cx.previous, end);
}

// Walks from indMin to indMax by indStep and joins consecutive good samples through join. It
// bisects for domain edges wherever samples fail. The Mode < 2 modes round t to hundredths. It
// returns at once on a non-positive or NaN step or an inverted range.
void GraphEngine::PlotGeneral(Context& cx, const PlotFrame& f) {
    GraphRequest& r = cx.request;
    const bool games = r.Mode < 2;
    const float step = f.indStep;
    if (!(step > 0) || !(f.indMax >= f.indMin)) return;

    struct Sample {
        float t;
        float v;  // unclamped
    };
    // Strokes run between clamped points, so any part beyond the frame is drawn along the bound.
    auto clamped = [&](Sample s) { return PlotPoint{s.t, clampTo(s.v, f)}; };
    // True when both values are past the same bound; such a segment is skipped.
    auto bothBeyondSameBound = [&](float v1, float v2) {
        return (v1 > f.depMax && v2 > f.depMax) || (v1 < f.depMin && v2 < f.depMin);
    };
    // Moves cx.previous to the clamped start first, so the stroke does not begin from whatever
    // point was drawn last.
    auto draw = [&](Sample a, Sample b) {
        cx.previous = clamped(a);
        DrawSegment(cx, f, clamped(a), clamped(b));
    };
    // Halves the interval between a sample that evaluates and one that does not; returns the last
    // good point found.
    auto findEdge = [&](Sample good, float badT) {
        // good always evaluates and badT always fails; each midpoint replaces whichever one it
        // matches. Example: good 1.0 and bad 1.1 test 1.05 first, then 1.025 or 1.075.
        for (int k = 0; k < EdgeHalvings; ++k) {
            const float m = (good.t + badT) / 2;
            float v = 0;
            if (evaluate(m, v))
                good = {m, v};
            else
                badT = m;
        }
        return good;
    };
    // Draws from the last good sample to the edge found toward the failing t.
    auto leaveDomain = [&](Sample prev, float badT) {
        const Sample edge = findEdge(prev, badT);
        if (!bothBeyondSameBound(prev.v, edge.v)) draw(prev, edge);
    };
    // Draws from the edge found back toward the failing t up to the first good sample after it.
    auto enterDomain = [&](float badT, Sample current) {
        const Sample edge = findEdge(current, badT);
        if (!bothBeyondSameBound(edge.v, current.v)) draw(edge, current);
    };
    // Decides how two neighbouring good samples are joined.
    auto join = [&](Sample prev, Sample cur) {
        // Both inside without a jump gives a plain segment. Both past the same bound without a
        // jump draws nothing. Anything else is bisected.
        const int prevSide = sideOf(prev.v, f);
        const int curSide = sideOf(cur.v, f);
        const bool jump = std::fabs(cur.v - prev.v) > JumpLimit;
        if (prevSide == 0 && curSide == 0 && !jump) {
            draw(prev, cur);
            return;
        }
        if (prevSide != 0 && prevSide == curSide && !jump) return;

        // hi holds the larger value. A midpoint above hi or below lo replaces it, because the
        // values still spread apart. A midpoint between them means the curve passes through
        // without overshooting, which counts as continuous. Six overshoots in a row count as a
        // discontinuity.
        Sample hi = cur.v >= prev.v ? cur : prev;
        Sample lo = cur.v >= prev.v ? prev : cur;
        bool continuous = false;
        for (int k = 0; k < ContinuityHalvings; ++k) {
            const float m = (hi.t + lo.t) / 2;
            float v = 0;
            // A midpoint that fails is treated as a gap, so both sides are closed off using edges
            // found from that midpoint.
            if (!evaluate(m, v)) {
                // A gap in the domain between the two samples.
                leaveDomain(prev, m);
                if (r.StopFlag == 0) enterDomain(m, cur);
                return;
            }
            if (v > hi.v) {
                hi = {m, v};
            } else if (v < lo.v) {
                lo = {m, v};
            } else {
                continuous = true;
                break;
            }
        }
        if (continuous) {
            // Continuous on one side: a steep stretch inside the frame is drawn, and one wholly
            // past the same bound is not.
            if (prevSide == curSide) {
                if (curSide == 0) draw(prev, cur);
                return;
            }
            // Cut on the straight line through the two unclamped points.
            const float cPrev = clampTo(prev.v, f);
            const float cCur = clampTo(cur.v, f);
            const float dt = cur.t - prev.t;
            const float dv = cur.v - prev.v;
            const PlotPoint from{prev.t + dt * (cPrev - prev.v) / dv, cPrev};
            const PlotPoint to{prev.t + dt * (cCur - prev.v) / dv, cCur};
            cx.previous = from;
            DrawSegment(cx, f, from, to);
            return;
        }
        // A discontinuity: a stroke from each side toward the bound its values grow to.
        const bool growsUpBefore = hi.t < lo.t;
        const float firstBound = growsUpBefore ? f.depMax : f.depMin;
        const float secondBound = growsUpBefore ? f.depMin : f.depMax;
        // A side gets a stroke only if its sample is not already past the bound it heads to;
        // prev.v 12 with depMax 10 gets none.
        const bool prevNear = growsUpBefore ? prev.v <= f.depMax : prev.v >= f.depMin;
        const bool curNear = growsUpBefore ? cur.v >= f.depMin : cur.v <= f.depMax;
        if (prevNear) {
            cx.previous = clamped(prev);
            DrawSegment(cx, f, clamped(prev), {prev.t, firstBound});
        }
        if (curNear && r.StopFlag == 0) {
            cx.previous = {cur.t, secondBound};
            DrawSegment(cx, f, {cur.t, secondBound}, clamped(cur));
        }
    };

    // havePrevious marks prev as valid. failedBefore records that some earlier sample failed, and
    // lastFailedT is the latest failing t, where the edge search back into the domain begins.
    bool havePrevious = false;
    bool failedBefore = false;
    float lastFailedT = f.indMin;
    Sample prev{};
    float t = f.indMin;
    for (long samples = 0; samples < MaxSamples && r.StopFlag == 0; ++samples) {
        // Each sample is rounded and the rounded t carries into the next step: 0.12999 becomes
        // 0.13.
        if (games) t = std::nearbyint(100.0f * t) / 100.0f;
        float v = 0;
        if (!evaluate(t, v)) {
            if (havePrevious) leaveDomain(prev, t);
            havePrevious = false;
            failedBefore = true;
            lastFailedT = t;
        } else {
            const Sample cur{t, v};
            if (!havePrevious) {
                if (!failedBefore) {
                    // The very first good sample, with no failure before it, is marked by a point
                    // only when it lies inside the frame.
                    if (sideOf(v, f) == 0) draw(cur, cur);
                } else {
                    enterDomain(lastFailedT, cur);
                }
                havePrevious = true;
            } else {
                join(prev, cur);
            }
            prev = cur;
        }
        if (t >= f.indMax) break;
        const float next = t + step;
        if (next == t) break;
        // Example: indMax 10, step 0.3 and t 9.9 give next 10.2; the overshoot 0.2 is below 0.3
        // minus the tolerance, so one sample is taken at 10. A t within tolerance of indMax ends
        // the loop instead.
        if (next > f.indMax) {
            // One more sample exactly at the end, unless the last one was already there.
            if (next - f.indMax < step - f.indTolerance)
                t = f.indMax;
            else
                break;
        } else {
            t = next;
        }
    }
}

// Every call reports Outcome 1 and moves cx.previous to the end point. Modes below 2 use the
// board-aware shot drawing. Mode 2 draws in the current pen and logs the segment, and higher modes
// set pen and raster first.
void GraphEngine::DrawSegment(Context& cx, const PlotFrame& f, PlotPoint from, PlotPoint to) {
    GraphRequest& r = cx.request;
    r.Outcome = 1;
    if (r.DrawEnabled == 0 || cx.drawSuppressed) {
        cx.previous = to;
        return;
    }
    if (r.Mode < 2) {
        drawShotSegment(cx, f, from, to);
        cx.previous = to;
        return;
    }
    const PixelSegment px = SegmentToPixels(r, f.alongY, from, to);
    if (px.visible) {
        if (r.Mode == 2) {
            // The grapher draws in the surface's pen colour and logs the segment for redrawing.
            drawPixels(cx, px);
            if (segmentLog_)
                segmentLog_->push_back({static_cast<std::int16_t>(px.x1), static_cast<std::int16_t>(px.y1),
                                        static_cast<std::int16_t>(px.x2), static_cast<std::int16_t>(px.y2)});
            // Four pixel coordinates go after LogStart, which then advances by four with LogEnd
            // following; LogStart 0 fills entries 1–4 and becomes 4. Once the limit or the array
            // size would be passed, segments are still drawn but no longer recorded.
            if (r.LogStart >= 0 && r.LogStart + 4 < r.LogLimit &&
                r.LogStart + 4 < GraphRequest::PointLogSize) {
                r.PointLog[r.LogStart + 1] = static_cast<std::int16_t>(px.x1);
                r.PointLog[r.LogStart + 2] = static_cast<std::int16_t>(px.y1);
                r.PointLog[r.LogStart + 3] = static_cast<std::int16_t>(px.x2);
                r.PointLog[r.LogStart + 4] = static_cast<std::int16_t>(px.y2);
                r.LogStart = static_cast<std::int16_t>(r.LogStart + 4);
                r.LogEnd = r.LogStart;
            }
        } else {
            if (r.PenStyle == 0) cx.surface.setRasterMode(PlotSurface::RasterMode::CopyPen);
            cx.surface.setPenColour(r.PenColour);
            drawPixels(cx, px);
        }
    }
    cx.previous = to;
}

// Coincident ends are drawn as one point rather than as a line.
void GraphEngine::drawPixels(Context& cx, const PixelSegment& px) {
    if (px.x1 == px.x2 && px.y1 == px.y2)
        cx.surface.point(px.x1, px.y1);
    else
        cx.surface.line(px.x1, px.y1, px.x2, px.y2);
}

}  // namespace quorvane
