#pragma once

#include "platform/EditItem.h"
#include "platform/EditMenuStates.h"

namespace quorvane {

// What the main window's Edit, File > Save and Show/Hide Equations items do on the active screen.
// A screen with an equation box implements it and registers it when it opens; the main window calls
// it only while that screen is the active one.
class ScreenCommands {
public:
    virtual ~ScreenCommands() = default;

    // Called as the Edit menu opens (or just before one of its shortcut keys acts).
    virtual EditMenuStates editMenuStates() = 0;
    virtual void undo() = 0;
    virtual void editItem(EditItem item) = 0;
    // File > "&Save...". Screens that save nothing ignore it.
    virtual void save() {}
    // "&Show Equations Beside Grid" / "&Hide Equations Beside Grid"; only the Grapher has a list.
    virtual void showEquations(bool shown) { (void)shown; }
};

}  // namespace quorvane
