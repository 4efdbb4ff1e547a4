#pragma once

namespace quorvane {

// The hourglass over the whole program while a long step runs, and back to the normal pointer.
// ShowIdle always ends the busy state, however many ShowBusy calls came before it.
void ShowBusy();
void ShowIdle();

// Frames a step with ShowBusy and ShowIdle, also when the step leaves early.
class BusyScope {
public:
    BusyScope() { ShowBusy(); }
    ~BusyScope() { ShowIdle(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace quorvane
