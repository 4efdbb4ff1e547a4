/*
 * Turns a Qt key press into the entry box's own key event and decides whether the box claims it.
 * ToEntryKeyEvent gives Backspace, Delete and the arrow keys their own codes. Every other key
 * becomes KeyOther, carrying a character only when its text is one printable ASCII character.
 * BoxWantsKey then judges that event.
 */
#include "entry/QtEntryKeys.h"

namespace quorvane {

KeyModifiers ToKeyModifiers(Qt::KeyboardModifiers modifiers) {
    KeyModifiers mods;
    mods.shift = modifiers.testFlag(Qt::ShiftModifier);
    mods.ctrl = modifiers.testFlag(Qt::ControlModifier);
    mods.alt = modifiers.testFlag(Qt::AltModifier);
    return mods;
}

EntryKeyEvent ToEntryKeyEvent(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const KeyModifiers mods = ToKeyModifiers(modifiers);
    switch (key) {
        case Qt::Key_Backspace:
            return EntryKeyEvent::key(EntryKeyEvent::KeyBackspace, mods);
        case Qt::Key_Delete:
            return EntryKeyEvent::key(EntryKeyEvent::KeyDelete, mods);
        case Qt::Key_Left:
            return EntryKeyEvent::key(EntryKeyEvent::KeyLeft, mods);
        case Qt::Key_Up:
            return EntryKeyEvent::key(EntryKeyEvent::KeyUp, mods);
        case Qt::Key_Right:
            return EntryKeyEvent::key(EntryKeyEvent::KeyRight, mods);
        case Qt::Key_Down:
            return EntryKeyEvent::key(EntryKeyEvent::KeyDown, mods);
        default:
            break;
    }
    EntryKeyEvent event = EntryKeyEvent::key(EntryKeyEvent::KeyOther, mods);
    // Ctrl or Alt combinations never get a character, so Ctrl+C stays a KeyOther with no character
    // set and is left to the shortcuts.
    if (!mods.ctrl && !mods.alt && text.size() == 1) {
        const char16_t c = text.at(0).unicode();
        // Only 0x20 (space) through 0x7E pass, so a tab, a control code or a non-ASCII letter sets
        // no character.
        if (c >= 0x20 && c < 0x7F) event.character = static_cast<char>(c);
    }
    return event;
}

bool BoxWantsKey(const EntryKeyEvent& event) {
    switch (event.keyCode) {
        case EntryKeyEvent::KeyLeft:
        case EntryKeyEvent::KeyUp:
        case EntryKeyEvent::KeyRight:
        case EntryKeyEvent::KeyDelete:
            return true;
        case EntryKeyEvent::KeyBackspace:
            // Backspace with Ctrl or Alt held is not claimed, so such combinations stay with the
            // shortcuts.
            return !event.modifiers.ctrl && !event.modifiers.alt;
        default:
            return event.character != 0;
    }
}

}  // namespace quorvane
