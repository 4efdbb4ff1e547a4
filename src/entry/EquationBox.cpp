/*
 * Ties one EquationEntry to its painter, editor and undo history, and forwards the screen's events
 * to them while the box is enabled. Keys and edits go to the editor first and are then offered to
 * the history. The history stores a snapshot only if the text or the selection changed.
 */
#include "entry/EquationBox.h"

namespace quorvane {

EquationBox::EquationBox(PlotSurface& surface, MessageLine& messages, Clipboard& clipboard)
    : painter_(entry_, surface), editor_(entry_, painter_, messages, clipboard), clipboard_(clipboard) {}

int EquationBox::SetUp(int maxCells, ScreenKind kind) {
    const int width = editor_.SetUpEntry(maxCells, kind);
    // Setting up again (loading saved work) keeps the history of the screen.
    if (entry_.undoCount == 0) history_.Start(entry_);
    return width;
}

bool EquationBox::KeyEvent(const EntryKeyEvent& event) {
    if (!enabled_) return false;
    bool used = editor_.EntryKeyDown(event.keyCode, event.modifiers);
    // Non-character keys are tried first; only a key they leave unused is typed as its character.
    if (!used && event.character != 0) {
        editor_.EntryKeyPress(event.character);
        used = true;
    }
    history_.TakeSnapshot(entry_);
    return used;
}

void EquationBox::MouseDown(KeyModifiers modifiers, int x, int y) {
    if (enabled_) editor_.EntryMouseDown(modifiers, x, y);
}

void EquationBox::MouseMove(bool buttonDown, KeyModifiers modifiers, int x, int y) {
    if (enabled_) editor_.EntryMouseMove(buttonDown, modifiers, x, y);
}

void EquationBox::MouseUp() {
    if (enabled_) editor_.EntryMouseUp();
}

void EquationBox::DoubleClick() {
    if (enabled_) editor_.EntryDblClick();
}

void EquationBox::EditEntry(EditItem item) {
    if (!enabled_) return;
    editor_.EditEntry(item);
    history_.TakeSnapshot(entry_);
}

bool EquationBox::Undo() {
    if (!enabled_ || !EntryUndoHistory::CanUndo(entry_)) return false;
    const int number = entry_.undoCount - 1;
    entry_.undoCount = number;
    // The pointer is erased while the old pointer fields still describe it, because Restore
    // overwrites them.
    painter_.HidePointer();
    history_.Restore(entry_, number);
    painter_.RedrawAll();
    painter_.ShowPointer();
    return true;
}

std::optional<EditMenuStates> EquationBox::EditMenuRefresh() const {
    if (!enabled_) return std::nullopt;
    EditMenuStates state;
    state.undo = EntryUndoHistory::CanUndo(entry_);
    state.cut = state.copy = state.remove = entry_.selectionActive;
    state.paste = !clipboard_.text().empty();
    return state;
}

void EquationBox::Tick() {
    if (enabled_) painter_.BlinkPointer();
}

void EquationBox::Paint() {
    painter_.RedrawAll();
}

void EquationBox::SetText(const std::string& text) {
    editor_.HidePointer();
    editor_.ClearEntry();
    // No snapshot is taken here; the next key or edit records the new text.
    entry_.text = text;
    editor_.CountCells();
    editor_.PlacePointer(painter_.CellX(entry_.cellCount + 1));
    painter_.RedrawAll();
}

}  // namespace quorvane
