/*
 * Paints an equation box onto a PlotSurface from the shared EquationEntry record, and writes back
 * into that record. MeasureGeometry must run before any drawing, because every position comes from
 * CellX and the fields it fills in. DrawEntry walks the text cell by cell with the entry_text
 * rules, whitens each cell, draws its glyph, and then whitens the rest of the box. The pointer is
 * a one-pixel column drawn black or white in turn, and pointerDrawn records which was last drawn.
 * Inverting a selection can turn that column dark, so the blink phase is resynchronised after each
 * drawing.
 */
#include "entry/EntryPainter.h"

#include <algorithm>

#include "entry/EntryText.h"

namespace quorvane {

namespace {
// Pi is shown as the Unicode letter in a slightly larger plain face, as a symbol font would show it.
constexpr const char* PiGlyph = "\xCF\x80";
}  // namespace

FontSpec EntryPainter::BoxFont() {
    return FontSpec{"DejaVu Sans", 12, true, false};
}

FontSpec EntryPainter::PiFont() {
    return FontSpec{"DejaVu Sans", 14, false, false};
}

EntryPainter::EntryPainter(EquationEntry& entry, PlotSurface& surface) : entry_(entry), surface_(surface) {}

int EntryPainter::MeasureGeometry(int maxCells) {
    surface_.setFont(BoxFont());
    surface_.setBackColour(colours::White);
    // The width of one digit as it follows another, plus 3 pixels of spacing: if "0" measures 7
    // and "02" measures 14, cells are 10 wide.
    entry_.cellWidth = 3 + (surface_.textWidth("02") - surface_.textWidth("0"));
    entry_.textHeight = surface_.textHeight("0");
    entry_.textTop = (BoxHeight - entry_.textHeight) / 2;
    entry_.leftMargin = 4;
    // Six pixels beyond the cells, so 40 cells of 10 pixels need 406.
    return maxCells * entry_.cellWidth + 6;
}

void EntryPainter::DrawEntry(DrawMode mode) {
    const std::string& text = entry_.text;
    int at = 0;
    int cell = 0;
    if (mode == DrawMode::Partial && entry_.pointerCell > 0) {
        // Start at the cell before the pointer; a raised exponent is drawn from its caret.
        cell = entry_.pointerCell - 1;
        // Steps back over the whole cell before the pointer. For "x^2+" with the pointer after the
        // exponent (pointerChar 3, pointerCell 2), the cell ending at 3 is "^2", so drawing starts
        // at character 1 in cell 1.
        at = entry_.pointerChar - entry_text::LengthOfCellEndingAt(text, entry_.pointerChar);
        at = std::max(at, 0);
    }
    surface_.setFont(BoxFont());
    surface_.setRasterMode(PlotSurface::RasterMode::CopyPen);
    const int boxBottom = surface_.height() - 1;
    for (; at < static_cast<int>(text.size()); ++cell) {
        const int x = CellX(cell);
        // Whitens exactly cellWidth columns, starting one left of the cell boundary, so whatever
        // was drawn in this cell is gone before the new glyph goes in.
        surface_.fillBox(x - 1, 0, x - 2 + entry_.cellWidth, boxBottom, colours::White);
        surface_.setPenColour(colours::Black);
        DrawCell(at, x);
        at += entry_text::CellLength(text, at);
    }
    surface_.setPenColour(colours::Black);
    // What a deletion left behind goes with the rest of the box. A full drawing does the same, so
    // that a glyph wider than its cell is cut at the cell's edge however the box was drawn.
    surface_.fillBox(CellX(cell) - 1, 0, surface_.width() - 1, boxBottom, colours::White);
    // A partial drawing leaves the selection's inversion as it is; only a full drawing inverts it
    // again.
    if (mode == DrawMode::Full && entry_.selectionActive) InvertSelection();
    SyncPointerPhase();
}

void EntryPainter::DrawCell(int at, int x) {
    const std::string& text = entry_.text;
    const char c = text[static_cast<std::size_t>(at)];
    const int y = entry_.textTop;
    auto print = [this](int px, int py, const std::string& s) {
        surface_.moveTo(px, py);
        surface_.text(s);
    };
    // Only a caret with a character after it is raised. A lone trailing caret is a one-character
    // cell and falls to the default case.
    if (c == '^' && entry_text::CellLength(text, at) == 2) {
        print(x, y - entry_.textHeight / 5, std::string(1, text[static_cast<std::size_t>(at) + 1]));
        return;
    }
    switch (c) {
        case '?':
            print(x, y + 2, "^");
            break;
        case '-': {
            const int lineY = y + entry_.textHeight / 2;
            surface_.line(x + 3, lineY, x + 7, lineY);
            break;
        }
        case '\\': {
            surface_.setFont(PiFont());
            const int piHeight = surface_.textHeight(PiGlyph);
            // Lifts pi by the amount its taller font exceeds the box text, less one pixel. With
            // piHeight 17 and textHeight 14 it stands at y - 2, or y - 3 with large fonts.
            print(x, y + 1 - (piHeight - entry_.textHeight) - (largeFonts_ ? 1 : 0), PiGlyph);
            surface_.setFont(BoxFont());
            break;
        }
        case 'i':
        case 't':
        case 'l':
        case '/':
        case 'I':
        case 'T':
        case 'L':
            print(x + 3, y, std::string(1, c));
            break;
        case '.':
            // The decimal point is a filled two-by-two square, not the font's glyph.
            surface_.fillBox(x + 5, entry_.textHeight - 1, x + 6, entry_.textHeight, colours::Black);
            break;
        case '*':
            print(x + 1, y + 4, "*");
            break;
        case '(':
            print(x + 3, y - 1, "(");
            break;
        case ')':
            print(x + 1, y - 1, ")");
            break;
        case 'x':
        case 'y':
            print(x + 1, y, std::string(1, c));
            break;
        default:
            print(x, y, std::string(1, c));
            break;
    }
}

void EntryPainter::RedrawAll() {
    ClearSurface();
    DrawEntry(DrawMode::Full);
}

void EntryPainter::ClearSurface() {
    surface_.setBackColour(colours::White);
    surface_.clear();
    entry_.pointerDrawn = false;
}

void EntryPainter::BlinkPointer() {
    if (!entry_.pointerActive) return;
    const int savedWidth = surface_.penWidth();
    const Colour savedColour = surface_.penColour();
    const PlotSurface::RasterMode savedMode = surface_.rasterMode();
    surface_.setPenWidth(1);
    surface_.setRasterMode(PlotSurface::RasterMode::CopyPen);
    // Draws the opposite of the last phase, so two calls leave the column as it was. Pen width,
    // colour and raster mode are restored so that a timer tick cannot disturb other drawing.
    surface_.setPenColour(entry_.pointerDrawn ? colours::White : colours::Black);
    const int x = CellX(entry_.pointerCell) - 1;
    surface_.line(x, entry_.textTop, x, entry_.textTop + entry_.textHeight - 1);
    entry_.pointerDrawn = !entry_.pointerDrawn;
    surface_.setRasterMode(savedMode);
    surface_.setPenColour(savedColour);
    surface_.setPenWidth(savedWidth);
}

void EntryPainter::SyncPointerPhase() {
    entry_.pointerDrawn = PointerColumnIsDark();
}

bool EntryPainter::PointerColumnIsDark() const {
    // The first inverted column of a selection is CellX(selStart) - 1. That is the pointer's own
    // column only when the pointer sits at the selection's start.
    return entry_.selectionActive && entry_.pointerCell == entry_.selStart;
}

void EntryPainter::HidePointer() {
    if (!entry_.pointerActive) return;
    // On white the pointer shows when last drawn dark; on the inverted first column of a
    // selection it shows when last drawn white.
    const bool showing = PointerColumnIsDark() ? !entry_.pointerDrawn : entry_.pointerDrawn;
    if (showing) BlinkPointer();
    entry_.pointerActive = false;
}

void EntryPainter::InvertSelection() {
    InvertColumns(CellX(entry_.selStart) - 1, CellX(entry_.selEnd) - 2);
}

void EntryPainter::InvertBetween(int oldEnd, int newEnd) {
    if (oldEnd < newEnd) {
        InvertColumns(CellX(oldEnd) - 1, CellX(newEnd) - 2);
    } else {
        // Shrinking names the same columns as growing, from the other end. With cellWidth 10 and
        // leftMargin 4, ends 3 and 5 give columns 33 to 52 either way, so inverting again restores
        // them.
        InvertColumns(CellX(oldEnd) - 2, CellX(newEnd) - 1);
    }
}

void EntryPainter::InvertColumns(int x1, int x2) {
    if (x1 > x2) std::swap(x1, x2);
    const int savedWidth = surface_.penWidth();
    const PlotSurface::RasterMode savedMode = surface_.rasterMode();
    surface_.setPenWidth(1);
    surface_.setRasterMode(PlotSurface::RasterMode::NotXorPen);
    // Black in not-xor pen turns every pixel into its inverse.
    surface_.fillBox(x1, 0, x2, surface_.height() - 1, colours::Black);
    surface_.setRasterMode(savedMode);
    surface_.setPenWidth(savedWidth);
}

}  // namespace quorvane
