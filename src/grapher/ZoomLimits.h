#pragma once

namespace quorvane {

// Would one more Zoom In still show distinct numbers at both sides of the centre, on both axes?
// The decimals shown for a number t are 4 - floor(log10 |t|) from 1 up, and 5 below 1.
bool ZoomInAllowed(float centreX, float centreY, float halfWidth, float halfHeight, bool xInPi, bool yInPi);

// Would one more Zoom Out keep every bound within 99999 (99999 pi on a pi axis)?
bool ZoomOutAllowed(float centreX, float centreY, float halfWidth, float halfHeight, bool xInPi, bool yInPi);

}  // namespace quorvane
