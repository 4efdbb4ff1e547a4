/*
 * Paints one equation row of the grapher's list on a plot surface. DrawListRow first highlights or
 * clears the row's band, then, unless erasing, prints the equation in the slot colour through
 * PrintEquation. PrintEquation walks the text a character at a time, placing each at its own
 * height and taking the next x from the surface's current position. The surface's pen colour,
 * width and font are saved and restored around the printing, so the caller's drawing state comes
 * back unchanged.
 */
#include "grapher/ListRowPainter.h"

#include <algorithm>

#include "grapher/CoordinateText.h"

namespace quorvane {

FontSpec ListFont() {
    return FontSpec{"Liberation Sans", 12, true, false};
}

namespace {

void PrintAt(PlotSurface& s, int x, int y, const std::string& text) {
    s.moveTo(x, y);
    s.text(text);
}

int PrintEquation(PlotSurface& s, int x, int top, const std::string& eq) {
    for (std::size_t i = 0; i < eq.size(); ++i) {
        const char c = eq[i];
        switch (c) {
            case '^':
                // The raised character is consumed here with ++i; a "^" at the very end prints
                // nothing.
                if (i + 1 < eq.size()) {
                    PrintAt(s, x, top - 3, std::string(1, eq[++i]));
                    x = s.currentX();
                }
                break;
            case '*':
                PrintAt(s, x, top + 3, "*");
                x = s.currentX();
                break;
            case '\\':
                // The list font is set back after π, since the rest of the equation is printed in
                // it.
                s.setFont(PiFont());
                PrintAt(s, x, top - 2, PiSign);
                x = s.currentX();
                s.setFont(ListFont());
                break;
            case '(':
            case ')':
                PrintAt(s, x, top - 2, std::string(1, c));
                x = s.currentX();
                break;
            case '.':
                // The decimal point is a single plotted dot rather than a glyph, with a fixed
                // 5-pixel advance.
                s.point(x + 2, top + 11);
                x += 5;
                break;
            case '-': {
                // The font's hyphen comes out as a dot at this size, which reads as a times sign;
                // the minus is drawn as a short bar at its height instead.
                const int advance = s.textWidth("-");
                // The bar runs from x + 1 to x + advance - 2, at least to x + 3: an advance of 4
                // gives columns x + 1 to x + 3.
                s.fillBox(x + 1, top + 10, x + std::max(advance - 2, 3), top + 11, s.penColour());
                x += advance;
                break;
            }
            default:
                PrintAt(s, x, top, std::string(1, c));
                x = s.currentX();
                break;
        }
    }
    return x;
}

}  // namespace

int DrawListRow(PlotSurface& s, const ListGeometry& g, int row, const std::string& equation, Colour colour,
                RowState state, int rightX) {
    const int top = g.rowTop(row);
    if (state == RowState::Selected) {
        // Selected paints the black box without clearing first; it starts 4 pixels in, where the
        // text starts.
        s.fillBox(g.listLeft + 4, top + 1, rightX, top + 19, colours::Black);
    } else if (state == RowState::Unselected || state == RowState::Erase) {
        // Raised exponents, pi and parentheses reach RaisedReach pixels above the band.
        s.fillBox(g.listLeft, top - RaisedReach, g.listRight - 1, top + 19, g.listBack);
        // The part over the grid is wiped white, not in the list's back colour.
        if (RunsOnOverGrid(g, rightX))
            s.fillBox(g.gridLeft, top - RaisedReach, rightX, top + 19, colours::White);
    }
    if (state == RowState::Erase) return rightX;

    const Colour pen = s.penColour();
    const FontSpec font = s.font();
    const int width = s.penWidth();
    s.setPenColour(colour);
    s.setPenWidth(2);
    s.setFont(ListFont());
    // The text starts 4 pixels right of the list's left edge, in line with the selection box; the
    // returned end becomes the row's new rightX.
    const int end = PrintEquation(s, g.listLeft + 4, top, equation);
    s.setPenColour(pen);
    s.setFont(font);
    s.setPenWidth(width);
    return end;
}

}  // namespace quorvane
