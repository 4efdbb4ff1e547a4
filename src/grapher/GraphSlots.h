#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/GraphEngine.h"

#include "engine/GraphRequest.h"
#include "platform/Colour.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The ten graph slots of a grapher screen. Each slot has its colour and keeps every segment its graph
// drew, however many, so erasing and repainting a graph are always whole. The request's point log
// keeps the slot's part of it as well, from its base (s - 1) * 2800 up to s * 2800 (at most 699
// segments), for what reads the request.
class GraphSlots {
public:
    static constexpr int Count = 10;
    static constexpr int LogSpan = 2800;

    // Slots 1 and 6 light red, 2 and 7 green, 3 and 8 light blue, 4 and 9 light magenta, 5 and 10
    // orange.
    static Colour colourOf(int slot);
    static int logBase(int slot) { return (slot - 1) * LogSpan; }

    bool used(int slot) const { return used_[slot]; }
    // The lowest slot that no listed graph uses, or 0 when all are in use.
    int lowestFree() const;
    // The slot now holds a listed graph whose segments end at logEnd.
    void take(int slot, std::int16_t logEnd);
    void free(int slot) {
        used_[slot] = false;
        segments_[slot].clear();
    }
    std::int16_t logEnd(int slot) const { return logEnd_[slot]; }
    void setLogEnd(int slot, std::int16_t end) { logEnd_[slot] = end; }

    // Points the request's log and pen at the slot before a graph operation.
    static void prepareRequest(GraphRequest& request, int slot);
    // The slot's own log, emptied, for the engine to fill during a graph operation.
    std::vector<LoggedSegment>& freshLog(int slot) {
        segments_[slot].clear();
        return segments_[slot];
    }
    const std::vector<LoggedSegment>& segments(int slot) const { return segments_[slot]; }

    // Draws the slot's logged segments in the given colour (its own, or the background to erase).
    void drawSegments(PlotSurface& grid, int slot, Colour colour) const;

private:
    std::array<bool, Count + 1> used_{};
    std::array<std::int16_t, Count + 1> logEnd_{};
    std::array<std::vector<LoggedSegment>, Count + 1> segments_;
};

}  // namespace quorvane
