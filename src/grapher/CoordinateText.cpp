#include "grapher/CoordinateText.h"

#include <algorithm>

#include "platform/NumberFormat.h"

namespace quorvane {

float MouseWorldX(const GridScale& s, const GraphRequest& r, int px,
                  const std::optional<CentreMark>& centre) {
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
    p.xPi = s.xInPi && p.xText != "0";
    p.yPi = s.yInPi && p.yText != "0";
    return p;
}

FontSpec CoordinateFont(bool bold) {
    return FontSpec{"DejaVu Sans", 12, bold, false};
}

FontSpec PiFont() {
    return FontSpec{"DejaVu Sans", 12, false, false};
}

namespace {

void PrintPart(PlotSurface& s, const char* name, const std::string& text, bool pi) {
    s.setFont(CoordinateFont(true));
    s.text(name);
    s.setFont(CoordinateFont(false));
    s.text(" = " + text);
    if (pi) {
        s.setFont(PiFont());
        s.text(PiSign);
        s.setFont(CoordinateFont(false));
    }
}

}  // namespace

int PrintCoordinates(PlotSurface& s, const CoordinatePair& p, bool twoLines) {
    const Colour pen = s.penColour();
    // Text is drawn without a background: clearing does what printing blanks after it would do.
    s.clear();
    s.setPenColour(colours::Black);
    s.moveTo(0, 0);
    PrintPart(s, "x", p.xText, p.xPi);
    int end = s.currentX();
    if (twoLines) {
        s.moveTo(0, 20);
    } else {
        s.text("   ");
    }
    PrintPart(s, "y", p.yText, p.yPi);
    end = std::max(end, s.currentX());
    s.setPenColour(pen);
    return end;
}

}  // namespace quorvane
