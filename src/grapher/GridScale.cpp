#include "grapher/GridScale.h"

namespace quorvane {

GridBounds StartingGrid(int grid) {
    GridBounds b;
    if (grid == 2) {
        const float twoPi = 2.0f * 3.14159265358979f;  // single precision 6.2831855
        b.XMin = -twoPi;
        b.XMax = twoPi;
        b.YMin = -5.0f;
        b.YMax = 5.0f;
    } else if (grid == 3) {
        b.XMin = -8.0f;
        b.XMax = 8.0f;
        b.xSpan = 160;
    }
    return b;
}

void ApplyGridScale(GraphRequest& r, const GridBounds& b) {
    r.XPixelsPerUnit = 3.0f * b.xSpan / (b.XMax - b.XMin);
    r.YPixelsPerUnit = 3.0f * b.ySpan / (b.YMax - b.YMin);
    r.XStep = 1.0f / r.XPixelsPerUnit;
    r.YStep = 1.0f / r.YPixelsPerUnit;
    r.XTolerance = (b.XMax - b.XMin) / b.xSpan * 0.0001f;
    r.YTolerance = (b.YMax - b.YMin) / b.ySpan * 0.0001f;
    r.XMin = b.XMin;
    r.XMax = b.XMax;
    r.YMin = b.YMin;
    r.YMax = b.YMax;
}

}  // namespace quorvane
