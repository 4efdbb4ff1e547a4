#pragma once

namespace quorvane {

// The hourglass pointer that frames every wait for a file. Screens pass their own; tools and tests
// use NoBusyPointer.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;
    virtual void showBusy() = 0;
    virtual void showIdle() = 0;
};

class NoBusyPointer : public BusyPointer {
public:
    void showBusy() override {}
    void showIdle() override {}
};

}  // namespace quorvane
