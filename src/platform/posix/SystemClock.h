#pragma once

#include "platform/Clock.h"

namespace quorvane {

// The real clock for programs without Qt (the command-line tool).
class SystemClock : public Clock {
public:
    std::int64_t millisecondsSinceEpoch() const override;
    std::string todayText() const override;
    void wait(int milliseconds) override;
};

}  // namespace quorvane
