/*
 * Edits one equation box whose state lives in EquationEntry: the text in entry form, cell
 * positions (pointer, selection, anchor, drag end) and the character offsets that match them. Key
 * and menu events funnel into EntryKey. It hides the pointer, clears the message, maps alias
 * codes, moves the pointer for the arrows, filters by Accepted, edits through EditText, and
 * redraws. Mouse events go to PlacePointer and ExtendSelection. After any change to the text or
 * the cells, the character offsets are recomputed through entry_text. A typed caret is stored as a
 * '?' placeholder until a digit 1..9 replaces it with '^' and the digit.
 */
#include "entry/EntryEditor.h"

#include <algorithm>

#include "entry/EntryMessages.h"
#include "entry/EntryText.h"

namespace quorvane {

namespace {

bool IsLetter(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// Codes the box takes in a screen of this kind; the practice and Tracker screens take no letters
// but x and y.
bool Accepted(int code, ScreenKind kind) {
    // Paste, Backspace, Delete, the operators, the digits and x and y in either case are always
    // taken. Any other letter is taken except on the Practice and Tracker screens. Left and Right
    // are handled before this check.
    switch (code) {
        case entry_code::Paste:
        case entry_code::Backspace:
        case entry_code::Delete:
        case '(':
        case ')':
        case '*':
        case '+':
        case '-':
        case '.':
        case '/':
        case '=':
        case '^':
        case 'X':
        case 'Y':
        case 'x':
        case 'y':
            return true;
        default:
            break;
    }
    if (code >= '0' && code <= '9') return true;
    if (IsLetter(code)) return kind != ScreenKind::Practice && kind != ScreenKind::Tracker;
    return false;
}

}  // namespace

EntryEditor::EntryEditor(EquationEntry& entry, EntryPainter& painter, MessageLine& messages,
                         Clipboard& clipboard)
    : entry_(entry), painter_(painter), messages_(messages), clipboard_(clipboard) {}

int EntryEditor::SetUpEntry(int maxCells, ScreenKind kind) {
    entry_.maxCells = maxCells;
    entry_.screenKind = kind;
    const int width = painter_.MeasureGeometry(maxCells);
    ShowPointer();
    return width;
}

void EntryEditor::EntryKeyPress(char keyAscii) {
    // The cast through unsigned char gives characters above 127 the codes 128..255 instead of
    // negative values.
    EntryKey(static_cast<unsigned char>(keyAscii));
}

bool EntryEditor::EntryKeyDown(int keyCode, KeyModifiers modifiers) {
    switch (keyCode) {
        case EntryKeyEvent::KeyLeft:
            EntryKey(entry_code::Left);
            return true;
        case EntryKeyEvent::KeyUp:
            EntryKey(entry_code::Up);
            return true;
        case EntryKeyEvent::KeyRight:
            EntryKey(entry_code::Right);
            return true;
        case EntryKeyEvent::KeyDelete:
            // Delete with Shift alone clears the whole box; any other Delete deletes forward.
            if (modifiers.shiftOnly()) {
                ClearEntry();
            } else {
                EntryKey(entry_code::Delete);
            }
            return true;
        case EntryKeyEvent::KeyBackspace:
            // This returns false so that plain Backspace is not used here and arrives later as a
            // character.
            if (!modifiers.shiftOnly()) return false;  // plain Backspace arrives as a character
            ClearEntry();
            return true;
        default:
            return false;
    }
}

void EntryEditor::EntryKey(int code) {
    HidePointer();
    messages_.setText("");

    // Up types a caret, and square and curly brackets become parentheses.
    if (code == entry_code::Up) {
        code = '^';
    } else if (code == '[' || code == '{') {
        code = '(';
    } else if (code == ']' || code == '}') {
        code = ')';
    }

    if (code == entry_code::Left || code == entry_code::Right) {
        if (entry_.selectionActive) ClearSelection();
        // The recursive Backspace removes the '?' placeholder and steps the pointer back one cell,
        // so that step is Left's whole move. Right then moves one cell on from the new position.
        if (entry_.exponentPending) {
            // The placeholder goes; Left then stays where the caret was typed.
            EntryKey(entry_code::Backspace);
            if (code == entry_code::Left) return;
        }
        const int step = code == entry_code::Left ? -1 : 1;
        // The target cell goes through its pixel x and back through CellAt, which clamps it to
        // 0..cellCount, so an arrow at either end leaves the pointer where it is.
        PlacePointer(painter_.CellX(entry_.pointerCell + step));
        return;
    }

    if (!Accepted(code, entry_.screenKind)) {
        ShowPointer();
        return;
    }

    // Paste can change many cells, so it redraws the whole box; other edits redraw in part.
    if (EditText(code)) {
        if (code == entry_code::Paste) {
            painter_.RedrawAll();
        } else {
            painter_.DrawEntry(EntryPainter::DrawMode::Partial);
        }
    }
    ShowPointer();
}

bool EntryEditor::EditText(int code) {
    bool changed = false;
    // A selection is deleted first. Any key other than Backspace or Delete then goes on to type in
    // its place.
    if (entry_.selectionActive) {
        changed = DeleteSelection();
        // The selection was what Backspace and Delete delete.
        if (code == entry_code::Backspace || code == entry_code::Delete) return changed;
    }
    if (code == entry_code::Backspace) return Backspace() || changed;
    if (code == entry_code::Delete) return DeleteForward() || changed;
    if (entry_.exponentPending) {
        // A nullopt means no placeholder is waiting, so the code falls through to ordinary
        // handling.
        if (const auto done = CompleteExponent(code)) return *done || changed;
    }
    if (code == entry_code::Paste) return Paste() || changed;
    return InsertCharacter(static_cast<char>(code)) || changed;
}

bool EntryEditor::DeleteSelection() {
    RecomputeSelectionChars();
    // The erase uses character offsets recomputed from the selection's cells, and the pointer is
    // left at the selection's start.
    entry_.text.erase(static_cast<std::size_t>(entry_.selTextStart),
                      static_cast<std::size_t>(entry_.selTextEnd - entry_.selTextStart));
    entry_.pointerCell = entry_.selStart;
    entry_.selectionActive = false;
    entry_.selStart = entry_.selEnd = entry_.anchor = entry_.dragEnd = 0;
    entry_.wholeSelected = false;
    RecomputePointerChar();
    CountCells();
    return true;
}

bool EntryEditor::Backspace() {
    // Nothing lies before the pointer at the start of the text.
    if (entry_.pointerChar == 0) return false;
    // An exponent goes with its caret.
    const int length = entry_text::LengthOfCellEndingAt(entry_.text, entry_.pointerChar);
    entry_.text.erase(static_cast<std::size_t>(entry_.pointerChar - length),
                      static_cast<std::size_t>(length));
    // The counts are adjusted by one cell directly, without a recount, and the character offset by
    // the erased length.
    entry_.pointerCell -= 1;
    entry_.cellCount -= 1;
    entry_.pointerChar -= length;
    entry_.exponentPending = false;
    return true;
}

bool EntryEditor::DeleteForward() {
    // At the end of the text there is nothing to delete. The pointer stays where it is, and only
    // the cell count is recounted.
    if (entry_.pointerChar >= static_cast<int>(entry_.text.size())) return false;
    const int length = entry_text::CellLength(entry_.text, entry_.pointerChar);
    entry_.text.erase(static_cast<std::size_t>(entry_.pointerChar), static_cast<std::size_t>(length));
    CountCells();
    return true;
}

std::optional<bool> EntryEditor::CompleteExponent(int code) {
    const auto placeholder = static_cast<std::size_t>(entry_.pointerChar - 1);
    // With text "x?" and pointerChar 2, the placeholder is at index 1. pointerChar 0 is tested
    // first, so the text is not indexed at -1.
    if (entry_.pointerChar == 0 || entry_.text[placeholder] != '?') {
        // Nothing is waiting for a digit after all: the key is an ordinary key.
        entry_.exponentPending = false;
        return std::nullopt;
    }
    // The placeholder already fills the exponent's cell, so a full box still takes the digit.
    if (code < '1' || code > '9') {
        messages_.setText(entry_messages::Exponent);
        return false;
    }
    // "x?" followed by 3 becomes "x^3", with pointerChar 3. pointerCell and cellCount stay as they
    // are, because the placeholder's cell becomes the exponent's cell.
    entry_.text[placeholder] = '^';
    entry_.text.insert(placeholder + 1, 1, static_cast<char>(code));
    entry_.pointerChar += 1;
    entry_.exponentPending = false;
    return true;
}

bool EntryEditor::InsertCharacter(char c) {
    if (entry_.cellCount >= entry_.maxCells) {
        messages_.setText(entry_messages::NoMoreRoom);
        return false;
    }
    const std::string& text = entry_.text;
    const int at = entry_.pointerChar;
    if (c == '^') {
        // A caret right after a finished exponent is refused with a message.
        if (at > 1 && entry_text::ExponentEndsAt(text, at)) {
            messages_.setText(entry_messages::Exponent);
            return false;
        }
        entry_.exponentPending = true;
        c = '?';
    }
    // p or P is stored as a backslash unless the two characters before the pointer are "ex".
    if ((c == 'p' || c == 'P') &&
        !(at >= 2 && text.compare(static_cast<std::size_t>(at - 2), 2, "ex") == 0)) {
        c = '\\';
    }

    auto charsAt = [&text](int from) {
        return std::string_view(text).substr(static_cast<std::size_t>(from), 3);
    };
    // If a three-letter function name stands just before the pointer, or such a name followed by
    // '^' and one more character, any character but '(' gets an opening parenthesis inserted
    // first. For example, typing x after "sin^2" gives "sin^2(x". Straight after a plain name, '?'
    // is also let through. A caret typed after "sin^2" is refused earlier, as coming after an
    // exponent.
    const bool nameBefore = at > 2 && entry_text::IsFunctionName(charsAt(at - 3)) && c != '(' && c != '?';
    const bool nameWithPower = !nameBefore && at > 4 && entry_text::IsFunctionName(charsAt(at - 5)) &&
                               text[static_cast<std::size_t>(at - 2)] == '^' && c != '(';
    if (nameBefore || nameWithPower) {
        messages_.setText(entry_messages::FunctionArgument);
        // The parenthesis goes in only if there is room for both it and c. Otherwise c goes in
        // alone and the message still shows.
        if (entry_.cellCount + 1 < entry_.maxCells) {
            Insert("(");
            painter_.DrawEntry(EntryPainter::DrawMode::Partial);
        }
    }
    Insert(std::string(1, c));
    return true;
}

bool EntryEditor::Paste() {
    if (entry_.cellCount >= entry_.maxCells) {
        messages_.setText(entry_messages::NoMoreRoom);
        return false;
    }
    // Entry form goes in as it is; only what one line cannot show is left out.
    const std::string piece = entry_text::FirstCells(entry_text::PrintableOnly(clipboard_.text()),
                                                     entry_.maxCells - entry_.cellCount);
    if (piece.empty()) return false;
    Insert(piece);
    return true;
}

void EntryEditor::Insert(const std::string& piece) {
    // The pointer advances by the pasted cells; the count and the character offset are then
    // rebuilt from the text.
    entry_.text.insert(static_cast<std::size_t>(entry_.pointerChar), piece);
    entry_.pointerCell += entry_text::CountCells(piece);
    CountCells();
    RecomputePointerChar();
}

int EntryEditor::CellAt(int x) const {
    if (entry_.cellWidth <= 0) return 0;
    // Nearest boundary, halves to the even one.
    const int offset = x - entry_.leftMargin;
    int cell = offset / entry_.cellWidth;
    int rest = offset % entry_.cellWidth;
    if (rest < 0) {
        rest += entry_.cellWidth;
        cell -= 1;
    }
    if (2 * rest > entry_.cellWidth || (2 * rest == entry_.cellWidth && cell % 2 != 0)) cell += 1;
    return std::clamp(cell, 0, entry_.cellCount);
}

void EntryEditor::PlacePointer(int x) {
    HidePointer();
    entry_.pointerCell = CellAt(x);
    ShowPointer();
    // The anchor and the drag end both move to the pointer, so a later Shift+click extends from
    // here.
    entry_.anchor = entry_.dragEnd = entry_.pointerCell;
    RecomputePointerChar();
}

void EntryEditor::ExtendSelection(int x) {
    // Without a selection, the anchor is the current pointer cell.
    if (!entry_.selectionActive) entry_.anchor = entry_.dragEnd = entry_.pointerCell;
    const int end = CellAt(x);
    // An x landing in the same cell as the last drag end changes nothing, so no redraw is made.
    if (end == entry_.dragEnd) return;
    HidePointer();
    const int oldEnd = entry_.dragEnd;
    entry_.dragEnd = entry_.pointerCell = end;
    entry_.selectionActive = true;
    // When the drag comes back to the anchor, the selection is empty, and selectionActive is
    // turned off after the inversion.
    if (entry_.anchor == end) {
        entry_.selStart = entry_.selEnd = 0;
    } else {
        entry_.selStart = std::min(entry_.anchor, end);
        entry_.selEnd = std::max(entry_.anchor, end);
    }
    RecomputePointerChar();
    RecomputeSelectionChars();
    // Only the cells between the old and the new drag end are inverted, toggling just the change.
    painter_.InvertBetween(oldEnd, end);
    if (entry_.anchor == entry_.dragEnd) entry_.selectionActive = false;
    painter_.SyncPointerPhase();
}

void EntryEditor::EntryMouseDown(KeyModifiers modifiers, int x, int /*y*/) {
    // A waiting placeholder is removed before the mouse moves the pointer.
    if (entry_.exponentPending) EntryKey(entry_code::Backspace);
    if (modifiers.shift) {
        ExtendSelection(x);
        return;
    }
    if (entry_.selectionActive) ClearSelection();
    PlacePointer(x);
}

void EntryEditor::EntryMouseMove(bool buttonDown, KeyModifiers modifiers, int x, int /*y*/) {
    if (!buttonDown) return;
    // After a double-click selects everything, a plain drag leaves that selection alone; a drag
    // with any modifier held replaces it.
    if (entry_.wholeSelected && !modifiers.any()) return;
    entry_.wholeSelected = false;
    ExtendSelection(x);
}

void EntryEditor::EntryMouseUp() {
    ShowPointer();
}

void EntryEditor::EntryDblClick() {
    if (entry_.text.empty()) return;
    HidePointer();
    ClearSelection();
    // Select all starts at cell 0, and the x past the last cell is clamped by CellAt to cellCount.
    entry_.pointerCell = entry_.anchor = entry_.dragEnd = 0;
    // Any x beyond the last cell selects to the end.
    ExtendSelection(painter_.CellX(entry_.cellCount + 1));
    entry_.wholeSelected = true;
}

void EntryEditor::EditEntry(EditItem item) {
    // Cut, Copy and Delete act on a selection only: the menu's enabled state may be older than the
    // selection, and a shortcut must not empty the clipboard or eat a character.
    switch (item) {
        case EditItem::Cut:
            if (!entry_.selectionActive) return;
            // Cut copies and then sends Backspace, which deletes just the selection.
            Copy();
            EntryKey(entry_code::Backspace);
            break;
        case EditItem::Copy:
            if (entry_.selectionActive) Copy();
            break;
        case EditItem::Paste:
            EntryKey(entry_code::Paste);
            break;
        case EditItem::Delete:
            if (entry_.selectionActive) EntryKey(entry_code::Backspace);
            break;
    }
}

void EntryEditor::Copy() {
    RecomputeSelectionChars();
    // The selection's character offsets are refreshed before the text is taken.
    clipboard_.setText(SelectedText());
}

std::string EntryEditor::SelectedText() const {
    if (!entry_.selectionActive) return {};
    // The character offsets are derived from the selection's cells.
    const int from = entry_text::CharsBeforeCell(entry_.text, entry_.selStart);
    const int to = entry_text::CharsBeforeCell(entry_.text, entry_.selEnd);
    return entry_.text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

void EntryEditor::ClearEntry() {
    entry_.text.clear();
    entry_.pointerCell = entry_.pointerChar = entry_.cellCount = 0;
    entry_.selectionActive = false;
    entry_.selStart = entry_.selEnd = entry_.anchor = entry_.dragEnd = 0;
    entry_.selTextStart = entry_.selTextEnd = 0;
    entry_.wholeSelected = false;
    entry_.exponentPending = false;
    // The surface is cleared, as the text and every position have just been reset.
    painter_.ClearSurface();
}

void EntryEditor::ClearSelection() {
    // Without a selection, nothing is redrawn.
    if (!entry_.selectionActive) return;
    entry_.selectionActive = false;
    entry_.wholeSelected = false;
    // A full redraw removes the inverted cells.
    painter_.RedrawAll();
    ShowPointer();
}

void EntryEditor::CountCells() {
    entry_.cellCount = entry_text::CountCells(entry_.text);
}

void EntryEditor::RecomputePointerChar() {
    entry_.pointerChar = entry_text::CharsBeforeCell(entry_.text, entry_.pointerCell);
}

void EntryEditor::RecomputeSelectionChars() {
    entry_.selTextStart = entry_text::CharsBeforeCell(entry_.text, entry_.selStart);
    entry_.selTextEnd = entry_text::CharsBeforeCell(entry_.text, entry_.selEnd);
}

}  // namespace quorvane
