/*
 * Fans each drawing call out to every part, shifting screen coordinates into the part's own by
 * subtracting its left and top. The spanning surface holds its own pen colour, width, raster mode,
 * font and current position. OnPart lends these to a part for a single call and then restores the
 * part's own, so settings made directly on a part survive. Text is measured on the first part with
 * the spanning font swapped in for the measurement.
 */
#include "grapher/SpanningSurface.h"

namespace quorvane {

SpanningSurface::SpanningSurface(int width, int height, std::vector<Part> parts)
    : width_(width), height_(height), parts_(std::move(parts)) {}

namespace {

// Draws on one part with the spanning surface's pen and font, and gives the part its own back: the
// grid's pen stays what the grid and the engine set.
template <typename Draw>
void OnPart(PlotSurface& part, Colour colour, int width, PlotSurface::RasterMode mode, const FontSpec& font,
            Draw draw) {
    // The part's pen, mode and font are saved before the draw and put back after it, so whatever
    // set them on the part keeps its settings.
    const Colour keptColour = part.penColour();
    const int keptWidth = part.penWidth();
    const PlotSurface::RasterMode keptMode = part.rasterMode();
    const FontSpec keptFont = part.font();
    part.setPenColour(colour);
    part.setPenWidth(width);
    part.setRasterMode(mode);
    part.setFont(font);
    draw(part);
    part.setPenColour(keptColour);
    part.setPenWidth(keptWidth);
    part.setRasterMode(keptMode);
    part.setFont(keptFont);
}

}  // namespace

void SpanningSurface::setPenColour(Colour colour) {
    penColour_ = colour;
}

void SpanningSurface::setPenWidth(int width) {
    // Widths below 1 become 1, so 0 or -3 both give 1.
    penWidth_ = width < 1 ? 1 : width;
}

void SpanningSurface::setRasterMode(RasterMode mode) {
    mode_ = mode;
}

void SpanningSurface::setFont(const FontSpec& font) {
    font_ = font;
}

void SpanningSurface::moveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void SpanningSurface::clear() {
    for (Part& p : parts_)
        p.surface->clear();
    // Clearing also sends the current position back to (0, 0).
    x_ = y_ = 0;
}

void SpanningSurface::line(int x1, int y1, int x2, int y2) {
    for (Part& p : parts_)
        OnPart(*p.surface, penColour_, penWidth_, mode_, font_,
               [&](PlotSurface& s) { s.line(x1 - p.left, y1 - p.top, x2 - p.left, y2 - p.top); });
    // The current position follows the last drawn point in screen coordinates, as on a single
    // surface.
    x_ = x2;
    y_ = y2;
}

void SpanningSurface::point(int x, int y) {
    for (Part& p : parts_)
        OnPart(*p.surface, penColour_, penWidth_, mode_, font_,
               [&](PlotSurface& s) { s.point(x - p.left, y - p.top); });
    x_ = x;
    y_ = y;
}

void SpanningSurface::fillBox(int x1, int y1, int x2, int y2, Colour colour) {
    for (Part& p : parts_)
        OnPart(*p.surface, penColour_, penWidth_, mode_, font_,
               [&](PlotSurface& s) { s.fillBox(x1 - p.left, y1 - p.top, x2 - p.left, y2 - p.top, colour); });
    x_ = x2;
    y_ = y2;
}

void SpanningSurface::text(const std::string& utf8) {
    for (Part& p : parts_) {
        OnPart(*p.surface, penColour_, penWidth_, mode_, font_, [&](PlotSurface& s) {
            // Each part is first moved to the shared current position, because a part's own
            // position is not kept in step with the spanning one.
            s.moveTo(x_ - p.left, y_ - p.top);
            s.text(utf8);
        });
    }
    // The position advances by the width measured on the first part; the vertical position stays.
    x_ += textWidth(utf8);
}

int SpanningSurface::textWidth(const std::string& utf8) const {
    if (parts_.empty()) return 0;
    PlotSurface& first = *parts_.front().surface;
    // The first part's font is swapped for the spanning font only for this measurement and then
    // restored; with no parts both width and height are 0.
    const FontSpec kept = first.font();
    first.setFont(font_);
    const int w = first.textWidth(utf8);
    first.setFont(kept);
    return w;
}

int SpanningSurface::textHeight(const std::string& utf8) const {
    if (parts_.empty()) return 0;
    PlotSurface& first = *parts_.front().surface;
    const FontSpec kept = first.font();
    first.setFont(font_);
    const int h = first.textHeight(utf8);
    first.setFont(kept);
    return h;
}

void SpanningSurface::repaint() {
    for (Part& p : parts_)
        p.surface->repaint();
}

}  // namespace quorvane
