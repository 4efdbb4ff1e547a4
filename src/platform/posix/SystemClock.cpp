#include "platform/posix/SystemClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace quorvane {

std::int64_t SystemClock::millisecondsSinceEpoch() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string SystemClock::todayText() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

void SystemClock::wait(int milliseconds) {
    // Sleeps until that much time has really passed, even when a signal cuts a sleep short.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_until(until);
}

}  // namespace quorvane
