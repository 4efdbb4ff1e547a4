/*
 * Seeds a 64-bit Mersenne Twister once from the system entropy source and steady-clock ticks, then
 * draws uniform doubles in [0, 1).
 */
#include "platform/posix/SystemRandom.h"

#include <chrono>

namespace quorvane {

SystemRandom::SystemRandom() {
    std::random_device device;
    auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint64_t>(device()), ticks, ticks >> 32};
    engine_.seed(seed);
}

double SystemRandom::next() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

}  // namespace quorvane
