/*
 * Draws and erases the zoom centre's marker on the grid surface. Drawing borrows the surface's pen
 * and then puts its width and colour back; erasing paints a box in the surface's back colour.
 */
#include "grapher/ZoomMarker.h"

namespace quorvane {

void DrawZoomMarker(PlotSurface& grid, ZoomPixel at) {
    const int x = at.x, y = at.y;
    // Nine corners, the last repeating the first, close the outline with eight lines spanning x -
    // 4 to x + 3 and y - 4 to y + 3.
    const int corners[9][2] = {{x - 1, y - 4}, {x, y - 4}, {x + 3, y - 1}, {x + 3, y},    {x, y + 3},
                               {x - 1, y + 3}, {x - 4, y}, {x - 4, y - 1}, {x - 1, y - 4}};
    const int width = grid.penWidth();
    const Colour colour = grid.penColour();
    grid.setPenWidth(1);
    grid.setPenColour(ZoomMarkerColour);
    for (int i = 0; i + 1 < 9; ++i)
        grid.line(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1]);
    grid.setPenWidth(width);
    grid.setPenColour(colour);
}

void EraseZoomMarker(PlotSurface& grid, ZoomPixel at) {
    // The box from (x - 4, y - 4) to (x + 6, y + 6) covers every corner of the outline.
    grid.fillBox(at.x - 4, at.y - 4, at.x + 6, at.y + 6, grid.backColour());
}

}  // namespace quorvane
