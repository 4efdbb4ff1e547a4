#pragma once

#include <cstddef>
#include <vector>

#include "platform/Random.h"

namespace quorvane {

// Hands out the given values in turn, starting again after the last.
class SequenceRandom : public Random {
public:
    explicit SequenceRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override {
        if (values_.empty()) return 0.0;
        double v = values_[index_ % values_.size()];
        ++index_;
        return v;
    }

private:
    std::vector<double> values_;
    std::size_t index_ = 0;
};

}  // namespace quorvane
