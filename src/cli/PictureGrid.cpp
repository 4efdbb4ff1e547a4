#include "cli/PictureGrid.h"

#include <cmath>

#include "engine/figures/GameFigures.h"

namespace quorvane {

int GrapherGridWidth(const GraphRequest& r) {
    return static_cast<int>(std::lround((r.XMax - r.XMin) * r.XPixelsPerUnit)) + 1;
}

int GrapherGridHeight(const GraphRequest& r) {
    return static_cast<int>(std::lround((r.YMax - r.YMin) * r.YPixelsPerUnit)) + 1;
}

Colour GrapherSlotColour(int slot) {
    static constexpr Colour Colours[5] = {0x0000FF, 0x008000, 0xFF0000, 0xFF00FF, 0x0080F8};
    return Colours[(slot - 1 + 5) % 5];
}

void DrawPictureGrid(PlotSurface& surface, const GraphRequest& r) {
    surface.setBackColour(colours::White);
    surface.setPenColour(colours::Black);
    surface.setPenWidth(1);
    if (r.Mode == 2) {
        surface.clear();
        return;
    }
    DrawGameGrid(surface, 0);
}

}  // namespace quorvane
