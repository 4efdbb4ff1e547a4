#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/MenuItemId.h"

namespace quorvane {

// One item of a menu as the main window builds it.
struct MenuItemRow {
    MenuItemId id = MenuItemId::FileOpen;  // meaningless for a separator
    std::string name;      // object name of the item; empty for a separator
    std::string caption;   // "-" for a separator; "&" marks the access key, "&&" is an ampersand
    std::string shortcut;  // portable key text ("Ctrl+O", "Del", "Shift+F1"), empty for none
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    // What choosing the item hands to the screen it opens.
    int choice = 0;
    std::optional<RecordsSection> section;

    bool isSeparator() const { return caption == "-"; }
};

// One menu of the menu bar with its items, in order.
struct MenuRow {
    std::string name;
    std::string caption;
    bool visible = true;
    bool enabled = true;
    std::vector<MenuItemRow> items;
};

// The menu bar of the main window at start: File, Edit, Programs, the five program menus (all
// hidden until a program is chosen) and the Window menu (hidden, filled with the open windows).
std::vector<MenuRow> mainMenuTables();

}  // namespace quorvane
