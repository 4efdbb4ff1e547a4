#pragma once

namespace quorvane {

class Clipboard;
class EGRectGraph;
class MDI;

// Opens a new Vivadada Derared window with grid 1, 2 or 3 in the main window: the small-display
// twin when the display is small, the list shown or hidden as the menu says. The window registers
// with program 1 and its grid item, and takes the Edit, Save and Show/Hide Equations commands.
EGRectGraph* OpenGrapherScreen(MDI& mdi, Clipboard& clipboard, int gridNumber);

// The three grid items of the Vivadada Derared menu each open a new grapher window.
void RegisterGrapher(MDI& mdi, Clipboard& clipboard);

}  // namespace quorvane
