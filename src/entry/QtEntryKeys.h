#pragma once

#include <QString>
#include <Qt>

#include "entry/EntryKeyEvent.h"

namespace quorvane {

KeyModifiers ToKeyModifiers(Qt::KeyboardModifiers modifiers);

// The box's view of a Qt key: the keys it handles before their character get their key codes;
// printable ASCII becomes the typed character unless Ctrl or Alt is held (those keys belong to the
// menus). Enter, Tab, Escape and the like type nothing, so they keep their usual meaning.
EntryKeyEvent ToEntryKeyEvent(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// True when the box would use the key if it were enabled: a screen lets the box have it before
// any shortcut.
bool BoxWantsKey(const EntryKeyEvent& event);

}  // namespace quorvane
