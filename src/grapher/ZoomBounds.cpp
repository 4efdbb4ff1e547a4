#include "grapher/ZoomBounds.h"

#include <algorithm>

#include "grapher/BoundsText.h"
#include "grapher/GridScale.h"

namespace quorvane {

void ZoomBounds::recomputeLabelDecimals() {
    xLabelDecimals = static_cast<std::int16_t>(
        std::max(BoundTextLabelDecimals(texts[LowerX]), BoundTextLabelDecimals(texts[UpperX])));
    yLabelDecimals = static_cast<std::int16_t>(
        std::max(BoundTextLabelDecimals(texts[LowerY]), BoundTextLabelDecimals(texts[UpperY])));
}

ZoomBounds ZoomBounds::startingGrid(int grid) {
    const GridBounds start = StartingGrid(grid);
    ZoomBounds b;
    b.values = {start.XMin, start.XMax, start.YMin, start.YMax};
    if (grid == 2) {
        b.texts = {"-2\\", "2\\", "-5", "5"};
        b.piFlags = {1, 1, 0, 0};
    } else if (grid == 3) {
        b.texts = {"-8", "8", "-8", "8"};
    }
    b.recomputeLabelDecimals();
    return b;
}

}  // namespace quorvane
