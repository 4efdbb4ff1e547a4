/*
 * Draws uniform doubles in [0, 1) from a Mersenne Twister seeded from the high-resolution clock
 * unless a seed is given.
 */
#include "platform/qt/SystemRandom.h"

#include <chrono>

namespace quorvane {

SystemRandom::SystemRandom() : engine_(clockSeed()) {}

std::uint32_t SystemRandom::clockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto t = static_cast<std::uint64_t>(ticks);
    // XOR folds the top 32 bits of the tick count into the bottom, so both halves affect the seed.
    return static_cast<std::uint32_t>(t ^ (t >> 32));
}

double SystemRandom::next() {
    // 27 + 26 bits over 2^53: never reaches 1, unlike a rounded floating-point division can.
    const std::uint64_t high = engine_() >> 5;
    const std::uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

}  // namespace quorvane
