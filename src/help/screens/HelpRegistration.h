#pragma once

#include "help/HelpPage.h"
#include "ui/MenuItemId.h"
#include "ui/Program.h"

namespace quorvane {

class Clipboard;
class HelpScreen;
class HowToWrite;
class ScreenHost;

// What the instruction screens use beyond their host: the clipboard of How to Write's practice box.
struct HelpServices {
    Clipboard& clipboard;
};

// Opens an instruction or rules screen, or brings it forward when it is open already. It registers with
// `program` and checks `item` while active, and takes no edits. On a small display it fills the main
// window.
HelpScreen* OpenHelpScreen(ScreenHost& host, const HelpText& text, Program program, MenuItemId item);

// Opens "How to Write Equations" for a program (1..4), or brings the open one forward. While active it
// checks its program's "How to Write Equations" item and takes the Edit commands for its box. Each
// time it becomes active it takes the current program as its own; when no program (or Teacher
// Options) is current, the menus go back to its own program.
HowToWrite* OpenHowToWrite(ScreenHost& host, const HelpServices& services, Program program);

// A program's "How to Write Equations" item.
MenuItemId HowToWriteItemOf(Program program);

// Every program menu's "How to Write Equations" item opens How to Write Equations; "&Instructions",
// "See &Instructions" and the Zoglets rules items open their instruction and rules screens.
void RegisterHelp(ScreenHost& host, const HelpServices& services);

}  // namespace quorvane
