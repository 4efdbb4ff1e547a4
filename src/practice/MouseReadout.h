#pragma once

#include <optional>
#include <string>

namespace quorvane {

// The practice's mouse read-out over the standard grid (x -10..10, y -8..8, 30 pixels a unit).
class MouseReadout {
public:
    // gridWidth and gridHeight are the grid surface's size in pixels; the axes are at the
    // origin's column and row.
    MouseReadout(int gridWidth, int gridHeight, int axisColumn = 300, int axisRow = 240);

    // The line to print for the mouse at a grid pixel: "Mouse is at  x = -9.97   y = 8", or nothing
    // when the mouse is still on the pixel shown last.
    std::optional<std::string> moved(int column, int row);
    // The read-out was cleared: the next move prints again.
    void cleared() { lastColumn_ = lastRow_ = -1; }

    float x(int column) const;
    float y(int row) const;

private:
    int right_;
    int bottom_;
    int axisColumn_;
    int axisRow_;
    int lastColumn_ = -1;
    int lastRow_ = -1;
};

}  // namespace quorvane
