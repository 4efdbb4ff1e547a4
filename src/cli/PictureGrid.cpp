/*
 * Sets white background, black pen and width 1, then draws the grapher's scaled grid in mode 2 or
 * the games' grid otherwise.
 */
#include "cli/PictureGrid.h"

#include "engine/figures/GameFigures.h"
#include "grapher/GridDrawing.h"

namespace quorvane {

void DrawPictureGrid(PlotSurface& surface, GridScale& grapherScale, const GraphRequest& r) {
    surface.setBackColour(colours::White);
    surface.setPenColour(colours::Black);
    surface.setPenWidth(1);
    if (r.Mode == 2) {
        DrawGrid(surface, grapherScale, r);
        return;
    }
    DrawGameGrid(surface, 0);
}

}  // namespace quorvane
