#include "grapher/EGRectGraphLayout.h"

namespace quorvane {

ListGeometry EGRectGraphLayout::listGeometry() const {
    ListGeometry g;
    g.listLeft = list.left();
    g.listTop = list.top();
    g.listRight = list.right() + 1;
    g.gridLeft = grid.left();
    g.listBack = colours::White;
    return g;
}

namespace {

constexpr int RowsHigh = 10 * 20 + 2;

EGRectGraphLayout Plain(int gridWidth, int gridHeight, int boxWidth) {
    EGRectGraphLayout l;
    const int listWidth = 240;
    const int gridLeft = 8 + listWidth;
    const int gridTop = 110;
    const int rightColumn = gridLeft + gridWidth + 8;
    l.form = QSize(rightColumn + 124 + 8, gridTop + gridHeight + 24);

    const int boxLeft = (l.form.width() - boxWidth) / 2;
    l.box = QPoint(boxLeft, 8);
    l.lblEquation = QRect(boxLeft - 100, 8, 94, 30);
    l.btnOK = QRect(boxLeft + boxWidth + 8, 8, 130, 30);
    l.lblMessage = QRect(8, 44, l.form.width() - 16, 44);

    l.grid = QRect(gridLeft, gridTop, gridWidth, gridHeight);
    l.list = QRect(8, gridTop, listWidth, RowsHigh);
    l.lblMouse1 = QRect(8, gridTop + RowsHigh + 16, 200, 20);
    l.picMouseCoord = QRect(8, l.lblMouse1.bottom() + 3, listWidth - 8, 44);
    l.lblZoom1 = QRect(8, l.picMouseCoord.bottom() + 12, 200, 20);
    l.picZoomCenterCoord = QRect(8, l.lblZoom1.bottom() + 3, listWidth - 8, 44);

    int y = gridTop + 60;
    for (int i = 0; i < 6; ++i) {
        // Zoom and Zoom In are never shown together; they share a place.
        if (i == 1) y -= 36;
        if (i == 5) y += 24;
        l.zoomButtons[static_cast<std::size_t>(i)] = QRect(rightColumn, y, 124, 30);
        y += 36;
    }
    l.lowerLabelsRight = gridLeft - 8;
    l.upperLabelsLeft = rightColumn;
    l.lowerLabelsBottom = gridTop + gridHeight + 16;
    l.upperLabelsTop = gridTop - 16;
    return l;
}

EGRectGraphLayout Twin(int gridWidth, int gridHeight, int boxWidth) {
    EGRectGraphLayout l;
    const int column = 130;
    const int gridLeft = 4 + column;
    const int gridTop = 56;
    const int buttonsTop = gridTop + gridHeight + 4;
    const int buttonHeight = 21;
    l.form = QSize(gridLeft + gridWidth + 8 + 60, buttonsTop + buttonHeight + 4);

    // Left-aligned after its caption, so the box and the button fit 800 pixels.
    const int boxLeft = 92;
    l.box = QPoint(boxLeft, 4);
    l.lblEquation = QRect(boxLeft - 88, 4, 84, 30);
    l.btnOK = QRect(boxLeft + boxWidth + 6, 4, 124, 30);

    l.grid = QRect(gridLeft, gridTop, gridWidth, gridHeight);
    l.list = QRect(4, gridTop, column, RowsHigh);
    l.lblMouse1 = QRect(4, gridTop + RowsHigh + 4, column, 18);
    l.picMouseCoord = QRect(4, l.lblMouse1.bottom() + 1, column, 42);
    l.lowerLabelsRight = gridLeft - 8;
    l.upperLabelsLeft = gridLeft + gridWidth + 8;
    l.lowerLabelsBottom = gridTop + gridHeight + 16;
    l.upperLabelsTop = gridTop - 16;
    l.upperLabelsAboveRight = l.form.width() - 8;

    // The message takes the column down to the two lower bound labels (their tops are 45 pixels
    // above their bottom). The zoom centre's read-out covers its lower part while zooming, when the
    // message is short; the centre message before it has the whole height.
    const int messageTop = l.picMouseCoord.bottom() + 4;
    const int messageBottom = l.lowerLabelsBottom - 45 - 4;
    l.lblMessage = QRect(4, messageTop, column, messageBottom - messageTop + 1);
    l.picZoomCenterCoord = QRect(4, messageBottom - 41, column, 42);
    l.lblZoom1 = QRect(4, l.picZoomCenterCoord.top() - 19, column, 18);

    // The zoom buttons stand in one row under the grid; Zoom and Zoom In share a place.
    const int widths[6] = {96, 96, 100, 96, 130, 100};
    int x = gridLeft;
    for (int i = 0; i < 6; ++i) {
        if (i == 1) x = gridLeft;
        l.zoomButtons[static_cast<std::size_t>(i)] = QRect(x, buttonsTop, widths[i], buttonHeight);
        x += widths[i] + 8;
    }
    return l;
}

}  // namespace

EGRectGraphLayout LayoutGrapher(int gridWidth, int gridHeight, int boxWidth, bool twin) {
    return twin ? Twin(gridWidth, gridHeight, boxWidth) : Plain(gridWidth, gridHeight, boxWidth);
}

}  // namespace quorvane
