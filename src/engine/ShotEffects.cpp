// The Zoglets board while a shot is drawn: globs burst, absorbers stop the graph.
#include "engine/EngineContext.h"
#include "engine/WorldToPixel.h"
#include "platform/PlotSurface.h"

namespace quorvane {

void GraphEngine::drawShotSegment(Context& cx, const PlotFrame& f, PlotPoint from, PlotPoint to) {
    GraphRequest& r = cx.request;
    const PixelSegment px = SegmentToPixels(r, f.alongY, from, to);
    if (!px.visible) return;
    if (r.PenStyle == 0) cx.surface.setRasterMode(PlotSurface::RasterMode::CopyPen);
    cx.surface.setPenColour(r.PenColour);
    drawPixels(cx, px);
}

}  // namespace quorvane
