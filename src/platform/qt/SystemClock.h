#pragma once

#include <cstdint>
#include <string>

#include "platform/Clock.h"

namespace quorvane {

// The machine's clock. wait() blocks the calling thread for the time given.
class SystemClock : public Clock {
public:
    std::int64_t millisecondsSinceEpoch() const override;
    std::string todayText() const override;
    void wait(int milliseconds) override;
};

}  // namespace quorvane
