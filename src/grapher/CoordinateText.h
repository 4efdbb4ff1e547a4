#pragma once

#include <optional>
#include <string>

#include "engine/GraphRequest.h"
#include "grapher/GridScale.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The zoom centre while its marker is shown: the mouse read-out gives its exact coordinates at its
// pixel's column and row.
struct CentreMark {
    int px = 0;
    int py = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// World coordinates under a grid pixel as the mouse read-out shows them: the left column is the
// left bound, the top row the top bound, the axes' column and row are exactly 0.
float MouseWorldX(const GridScale& scale, const GraphRequest& request, int px,
                  const std::optional<CentreMark>& centre = std::nullopt);
float MouseWorldY(const GridScale& scale, const GraphRequest& request, int py,
                  const std::optional<CentreMark>& centre = std::nullopt);

// One coordinate as shown: "0" for exactly 0, otherwise the value (in multiples of pi on a pi axis)
// in the axis format.
std::string CoordinateText(float value, bool inPi, const std::string& format);

// What a coordinate display prints: "x = <x>[π]   y = <y>[π]" with "x" and "y" in bold.
struct CoordinatePair {
    std::string xText;
    bool xPi = false;  // a π follows the x text
    std::string yText;
    bool yPi = false;
};

CoordinatePair CoordinatesOf(const GridScale& scale, float x, float y);

// Clears the picture (so nothing of a longer earlier text stays) and prints a coordinate pair from
// its top left. With twoLines (the small-display layout) the y part stands 20 pixels lower.
// Returns the x where the longer line ends.
int PrintCoordinates(PlotSurface& picture, const CoordinatePair& pair, bool twoLines);

// The font of coordinate displays and bound labels, and the font pi is printed in.
FontSpec CoordinateFont(bool bold, int points = 12);
FontSpec PiFont(int points = 12);
// pi as it is printed.
inline constexpr const char* PiSign = "\xCF\x80";

}  // namespace quorvane
