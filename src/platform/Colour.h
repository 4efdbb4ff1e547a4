/*
 * Colours are packed into a 32-bit integer with red in the low byte, green in the next byte and
 * blue in the third. The helpers pack and unpack the channels.
 */
#pragma once

#include <cstdint>

namespace quorvane {

// Colours are 32-bit &H00BBGGRR values throughout the program (red = 255, blue = 0xFF0000).
using Colour = std::int32_t;

namespace colours {
inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour DarkGreen = 0x008000;
inline constexpr Colour GlobGreen = 0x00B000;
}  // namespace colours

// For example, DarkGreen 0x008000 unpacks to red 0, green 128 and blue 0.
inline constexpr int colourRed(Colour c) {
    return c & 0xFF;
}
inline constexpr int colourGreen(Colour c) {
    return (c >> 8) & 0xFF;
}
inline constexpr int colourBlue(Colour c) {
    return (c >> 16) & 0xFF;
}
// Each channel is masked to 8 bits, so an out-of-range value such as 256 wraps to 0.
inline constexpr Colour makeColour(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

}  // namespace quorvane
