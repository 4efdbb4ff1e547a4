#pragma once

#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace quorvane {

// The session's uniform generator, started from a seed. The main window seeds it from the clock when
// it loads, so every run deals new boards while a test that fixes the clock gets the same ones.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace quorvane
