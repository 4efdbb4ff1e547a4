#pragma once

#include <optional>
#include <string>

#include "entry/EntryKeyEvent.h"
#include "entry/EntryPainter.h"
#include "entry/EquationEntry.h"
#include "platform/Clipboard.h"
#include "platform/EditItem.h"
#include "platform/MessageLine.h"

namespace quorvane {

// The editing operations of one equation box: keys, mouse, selection and clipboard. Works on the
// screen's EquationEntry and draws through its EntryPainter; messages go to the screen's message line.
class EntryEditor {
public:
    EntryEditor(EquationEntry& entry, EntryPainter& painter, MessageLine& messages, Clipboard& clipboard);

    // Sets maxCells and screenKind, measures the geometry, clears the box and activates the pointer.
    // Returns the width the box needs.
    int SetUpEntry(int maxCells, ScreenKind kind);

    // The editing step for one code: a character, or one of entry_code.
    void EntryKey(int code);
    void EntryKeyPress(char keyAscii);
    // Arrows, Up and Delete become editing codes; Shift+Backspace and Shift+Delete clear the box.
    // Returns true when the key was used (it then types no character).
    bool EntryKeyDown(int keyCode, KeyModifiers modifiers);

    void EntryMouseDown(KeyModifiers modifiers, int x, int y);
    void EntryMouseMove(bool buttonDown, KeyModifiers modifiers, int x, int y);
    void EntryMouseUp();
    void EntryDblClick();

    void EditEntry(EditItem item);

    void ClearEntry();
    void ClearSelection();
    void CountCells();
    void PlacePointer(int x);
    void ExtendSelection(int x);

    void HidePointer() { painter_.HidePointer(); }
    void ShowPointer() { painter_.ShowPointer(); }
    void BlinkPointer() { painter_.BlinkPointer(); }

    // The selected characters in entry form ("" without a selection).
    std::string SelectedText() const;

private:
    int CellAt(int x) const;
    void RecomputePointerChar();
    void RecomputeSelectionChars();
    void Copy();
    // The editing steps after the arrows; returns true when text was changed.
    bool EditText(int code);
    bool DeleteSelection();
    bool Backspace();
    bool DeleteForward();
    // Completes a pending exponent: true when done, false when refused, nullopt when no
    // placeholder is waiting and the code is an ordinary key.
    std::optional<bool> CompleteExponent(int code);
    bool InsertCharacter(char c);
    bool Paste();
    void Insert(const std::string& piece);

    EquationEntry& entry_;
    EntryPainter& painter_;
    MessageLine& messages_;
    Clipboard& clipboard_;
};

}  // namespace quorvane
