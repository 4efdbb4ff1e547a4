#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace quorvane {

// A clock for tests: waits return at once and only advance the time, and are recorded.
class FakeClock : public Clock {
public:
    std::int64_t millisecondsSinceEpoch() const override { return now_; }
    std::string todayText() const override { return today_; }
    void wait(int milliseconds) override {
        waits_.push_back(milliseconds);
        now_ += milliseconds;
    }

    void setNow(std::int64_t ms) { now_ = ms; }
    void setToday(const std::string& text) { today_ = text; }
    const std::vector<int>& waits() const { return waits_; }

private:
    std::int64_t now_ = 0;
    std::string today_ = "01-01-2027";
    std::vector<int> waits_;
};

}  // namespace quorvane
