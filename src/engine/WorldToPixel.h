#pragma once

#include "engine/GraphRequest.h"
#include "engine/PlotFrame.h"

namespace quorvane {

// World to pixel with the scaling of the request being drawn: the nearest integer, halves to even.
// Values beyond the 16-bit pixel range are held at its ends.
int WorldToPixelX(const GraphRequest& request, float x);
int WorldToPixelY(const GraphRequest& request, float y);

// The standard grid's lattice points.
inline int LatticePixelXOf(int i) {
    return 300 + 30 * i;
}
inline int LatticePixelYOf(int j) {
    return 240 - 30 * j;
}

struct PixelSegment {
    bool visible = false;  // false when the segment lies wholly beyond the 16-bit pixel range
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The pixels of a segment between two points of the drawing orientation. A segment reaching beyond
// the 16-bit pixel range is cut at its edge along the same straight line, so a graph on an extreme
// grid keeps its direction instead of stopping.
PixelSegment SegmentToPixels(const GraphRequest& request, bool alongY, PlotPoint from, PlotPoint to);

}  // namespace quorvane
