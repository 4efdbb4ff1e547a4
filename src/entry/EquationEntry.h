#pragma once

#include <string>

namespace quorvane {

// Which screen owns the box; it decides which letters the box accepts.
enum class ScreenKind {
    ZogletsNovice = 0,
    ZogletsExpert = 1,
    Grapher = 2,
    Practice = 3,
    Tracker = 4,
    HowToWrite = 5,
};

// The state of one equation box. The owning screen copies it whole for undo.
//
// `text` is in entry form: characters as typed, "^" plus one digit for a raised exponent (one cell),
// "\" for pi, "?" for an exponent whose digit is still awaited. Cell boundary k lies at
// x = leftMargin + k * cellWidth.
struct EquationEntry {
    int cellWidth = 0;
    int textHeight = 0;
    int leftMargin = 4;
    int textTop = 0;
    std::string text;
    std::string snapshotText;
    bool snapshotSelection = false;
    int undoCount = 0;
    ScreenKind screenKind = ScreenKind::Grapher;
    bool selectionActive = false;
    int selStart = 0;
    int selEnd = 0;
    int anchor = 0;
    int dragEnd = 0;
    int selTextStart = 0;
    int selTextEnd = 0;
    // Set by a double-click: a plain drag then leaves the whole-text selection alone.
    bool wholeSelected = false;
    bool pointerActive = false;
    int pointerCell = 0;
    int pointerChar = 0;
    // Blink phase: the pointer line was last drawn dark.
    bool pointerDrawn = false;
    int cellCount = 0;
    bool exponentPending = false;
    int maxCells = 0;

    bool operator==(const EquationEntry&) const = default;
};

}  // namespace quorvane
