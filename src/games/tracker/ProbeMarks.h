#pragma once

#include <optional>
#include <vector>

#include "engine/GraphSession.h"
#include "games/tracker/HiddenGraphs.h"

namespace quorvane {

class PlotSurface;

// A Probe: the vertical line x = c (GraphKind 1) or the horizontal line y = c (GraphKind 2).
struct Probe {
    bool vertical = true;
    float c = 0.0f;
};

// The Probe a checked line describes, solved for c from its own terms: with k = 2 for kind 1 and k = 5
// for kind 2, c = (-C / A[k] - H[k]) / G[k]. Nothing for any other kind.
std::optional<Probe> ProbeOf(const TermSet& terms, int graphKind);

// Whether the Probe lies on the grid: c within XMin..XMax for a vertical Probe, YMin..YMax for a
// horizontal one.
bool ProbeOnGrid(const GraphRequest& request, const Probe& probe);

// The points (x, y) where the Probe crosses a hidden graph, worked out from the graph's stored terms in
// single precision: none, one or two (a Probe tangent to a conic gives its one point once).
std::vector<std::pair<float, float>> ProbeCrossings(const HiddenGraph& graph, const Probe& probe);

// A mark a Probe leaves on the board: the hidden graph (1..n) whose crossing it marks, its mark (1 X,
// 2 O), the crossing in grid units and its pixel on the board.
struct ProbeMark {
    int graph = 0;
    int mark = 1;
    float x = 0.0f;
    float y = 0.0f;
    int pixelX = 0;
    int pixelY = 0;
    bool operator==(const ProbeMark&) const = default;
};

// The marks of a Probe in the order they are drawn: the O-marked graphs first, then the X-marked ones
// over them, each through graphs 1..n still hidden; only crossings whose pixel lies within the grid
// (columns of x = -10..10, rows of y = 8..-8, inclusive) are marked.
std::vector<ProbeMark> ProbeMarks(const GraphRequest& request, const std::vector<HiddenGraph>& graphs,
                                  const Probe& probe);

// Draws the mark centred on its pixel (DrawXMark or DrawOMark).
void DrawProbeMark(PlotSurface& surface, const ProbeMark& mark);

}  // namespace quorvane
