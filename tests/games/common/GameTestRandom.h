#pragma once

#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace quorvane::testing {

// The uniform generator from a fixed seed, so a failing seed can be run again.
class TestRandom : public Random {
public:
    explicit TestRandom(std::uint64_t seed = 1) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace quorvane::testing
