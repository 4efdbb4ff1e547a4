#pragma once

#include <cstdint>
#include <string>

namespace quorvane {

// Time as the program sees it: now, today's date, and blocking waits.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t millisecondsSinceEpoch() const = 0;
    // Today's date in the local "MM-DD-YYYY" form.
    virtual std::string todayText() const = 0;
    virtual void wait(int milliseconds) = 0;
};

}  // namespace quorvane
