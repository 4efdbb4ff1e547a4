#pragma once

#include <optional>

namespace quorvane {

class MDI;

// For looking at the program without a person at the keyboard (a display server with no window
// manager, a documentation build): when QUORVANE_SCREENSHOT names a PNG file, the program chooses
// the menu items listed in QUORVANE_SCREENSHOT_ITEMS (object names separated by ";", "menu:<name>"
// opens a menu), one every 700 ms, then saves a picture of the whole display there and ends.
// Without the variable it does nothing. The steps run in whatever event loop is running, a start-up
// message's included; finished() then tells the program not to go on.
class ScreenshotHook {
public:
    explicit ScreenshotHook(MDI& mdi);
    ScreenshotHook(const ScreenshotHook&) = delete;
    ScreenshotHook& operator=(const ScreenshotHook&) = delete;

    // The exit status once the picture has been taken (0 saved, 1 not saved).
    std::optional<int> finished() const { return finished_; }

private:
    std::optional<int> finished_;
};

}  // namespace quorvane
