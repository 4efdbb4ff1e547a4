#pragma once

namespace quorvane {

struct ScreenPoint {
    int left = 0;
    int top = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Where a screen of the given size goes to be centred in an area (the main window's client area):
// each difference halved with the fraction dropped, and never above or left of the area's corner.
ScreenPoint centredInArea(int areaWidth, int areaHeight, int screenWidth, int screenHeight);

// Where an unstretched title picture goes on its screen: centred across, and centred down in the
// height left above the 26 pixels kept for the hint line.
ScreenPoint fittedPicturePosition(int scaleWidth, int scaleHeight, int pictureWidth, int pictureHeight);

}  // namespace quorvane
