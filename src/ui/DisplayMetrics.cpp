/*
 * Converts dots per inch to twips per pixel and classifies a display by its size in twips.
 */
#include "ui/DisplayMetrics.h"

#include <cmath>

namespace quorvane {

int DisplayMetrics::twipsPerPixelForDpi(double dotsPerInch) {
    const long dpi = std::lround(dotsPerInch);
    // A zero or negative dpi falls back to 15.
    if (dpi <= 0) return 15;
    // Integer division: 96 gives 15, 120 gives 12, 144 gives 10; above 1440 dpi it would be 0, so
    // it is raised to 1.
    const long twips = 1440 / dpi;
    return twips < 1 ? 1 : static_cast<int>(twips);
}

bool isSmallDisplay(const DisplayMetrics& display) {
    // Both sides scale by the same twips per pixel, so this compares pixels.
    return display.heightTwips() < 768 * display.twipsPerPixelY ||
           display.widthTwips() < 1024 * display.twipsPerPixelX;
}

bool hasLargeFonts(const DisplayMetrics& display) {
    return !(display.twipsPerPixelX == 15 && display.twipsPerPixelY == 15);
}

bool screensOpenMaximised(const DisplayMetrics& display) {
    return display.heightTwips() <= 7200;
}

}  // namespace quorvane
