/*
 * Works out each axis's label decimals from its two bound texts, and builds a grid's starting
 * bounds by converting StartingScale's scale into a ZoomBounds.
 */
#include "grapher/ZoomBounds.h"

#include <algorithm>

#include "grapher/GridScale.h"
#include "grapher/ZoomGridLink.h"

namespace quorvane {

void ZoomBounds::recomputeLabelDecimals() {
    xLabelDecimals =
        static_cast<std::int16_t>(std::max(LabelDecimals(texts[LowerX]), LabelDecimals(texts[UpperX])));
    yLabelDecimals =
        static_cast<std::int16_t>(std::max(LabelDecimals(texts[LowerY]), LabelDecimals(texts[UpperY])));
}

ZoomBounds ZoomBounds::startingGrid(int grid) {
    return ZoomBoundsOf(StartingScale(grid));
}

}  // namespace quorvane
