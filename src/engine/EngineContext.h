#pragma once

#include <string>

#include "engine/GraphEngine.h"

namespace quorvane {

class PlotSurface;
class MessageLine;

// The working state of one graph operation.
struct GraphEngine::Context {
    GraphRequest& request;
    PlotSurface& surface;
    MessageLine& scoreLabel;

    bool firstArcSet = true;      // the first arc set always records its anchor
    bool drawSuppressed = false;  // a flagged Tracker: classified completely, not drawn
    int keyPointCount = 0;        // key points written by the current arc set
    std::string templateText;     // the template the registers belong to
    PlotPoint previous{};         // the plot's previous point

    // A pending partial segment of a crossing hit, in pixels, still to be erased.
    bool partialPending = false;
    int partialX1 = 0, partialY1 = 0, partialX2 = 0, partialY2 = 0;
};

}  // namespace quorvane
