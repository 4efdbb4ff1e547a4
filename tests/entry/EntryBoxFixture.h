#pragma once

#include <gtest/gtest.h>

#include <string>

#include "EntryTestKeys.h"
#include "entry/EntryText.h"
#include "entry/EquationBox.h"
#include "platform/MessageLine.h"
#include "platform/testing/MemoryClipboard.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane::testing {

// One box on a recording surface. The recording surface measures 8 pixels a character and 16 high,
// so cells are 11 pixels wide (boundary k at x = 4 + 11k), text is 16 high and starts at y = 7.
struct RecordedBox {
    static constexpr int CellWidth = 11;
    static constexpr int TextTop = 7;

    RecordedBox(ScreenKind kind, int maxCells)
        : surface(maxCells * CellWidth + 6, EntryPainter::BoxHeight), box(surface, messages, clipboard) {
        box.SetUp(maxCells, kind);
        box.Paint();
    }

    static int X(int cell) { return 4 + CellWidth * cell; }
    // A point in the middle of the cell, nearest to its left boundary.
    static int Near(int cell) { return X(cell) + 2; }

    void Keys(const std::string& script) {
        for (const EntryKeyEvent& key : ParseKeys(script))
            box.KeyEvent(key);
    }
    void Click(int x, bool shift = false) {
        KeyModifiers mods;
        mods.shift = shift;
        box.MouseDown(mods, x, 10);
        box.MouseUp();
    }
    void Drag(int fromX, int toX) {
        box.MouseDown({}, fromX, 10);
        box.MouseMove(true, {}, toX, 10);
        box.MouseUp();
    }
    void DoubleClick(int x) {
        Click(x);
        box.DoubleClick();
        box.MouseUp();
    }

    const EquationEntry& entry() const { return box.entry(); }

    // What must hold after every event: counts, pointer and selection agree with the text.
    void ExpectConsistent() const {
        const EquationEntry& e = entry();
        EXPECT_EQ(e.cellCount, entry_text::CountCells(e.text)) << e.text;
        EXPECT_LE(e.cellCount, e.maxCells) << e.text;
        EXPECT_GE(e.pointerCell, 0);
        EXPECT_LE(e.pointerCell, e.cellCount) << e.text;
        EXPECT_EQ(e.pointerChar, entry_text::CharsBeforeCell(e.text, e.pointerCell)) << e.text;
        if (e.selectionActive) {
            EXPECT_LT(e.selStart, e.selEnd);
            EXPECT_LE(e.selEnd, e.cellCount);
        }
    }

    RecordingSurface surface;
    StoredMessageLine messages;
    MemoryClipboard clipboard;
    EquationBox box;
};

}  // namespace quorvane::testing
