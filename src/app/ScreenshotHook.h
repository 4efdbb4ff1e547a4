#pragma once

namespace quorvane {

class MDI;

// For looking at the program without a person at the keyboard (a display server with no window
// manager, a documentation build): when QUORVANE_SCREENSHOT names a PNG file, the program chooses
// the menu items listed in QUORVANE_SCREENSHOT_ITEMS (object names separated by ";", "menu:<name>"
// opens a menu), one every 700 ms, then saves a picture of the whole display there and ends.
// Without the variable it does nothing.
void installScreenshotHook(MDI& mdi);

}  // namespace quorvane
