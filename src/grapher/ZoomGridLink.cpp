/*
 * Copies a grid's bounds between ZoomBounds, indexed Lower X, Upper X, Lower Y, Upper Y, and
 * GridScale, which names each bound and has its own pi flag indices. Both directions carry values,
 * texts, pi flags and label decimals. ZoomViewOf and ZoomMarksOf read what the zoom needs from a
 * scale once it has been computed.
 */
#include "grapher/ZoomGridLink.h"

namespace quorvane {

void CopyZoomBoundsToScale(const ZoomBounds& b, GridScale& s) {
    s.bounds.XMin = b.values[ZoomBounds::LowerX];
    s.bounds.XMax = b.values[ZoomBounds::UpperX];
    s.bounds.YMin = b.values[ZoomBounds::LowerY];
    s.bounds.YMax = b.values[ZoomBounds::UpperY];
    s.XMinText = b.texts[ZoomBounds::LowerX];
    s.XMaxText = b.texts[ZoomBounds::UpperX];
    s.YMinText = b.texts[ZoomBounds::LowerY];
    s.YMaxText = b.texts[ZoomBounds::UpperY];
    s.piFlags[BoundXMin] = b.piFlags[ZoomBounds::LowerX];
    s.piFlags[BoundXMax] = b.piFlags[ZoomBounds::UpperX];
    s.piFlags[BoundYMin] = b.piFlags[ZoomBounds::LowerY];
    s.piFlags[BoundYMax] = b.piFlags[ZoomBounds::UpperY];
    s.xLabelDecimals = b.xLabelDecimals;
    s.yLabelDecimals = b.yLabelDecimals;
}

ZoomBounds ZoomBoundsOf(const GridScale& s) {
    ZoomBounds b;
    b.values = {s.bounds.XMin, s.bounds.XMax, s.bounds.YMin, s.bounds.YMax};
    b.texts = {s.XMinText, s.XMaxText, s.YMinText, s.YMaxText};
    b.piFlags = {s.piFlags[BoundXMin], s.piFlags[BoundXMax], s.piFlags[BoundYMin], s.piFlags[BoundYMax]};
    // The scale's label decimals are narrowed to the 16-bit fields of ZoomBounds.
    b.xLabelDecimals = static_cast<std::int16_t>(s.xLabelDecimals);
    b.yLabelDecimals = static_cast<std::int16_t>(s.yLabelDecimals);
    return b;
}

ZoomScaleView ZoomViewOf(const GridScale& s, const GraphRequest& r) {
    // Pixels per unit come from the request, while the label formats come from the scale.
    return ZoomScaleView{r.XPixelsPerUnit, r.YPixelsPerUnit, s.xFormat, s.yFormat};
}

std::vector<ZoomPixel> ZoomMarksOf(const GridScale& s) {
    std::vector<ZoomPixel> marks;
    // Only each mark's x and y are kept, in the scale's stored order.
    marks.reserve(s.markStore.size());
    for (const GridMark& m : s.markStore)
        marks.push_back({m.x, m.y});
    return marks;
}

}  // namespace quorvane
