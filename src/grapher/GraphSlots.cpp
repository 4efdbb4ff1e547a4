/*
 * Gives each slot its colour, finds and claims free slots, points the shared graph request's pen
 * and log range at one slot, and replays a slot's kept segments. prepareRequest is called before
 * the engine fills the slot's log; drawSegments later replays that log in the slot's colour to
 * repaint, or in the background colour to erase.
 */
#include "grapher/GraphSlots.h"

#include "platform/PlotSurface.h"

namespace quorvane {

Colour GraphSlots::colourOf(int slot) {
    static constexpr Colour Colours[5] = {0x0000FF, 0x008000, 0xFF0000, 0xFF00FF, 0x0080F8};
    // Colours repeat every five slots: slot 7 gives (7 - 1) % 5 = 1, the same entry as slot 2. The
    // slot must be 1 or more.
    return Colours[(slot - 1) % 5];
}

int GraphSlots::lowestFree() const {
    for (int s = 1; s <= Count; ++s)
        if (!used_[s]) return s;
    // Returns 0 when slots 1..10 are all used; index 0 of the arrays is never a slot.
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
    // The log starts empty, end equal to start: slot 3 gets start 5600, end 5600 and limit 8400.
    r.LogEnd = r.LogStart;
    r.LogLimit = static_cast<std::int16_t>(slot * LogSpan);
}

void GraphSlots::drawSegments(PlotSurface& grid, int slot, Colour colour) const {
    // The surface's pen colour is saved here and put back at the end, so an erase in the
    // background colour does not change the pen that later drawing uses.
    const Colour pen = grid.penColour();
    grid.setPenColour(colour);
    grid.setRasterMode(PlotSurface::RasterMode::CopyPen);
    for (const LoggedSegment& s : segments_[slot]) {
        // A segment whose two ends are the same pixel is drawn as a single point.
        if (s.x1 == s.x2 && s.y1 == s.y2)
            grid.point(s.x1, s.y1);
        else
            grid.line(s.x1, s.y1, s.x2, s.y2);
    }
    grid.setPenColour(pen);
}

}  // namespace quorvane
