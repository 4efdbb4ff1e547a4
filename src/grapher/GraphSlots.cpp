#include "grapher/GraphSlots.h"

#include "platform/PlotSurface.h"

namespace quorvane {

Colour GraphSlots::colourOf(int slot) {
    static constexpr Colour Colours[5] = {0x0000FF, 0x008000, 0xFF0000, 0xFF00FF, 0x0080F8};
    return Colours[(slot - 1) % 5];
}

int GraphSlots::lowestFree() const {
    for (int s = 1; s <= Count; ++s)
        if (!used_[s]) return s;
    return 0;
}

void GraphSlots::take(int slot, std::int16_t logEnd) {
    used_[slot] = true;
    logEnd_[slot] = logEnd;
}

void GraphSlots::prepareRequest(GraphRequest& r, int slot) {
    r.PenColour = colourOf(slot);
    r.PenStyle = 0;
    r.LogStart = static_cast<std::int16_t>(logBase(slot));
    r.LogEnd = r.LogStart;
    r.LogLimit = static_cast<std::int16_t>(slot * LogSpan);
}

void GraphSlots::drawSegments(PlotSurface& grid, const GraphRequest& r, int slot, Colour colour) const {
    const Colour pen = grid.penColour();
    grid.setPenColour(colour);
    grid.setRasterMode(PlotSurface::RasterMode::CopyPen);
    const auto& log = r.PointLog;
    for (int o = logBase(slot); o < logEnd_[slot] && o + 4 < GraphRequest::PointLogSize; o += 4) {
        const int x1 = log[o + 1], y1 = log[o + 2], x2 = log[o + 3], y2 = log[o + 4];
        if (x1 == x2 && y1 == y2)
            grid.point(x1, y1);
        else
            grid.line(x1, y1, x2, y2);
    }
    grid.setPenColour(pen);
}

}  // namespace quorvane
