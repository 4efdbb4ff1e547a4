#pragma once

#include <QRect>
#include <QSize>
#include <array>

#include "grapher/ListRowPainter.h"

namespace quorvane {

// Where the grapher's controls stand, in screen pixels. The plain layout fits a 1024 x 768 display;
// the twin layout of small displays puts the list, the mouse read-out, the message (a tall box) and
// the zoom buttons in a narrow column left of the grid.
struct EGRectGraphLayout {
    QSize form;
    QRect lblEquation;
    QPoint box;  // top-left; the box centres itself across the screen
    QRect btnOK;
    QRect lblMessage;
    QRect list;
    QRect grid;
    QRect lblMouse1;
    QRect picMouseCoord;
    QRect lblZoom1;
    QRect picZoomCenterCoord;
    // btnZoom, btnZoomIn, btnZoomOut, btnExitZoom, btnUndoAllZooms, btnSetBounds.
    std::array<QRect, 6> zoomButtons;
    // The lower labels' right edge; the upper labels' left edge.
    int lowerLabelsRight = 0;
    int upperLabelsLeft = 0;
    // Bottom of the lower y label; top of the upper x label.
    int lowerLabelsBottom = 0;
    int upperLabelsTop = 0;
    // The small-display layout has too narrow a margin right of the grid for a zoomed bound: its
    // upper labels stand side by side just above the grid, the y label's right edge here.
    int upperLabelsAboveRight = 0;  // 0: the upper labels stand right of the grid, one over the other

    ListGeometry listGeometry() const;
};

// The layout for a grid of gridWidth pixels (601 or 481) and a box boxWidth pixels wide.
EGRectGraphLayout LayoutGrapher(int gridWidth, int gridHeight, int boxWidth, bool twin);

}  // namespace quorvane
