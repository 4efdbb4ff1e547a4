#pragma once

#include <functional>
#include <optional>

#include "ui/MenuItemId.h"
#include "ui/Program.h"

namespace quorvane {

class ScreenCommands;

// How a screen takes part in the activation protocol. The main window applies it every time the
// screen becomes active or stops being active, so a screen does not call the protocol itself.
struct ScreenRole {
    // The program whose menu is shown while the screen is active; None leaves the menus as they are.
    Program program = Program::None;
    // The menu item checked while the screen is active (the item that opened it).
    std::optional<MenuItemId> menuItem;
    // Set when the screen takes the Edit and File Save commands; it must live as long as the screen.
    ScreenCommands* commands = nullptr;
    // Title and welcome screens close when another screen becomes active.
    bool closesWhenAnotherActivates = false;
    // False for a window without the close box and system menu.
    bool controlBox = true;
    // Opens maximised whatever the display (the twin layouts).
    bool maximised = false;
    // Runs each time the screen becomes the active one, after its menus have been switched.
    std::function<void()> activated;
};

}  // namespace quorvane
