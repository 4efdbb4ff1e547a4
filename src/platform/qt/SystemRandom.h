#pragma once

#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace quorvane {

// A Mersenne Twister giving uniform values in [0, 1) with 53 random bits each.
class SystemRandom : public Random {
public:
    // Seeded from the clock.
    SystemRandom();
    explicit SystemRandom(std::uint32_t seed) : engine_(seed) {}

    double next() override;
    void reseed(std::uint32_t seed) { engine_.seed(seed); }
    // A seed from the clock's current time, as the program seeds its generator.
    static std::uint32_t clockSeed();

private:
    std::mt19937 engine_;
};

}  // namespace quorvane
