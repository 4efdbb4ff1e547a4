#pragma once

#include <optional>
#include <string>

#include "entry/EntryEditor.h"
#include "entry/EntryKeyEvent.h"
#include "entry/EntryPainter.h"
#include "entry/EntryUndoHistory.h"
#include "entry/EquationEntry.h"
#include "platform/EditMenuStates.h"

namespace quorvane {

// One equation box as its owning screen keeps it: the record, its drawing, its editing, and the
// undo history, with the screen's side of each event (snapshots after keys and edits, undo, the
// Edit menu refresh, and an enabled state that silences keys, undo and the refresh).
class EquationBox {
public:
    EquationBox(PlotSurface& surface, MessageLine& messages, Clipboard& clipboard);
    EquationBox(const EquationBox&) = delete;
    EquationBox& operator=(const EquationBox&) = delete;

    // Measures the box and activates the pointer; the first time, it also starts the undo history
    // with the box as it stands.
    // Returns the width the box needs in pixels (its height is EntryPainter::BoxHeight).
    int SetUp(int maxCells, ScreenKind kind);

    // A key previewed by the screen; true when the box used it.
    bool KeyEvent(const EntryKeyEvent& event);
    void MouseDown(KeyModifiers modifiers, int x, int y);
    void MouseMove(bool buttonDown, KeyModifiers modifiers, int x, int y);
    void MouseUp();
    void DoubleClick();

    void EditEntry(EditItem item);
    // Steps back one snapshot and repaints; false when there is nothing to undo or the box is off.
    bool Undo();
    // nullopt while the box is disabled: the menu keeps its states.
    std::optional<EditMenuStates> EditMenuRefresh() const;

    // One tick of the blink timer.
    void Tick();
    // Clears the surface and draws the whole box.
    void Paint();

    // Puts text from outside in the box (saved work, a replayed shot), the pointer at its end.
    void SetText(const std::string& text);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    EquationEntry& entry() { return entry_; }
    const EquationEntry& entry() const { return entry_; }
    EntryEditor& editor() { return editor_; }
    EntryPainter& painter() { return painter_; }
    const EntryPainter& painter() const { return painter_; }

private:
    EquationEntry entry_;
    EntryPainter painter_;
    EntryEditor editor_;
    EntryUndoHistory history_;
    Clipboard& clipboard_;
    bool enabled_ = true;
};

}  // namespace quorvane
