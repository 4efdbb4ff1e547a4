#pragma once

namespace quorvane {

// A uniform generator in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

}  // namespace quorvane
