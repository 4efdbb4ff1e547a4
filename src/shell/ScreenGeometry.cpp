#include "shell/ScreenGeometry.h"

namespace quorvane {

ScreenPoint centredInArea(int areaWidth, int areaHeight, int screenWidth, int screenHeight) {
    ScreenPoint p{(areaWidth - screenWidth) / 2, (areaHeight - screenHeight) / 2};
    // A screen larger than the area keeps its title bar and its left edge reachable.
    if (p.top < 0) p.top = 0;
    if (p.left < 0) p.left = 0;
    return p;
}

ScreenPoint fittedPicturePosition(int scaleWidth, int scaleHeight, int pictureWidth, int pictureHeight) {
    return {(scaleWidth - pictureWidth) / 2, (scaleHeight - pictureHeight - 26) / 2};
}

}  // namespace quorvane
