#pragma once

#include <string>

#include "grapher/GraphList.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// Where the list rows stand, in screen coordinates. Row i occupies the 20-pixel band starting
// 20 * (i - 1) below the list's top; the list reaches the grid's left edge.
struct ListGeometry {
    int listLeft = 0;
    int listTop = 0;
    int listRight = 0;  // the first column right of the list: the grid's left edge
    int gridLeft = 0;
    Colour listBack = colours::White;

    int rowTop(int row) const { return listTop + 20 * (row - 1); }
    // The row under a y inside the list (1-based); rows beyond the list count are not checked.
    static int rowAt(int yInList) { return yInList / 20 + 1; }
};

// The font of the list rows ("Arial" 12 bold).
FontSpec ListFont();

// How far the raised characters of a row reach above its band.
inline constexpr int RaisedReach = 3;

// Draws one row on the screen's surface in a state, and returns where its text now ends (the
// row's rightX; unchanged for Erase). Selected draws a black box under the text first; Unselected
// and Erase wipe the row's band in the list and, when the text ran on over the grid, the grid
// part up to rightX, each from RaisedReach pixels above the band so that no raised character is
// left behind (the caller prints the row above again, and repairs the grid); Erase stops there. The text is
// printed in the slot colour: "^" raises the next character 3 pixels, "*" stands 3 pixels lower, "\" is π,
// "(" and ")" stand 2 pixels higher, "." is a dot followed by a 5-pixel advance, "-" a short bar.
int DrawListRow(PlotSurface& screen, const ListGeometry& geometry, int row, const std::string& equation,
                Colour colour, RowState state, int rightX);

// True when a row whose text ends at rightX runs on over the grid.
inline bool RunsOnOverGrid(const ListGeometry& g, int rightX) {
    return rightX > g.gridLeft;
}

}  // namespace quorvane
