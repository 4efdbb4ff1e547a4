#pragma once

#include "entry/EquationEntry.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// Draws an equation box on its surface: every character in a fixed-width cell with small
// per-character offsets, raised exponents, pi, the selection inverted, and a one-pixel pointer
// that blinks. Typing repaints only from the cell before the pointer; Paint, paste and undo
// repaint everything.
class EntryPainter {
public:
    enum class DrawMode { Partial, Full };

    // Height of every box in pixels.
    static constexpr int BoxHeight = 30;

    static FontSpec BoxFont();
    static FontSpec PiFont();

    EntryPainter(EquationEntry& entry, PlotSurface& surface);

    // With large fonts the pi symbol stands one pixel higher.
    void setLargeFonts(bool largeFonts) { largeFonts_ = largeFonts; }
    bool largeFonts() const { return largeFonts_; }

    // Measures cellWidth, textHeight and textTop in the box font, sets leftMargin, and returns the
    // width the box needs for maxCells cells.
    int MeasureGeometry(int maxCells);

    void DrawEntry(DrawMode mode);
    // Clears the surface and draws everything, the selection included.
    void RedrawAll();
    // Clears the surface; the pointer is gone with everything else.
    void ClearSurface();

    void BlinkPointer();
    void HidePointer();
    // After the pointer's column was drawn over: the pointer is not showing there now, so the blink
    // phase follows the column (dark only at the start of an inverted selection).
    void SyncPointerPhase();
    void ShowPointer() { entry_.pointerActive = true; }

    // Inverts the cells between two boundaries while a selection is extended, the old end first;
    // inverting the same cells again restores them.
    void InvertBetween(int oldEnd, int newEnd);
    // Inverts the cells of the active selection.
    void InvertSelection();

    int CellX(int cell) const { return entry_.leftMargin + cell * entry_.cellWidth; }

private:
    void DrawCell(int at, int x);
    void InvertColumns(int x1, int x2);
    bool PointerColumnIsDark() const;

    EquationEntry& entry_;
    PlotSurface& surface_;
    bool largeFonts_ = false;
};

}  // namespace quorvane
