/*
 * Works out where a Probe line crosses the hidden graphs and where its marks go. ProbeOf turns a
 * vertical or horizontal line into a Probe at a fixed value, and ProbeCrossings solves each hidden
 * graph's term equation along it. ProbeMarks keeps the crossings that fall on the grid's pixels,
 * O-graphs before X-graphs, and DrawProbeMark draws each one as an X or an O.
 */
#include "games/tracker/ProbeMarks.h"

#include <cmath>

#include "engine/WorldToPixel.h"
#include "engine/figures/TrackerMarks.h"

namespace quorvane {

namespace {

// Below this tolerance, a remainder of the wrong sign is taken as zero, which makes a tangent
// crossing.
constexpr float kNearZero = 0.0000001f;

int signOf(float v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The term kinds a Probe uses: the probe variable's square, linear and product kinds, the other
// variable's the same.
struct ProbeKinds {
    std::size_t square, linear, product, otherSquare, otherLinear, otherProduct;
};

ProbeKinds kindsOf(const Probe& probe) {
    // A vertical Probe fixes the variable of kinds 1..3, so the other variable, of kinds 4..6, is
    // solved for; a horizontal Probe is the reverse.
    if (probe.vertical) return {1, 2, 3, 4, 5, 6};
    return {4, 5, 6, 1, 2, 3};
}

}  // namespace

std::optional<Probe> ProbeOf(const TermSet& terms, int graphKind) {
    if (graphKind != 1 && graphKind != 2) return std::nullopt;
    // The line's single term is kind 2 for a vertical line and kind 5 for a horizontal one;
    // solving coef*(scale*c + shift) + constant = 0 for c gives the Probe's place.
    const std::size_t k = graphKind == 1 ? 2 : 5;
    Probe probe;
    probe.vertical = graphKind == 1;
    probe.c = (-terms.constant / terms.coef[k] - terms.shift[k]) / terms.scale[k];
    return probe;
}

bool ProbeOnGrid(const GraphRequest& request, const Probe& probe) {
    if (probe.vertical) return probe.c >= request.XMin && probe.c <= request.XMax;
    return probe.c >= request.YMin && probe.c <= request.YMax;
}

std::vector<std::pair<float, float>> ProbeCrossings(const HiddenGraph& graph, const Probe& probe) {
    const ProbeKinds k = kindsOf(probe);
    const auto& a = graph.terms.coef;
    const auto& h = graph.terms.shift;
    const float c = probe.c;
    const float constant = graph.terms.constant;
    std::vector<float> values;

    // Graph kind 17 is solved through its product terms alone; every other kind through its square
    // and linear terms.
    if (graph.reference.graphKind != 17) {
        const float onSquare = c + h[k.square];
        const float onLinear = c + h[k.linear];
        // rest is what the other variable's terms must equal once the Probe's value is put in.
        float rest = -(a[k.square] * (onSquare * onSquare) + a[k.linear] * onLinear + constant);
        if (a[k.otherLinear] != 0) {
            values.push_back(rest / a[k.otherLinear] - h[k.otherLinear]);
        } else {
            const float square = a[k.otherSquare];
            bool crosses = square != 0;
            // A remainder whose sign differs from the square's coefficient has no real root unless
            // it lies within kNearZero of zero.
            if (crosses && signOf(rest) != signOf(square)) {
                crosses = std::fabs(rest) < kNearZero;
                if (crosses) rest = 0;
            }
            if (crosses) {
                const float s = std::sqrt(std::fabs(rest / square));
                values.push_back(s - h[k.otherSquare]);
                // A Probe tangent to the graph crosses it once.
                if (s != 0) values.push_back(-s - h[k.otherSquare]);
            }
        }
    } else {
        const float d = c + h[k.product];
        // This comes from a3*a6*(c+h)*(v+h') + constant = 0; a Probe where c+h is 0 gives no
        // crossing.
        if (d != 0) values.push_back(-constant / (a[3] * a[6] * d) - h[k.otherProduct]);
    }

    std::vector<std::pair<float, float>> points;
    for (float v : values)
        points.push_back(probe.vertical ? std::pair{c, v} : std::pair{v, c});
    return points;
}

std::vector<ProbeMark> ProbeMarks(const GraphRequest& request, const std::vector<HiddenGraph>& graphs,
                                  const Probe& probe) {
    const int left = WorldToPixelX(request, request.XMin);
    const int right = WorldToPixelX(request, request.XMax);
    const int top = WorldToPixelY(request, request.YMax);
    const int bottom = WorldToPixelY(request, request.YMin);
    std::vector<ProbeMark> marks;
    // O-graphs (mark 2) are collected before X-graphs (mark 1).
    for (int mark : {2, 1}) {
        for (std::size_t i = 0; i < graphs.size(); ++i) {
            const HiddenGraph& graph = graphs[i];
            if (graph.found || graph.mark != mark) continue;
            for (const auto& [x, y] : ProbeCrossings(graph, probe)) {
                ProbeMark m;
                // Graph numbers are 1-based positions in the list.
                m.graph = static_cast<int>(i) + 1;
                m.mark = mark;
                m.x = x;
                m.y = y;
                m.pixelX = WorldToPixelX(request, x);
                m.pixelY = WorldToPixelY(request, y);
                // Crossings whose pixels fall outside the grid's pixel rectangle are dropped.
                if (m.pixelX < left || m.pixelX > right || m.pixelY < top || m.pixelY > bottom) continue;
                // Two crossings a hair apart (a Probe all but tangent) leave one mark.
                const bool again = !marks.empty() && marks.back().graph == m.graph &&
                                   marks.back().pixelX == m.pixelX && marks.back().pixelY == m.pixelY;
                if (!again) marks.push_back(m);
            }
        }
    }
    return marks;
}

void DrawProbeMark(PlotSurface& surface, const ProbeMark& mark) {
    if (mark.mark == 1)
        DrawXMark(surface, mark.pixelX, mark.pixelY);
    else
        DrawOMark(surface, mark.pixelX, mark.pixelY);
}

}  // namespace quorvane
