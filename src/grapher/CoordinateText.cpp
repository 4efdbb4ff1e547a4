/*
 * Gives the mouse read-out and coordinate displays their text. A grid pixel is mapped to world
 * coordinates, each coordinate is formatted in its axis format (in multiples of pi on a pi axis),
 * and the pair is printed on a PlotSurface at a size and layout that fit its width.
 * PrintCoordinates measures with PartWidth and draws with PrintPart, so the two must set the same
 * fonts in the same order.
 */
#include "grapher/CoordinateText.h"

#include <algorithm>

#include "platform/NumberFormat.h"

namespace quorvane {

float MouseWorldX(const GridScale& s, const GraphRequest& r, int px,
                  const std::optional<CentreMark>& centre) {
    // The centre marker's column wins first. Then the left column and the y axis's column give
    // XMin and exactly 0, so no rounding remainder shows there. Other columns step from XMin: with
    // XMin -10 and 20 pixels per unit, px 50 gives -7.5.
    if (centre && px == centre->px) return centre->x;
    if (px == 0) return s.bounds.XMin;
    if (px == s.yAxisPx) return 0.0f;
    return s.bounds.XMin + static_cast<float>(px) / r.XPixelsPerUnit;
}

float MouseWorldY(const GridScale& s, const GraphRequest& r, int py,
                  const std::optional<CentreMark>& centre) {
    if (centre && py == centre->py) return centre->y;
    if (py == 0) return s.bounds.YMax;
    if (py == s.xAxisPy) return 0.0f;
    // Rows count down from YMax, so a larger py gives a smaller y.
    return s.bounds.YMax - static_cast<float>(py) / r.YPixelsPerUnit;
}

std::string CoordinateText(float value, bool inPi, const std::string& format) {
    if (value == 0.0f) return "0";
    const float shown = inPi ? value / GrapherPi : value;
    std::string text = FormatNumber(shown, format);
    // A pattern without decimals shows nothing for a value below one half.
    if (text.empty() || text == "-") text = "0";
    return text;
}

CoordinatePair CoordinatesOf(const GridScale& s, float x, float y) {
    CoordinatePair p;
    p.xText = CoordinateText(x, s.xInPi, s.xFormat);
    p.yText = CoordinateText(y, s.yInPi, s.yFormat);
    // A coordinate shown as "0" gets no π after it.
    p.xPi = s.xInPi && p.xText != "0";
    p.yPi = s.yInPi && p.yText != "0";
    return p;
}

FontSpec CoordinateFont(bool bold, int points) {
    return FontSpec{"DejaVu Sans", points, bold, false};
}

FontSpec PiFont(int points) {
    return FontSpec{"DejaVu Sans", points, false, false};
}

namespace {

constexpr int ReadoutPoints = 12;
constexpr int SmallestReadoutPoints = 7;
constexpr const char* PartGap = "   ";

void PrintPart(PlotSurface& s, const char* name, const std::string& text, bool pi, int points) {
    s.setFont(CoordinateFont(true, points));
    s.text(name);
    s.setFont(CoordinateFont(false, points));
    s.text(" = " + text);
    if (pi) {
        s.setFont(PiFont(points));
        // The regular font comes back after π, so the gap printed next is not in the pi font.
        s.text(PiSign);
        s.setFont(CoordinateFont(false, points));
    }
}

int PartWidth(PlotSurface& s, const char* name, const std::string& text, bool pi, int points) {
    s.setFont(CoordinateFont(true, points));
    int width = s.textWidth(name);
    s.setFont(CoordinateFont(false, points));
    width += s.textWidth(" = " + text);
    if (pi) {
        s.setFont(PiFont(points));
        width += s.textWidth(PiSign);
    }
    return width;
}

}  // namespace

int PrintCoordinates(PlotSurface& s, const CoordinatePair& p, bool twoLines) {
    const Colour pen = s.penColour();
    const FontSpec font = s.font();
    // The whole text is always shown: the pair goes on two lines when one line would not fit, and
    // the type gets smaller when a part alone is wider than the picture (a deep zoom's long numbers).
    int points = ReadoutPoints;
    bool two = twoLines;
    // Sizes run from 12 points down to 7. Without twoLines, two lines are used only when one line
    // overflows at the size being tried. The loop stops at the first size where the wider line
    // fits, or at 7 even if nothing fits. For example, with width 300, parts 180 and 150 and a gap
    // of 20, one line needs 350, so two lines are used and 180 fits at 12 points.
    for (;; --points) {
        const int x = PartWidth(s, "x", p.xText, p.xPi, points);
        const int y = PartWidth(s, "y", p.yText, p.yPi, points);
        s.setFont(CoordinateFont(false, points));
        const int gap = s.textWidth(PartGap);
        if (!twoLines) two = x + gap + y > s.width();
        if ((two ? std::max(x, y) : x + gap + y) <= s.width() || points == SmallestReadoutPoints) break;
    }
    // Text is drawn without a background: clearing does what printing blanks after it would do.
    s.clear();
    s.setPenColour(colours::Black);
    s.moveTo(0, 0);
    PrintPart(s, "x", p.xText, p.xPi, points);
    int end = s.currentX();
    if (two) {
        s.moveTo(0, 20);
    } else {
        s.text(PartGap);
    }
    PrintPart(s, "y", p.yText, p.yPi, points);
    // end is the farther of the two line ends, or the end of the single line.
    end = std::max(end, s.currentX());
    s.setPenColour(pen);
    s.setFont(font);
    return end;
}

}  // namespace quorvane
