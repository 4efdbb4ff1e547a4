#pragma once

namespace quorvane {

// What the program knows about the display: its size in pixels and how many twips (1/1440 inch)
// one pixel is. A display at 96 dots per inch has 15 twips per pixel; "large fonts" at 120 dpi has 12.
struct DisplayMetrics {
    int widthPixels = 1024;
    int heightPixels = 768;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;

    int widthTwips() const { return widthPixels * twipsPerPixelX; }
    int heightTwips() const { return heightPixels * twipsPerPixelY; }

    // Twips per pixel for a display of the given logical dots per inch (96 gives 15).
    static int twipsPerPixelForDpi(double dotsPerInch);
};

// Below 1024 x 768 pixels the screens open in their twin layouts.
bool isSmallDisplay(const DisplayMetrics& display);
// Anything but 15 twips per pixel both ways.
bool hasLargeFonts(const DisplayMetrics& display);
// Screens are maximised instead of centred when the display is at most 7200 twips high.
bool screensOpenMaximised(const DisplayMetrics& display);

}  // namespace quorvane
