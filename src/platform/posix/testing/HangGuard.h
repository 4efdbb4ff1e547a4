#pragma once

#include <signal.h>
#include <unistd.h>

namespace quorvane {

// Ends the test program with a message when a step that must return at once is still waiting after the
// given time (a read blocked on a FIFO, say), so such a fault fails the test run instead of hanging it.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds) {
        struct sigaction action {};
        action.sa_handler = &HangGuard::onAlarm;
        sigemptyset(&action.sa_mask);
        sigaction(SIGALRM, &action, &previous_);
        alarm(seconds);
    }
    ~HangGuard() {
        alarm(0);
        sigaction(SIGALRM, &previous_, nullptr);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    static void onAlarm(int) {
        static const char text[] = "\nHangGuard: a step that must return at once is still waiting\n";
        (void)!write(2, text, sizeof text - 1);
        _exit(3);
    }
    struct sigaction previous_ {};
};

}  // namespace quorvane
