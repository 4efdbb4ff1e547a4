#pragma once

namespace quorvane {

class Clipboard;
class Dialogs;
class EGRectGraph;
class FileSystem;
class ScreenHost;
struct SavedGridRecord;

// What a Grapher window uses beyond its host: the clipboard of its list and box, the dialogs of
// Save and Set Bounds, and the files it saves to and opens from.
struct GrapherServices {
    Clipboard& clipboard;
    Dialogs& dialogs;
    FileSystem& files;
};

// Opens a new Vivadada Derared window with grid 1, 2 or 3: the small-display twin when the display
// is small, the list shown or hidden as the menu says, with its zoom, Set Bounds and Save. The window
// registers with program 1 and its grid item, and takes the Edit, Save and Show/Hide Equations
// commands.
EGRectGraph* OpenGrapherScreen(ScreenHost& host, const GrapherServices& services, int gridNumber);

// The same window rebuilt from a saved grid record (its grid becomes the menu's grid choice).
EGRectGraph* OpenSavedGrapherScreen(ScreenHost& host, const GrapherServices& services,
                                    const SavedGridRecord& record);

// The three grid items of the Vivadada Derared menu each open a new grapher window, and File >
// "&Open..." opens saved grids (.zoe, .ezo) in new ones.
void RegisterGrapher(ScreenHost& host, const GrapherServices& services);

}  // namespace quorvane
