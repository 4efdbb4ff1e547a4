// The Zoglets board while a shot is drawn: globs near the graph burst, absorbers stop it.
#include <algorithm>
#include <cmath>

#include "engine/EngineContext.h"
#include "engine/WorldToPixel.h"
#include "engine/figures/GameFigures.h"
#include "engine/figures/ScoreDisplay.h"
#include "platform/Clock.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"
#include "platform/ToneGenerator.h"

namespace quorvane {

namespace {

// A glob or absorber is hit by a graph passing within 0.47 units of its lattice point.
constexpr float HitRadius = 0.47f;
// Equal to HitRadius squared (0.47 × 0.47). It is compared with squared distances, so no square
// root is taken.
constexpr float HitRadiusSquared = 0.2209f;

// Exactly zero gives 0, so a segment ending on a target's level still counts as a sign change in
// drawShotSegment, with a crossing at its end.
int signOf(float v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
// std::nearbyint follows the current rounding mode; under the default one, halves go to the even
// integer, so 2.5 becomes 2.
int nearest(float v) {
    return static_cast<int>(std::nearbyint(v));
}

struct WorldPoint {
    float x, y;
};

// Both points are already world x and y, so the conversion always runs along x. Segments wholly
// off screen are skipped.
void drawWorld(GraphEngine::Context& cx, WorldPoint a, WorldPoint b, Colour colour) {
    const GraphRequest& r = cx.request;
    const PixelSegment px = SegmentToPixels(r, false, {a.x, a.y}, {b.x, b.y});
    if (!px.visible) return;
    cx.surface.setRasterMode(PlotSurface::RasterMode::CopyPen);
    cx.surface.setPenColour(colour);
    if (px.x1 == px.x2 && px.y1 == px.y2)
        cx.surface.point(px.x1, px.y1);
    else
        cx.surface.line(px.x1, px.y1, px.x2, px.y2);
}

}  // namespace

// The lattice cell's value selects what happens. Value 2 is drawn, sounds a tone and sets StopFlag
// to -1, which ends the shot. Any other value is stored as -ShotNumber, so it no longer matches 1
// or 2 on later passes. That glob's column and row counters, RerodLeft and the score are then
// updated. Sounds and the pause happen only outside a redraw.
void GraphEngine::processHit(Context& cx, int column, int row) {
    GraphRequest& r = cx.request;
    const int cell = row * GraphRequest::BoardColumns + column;
    const std::int16_t value = r.Board[cell];
    const bool sounds = r.RedrawOnly == 0 && services_.soundOn && services_.tones != nullptr;
    if (sounds && value == 1) services_.tones->playTone(261, 70);
    cx.surface.moveTo(LatticePixelX(column - 10), LatticePixelY(row - 8));
    if (value == 2) {
        DrawGlob(cx.surface, 0);
        DrawAbsorber(cx.surface);
        cx.surface.repaint();
        if (sounds) services_.tones->playTone(130, 160);
        r.StopFlag = -1;
        return;
    }
    DrawGlob(cx.surface, 0);
    DrawSplat(cx.surface, -1);
    r.Board[cell] = static_cast<std::int16_t>(-r.ShotNumber);
    --r.ColumnRerod[column];
    --r.RowRerod[row];
    // Each further hit in one shot doubles the gain, with the shift capped at 14: the first three
    // hits add 1, 2 and 4.
    r.Score = static_cast<std::int16_t>(r.Score + (1 << std::min<int>(r.HitsThisShot, 14)));
    ++r.HitsThisShot;
    --r.RerodLeft;
    ShowScore(cx.scoreLabel, r);
    cx.surface.repaint();
    if (r.RedrawOnly == 0 && services_.clock != nullptr) services_.clock->wait(500);
}

void GraphEngine::drawShotSegment(Context& cx, const PlotFrame& f, PlotPoint from, PlotPoint to) {
    GraphRequest& r = cx.request;
    const bool alongX = !f.alongY;
    const WorldPoint p = alongX ? WorldPoint{from.t, from.v} : WorldPoint{from.v, from.t};
    const WorldPoint q = alongX ? WorldPoint{to.t, to.v} : WorldPoint{to.v, to.t};

    // The column (along x) or row (along y) the segment starts in; without globs or absorbers in it
    // the segment is drawn without further tests.
    const int line = alongX ? static_cast<int>(std::floor(p.x + 0.55f)) + 10
                            : static_cast<int>(std::floor(p.y + 0.55f)) + 8;
    // Example: x = -0.5 gives floor(0.05) + 10 = column 10. Lines outside 0–20, or with no targets
    // left, are drawn plainly.
    const bool targets = line >= 0 && line <= 20 && (alongX ? r.ColumnRerod[line] : r.RowRerod[line]) != 0;
    if (!targets) {
        drawWorld(cx, p, q, r.PenColour);
        return;
    }

    // The cells across the line are walked from the start's nearest index to the end's, inclusive
    // and in either direction.
    const int first = alongX ? nearest(p.y) + 8 : nearest(p.x) + 10;
    const int last = alongX ? nearest(q.y) + 8 : nearest(q.x) + 10;
    const int step = last < first ? -1 : 1;
    bool pending = false;
    WorldPoint partialEnd{};
    for (int k = first;; k += step) {
        if (k >= 0 && k <= 20) {
            const int column = alongX ? line : k;
            const int row = alongX ? k : line;
            const std::int16_t value = r.Board[row * GraphRequest::BoardColumns + column];
            if (value == 1 || value == 2) {
                const WorldPoint g{static_cast<float>(column - 10), static_cast<float>(row - 8)};
                const float dx = q.x - g.x, dy = q.y - g.y;
                // The segment's end lies within the hit radius, so the whole segment is drawn
                // before the hit is processed.
                if (dx * dx + dy * dy < HitRadiusSquared) {
                    drawWorld(cx, p, q, r.PenColour);
                    processHit(cx, column, row);
                } else {
                    // pa and qa are the ends' offsets from the target's level; a sign change means
                    // the segment crosses it. Example: p.y -0.4, q.y 0.6 and g.y 0 give u = 0.4.
                    const float pa = alongX ? p.y - g.y : p.x - g.x;
                    const float qa = alongX ? q.y - g.y : q.x - g.x;
                    if (signOf(pa) != signOf(qa)) {
                        const float u = pa / (pa - qa);
                        const WorldPoint crossing = alongX ? WorldPoint{p.x + u * (q.x - p.x), g.y}
                                                           : WorldPoint{g.x, p.y + u * (q.y - p.y)};
                        const float miss = alongX ? crossing.x - g.x : crossing.y - g.y;
                        if (std::fabs(miss) < HitRadius) {
                            drawWorld(cx, p, crossing, r.PenColour);
                            pending = true;
                            partialEnd = crossing;
                            processHit(cx, column, row);
                            // Along x the partial stroke is redrawn in white at once unless the
                            // shot stopped; along y it waits until the walk ends.
                            if (alongX && r.StopFlag == 0) {
                                drawWorld(cx, p, partialEnd, colours::White);
                                pending = false;
                            }
                        }
                    }
                }
                if (r.StopFlag != 0) break;
            }
        }
        if (k == last) break;
    }
    // A stopped shot leaves only what was drawn before the stop.
    if (r.StopFlag != 0) return;
    if (pending) drawWorld(cx, p, partialEnd, colours::White);
    // A zero-length segment is not redrawn here.
    if (p.x != q.x || p.y != q.y) drawWorld(cx, p, q, r.PenColour);
}

}  // namespace quorvane
