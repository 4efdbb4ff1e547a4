#pragma once

#include <random>

#include "platform/Random.h"

namespace quorvane {

// The uniform generator for programs without Qt, seeded from the clock and the system's entropy.
class SystemRandom : public Random {
public:
    SystemRandom();
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace quorvane
