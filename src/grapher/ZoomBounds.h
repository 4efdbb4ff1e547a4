#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorvane {

// The bounds of a Grapher grid as zooming and Set Bounds change them: values, texts in entry form
// ("\" for pi after its factor), pi flags and the label decimals of each axis.
struct ZoomBounds {
    enum Index { LowerX = 0, UpperX = 1, LowerY = 2, UpperY = 3 };

    std::array<float, 4> values{-10.0f, 10.0f, -8.0f, 8.0f};  // XMin, XMax, YMin, YMax
    std::array<std::string, 4> texts{"-10", "10", "-8", "8"};
    std::array<std::int16_t, 4> piFlags{};  // 1 when that bound is in units of pi
    std::int16_t xLabelDecimals = 0;
    std::int16_t yLabelDecimals = 0;

    float XMin() const { return values[LowerX]; }
    float XMax() const { return values[UpperX]; }
    float YMin() const { return values[LowerY]; }
    float YMax() const { return values[UpperY]; }

    // The x axis is in pi units when XMin is, or when XMin is 0 and XMax is; y likewise.
    bool xInPi() const { return piFlags[LowerX] == 1 || (values[LowerX] == 0.0f && piFlags[UpperX] == 1); }
    bool yInPi() const { return piFlags[LowerY] == 1 || (values[LowerY] == 0.0f && piFlags[UpperY] == 1); }

    // Each axis takes the larger label decimals of its two texts.
    void recomputeLabelDecimals();

    // The starting bounds of grid 1, 2 or 3.
    static ZoomBounds startingGrid(int grid);
};

}  // namespace quorvane
