#pragma once

namespace quorvane {

// The hourglass pointer that frames busy work and every wait for a file. The program shows it over
// every window (HourglassPointer); tools and tests use NoBusyPointer. showIdle always ends the busy
// state, however many showBusy calls came before it.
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

// Frames a step with the busy pointer, also when the step leaves early.
class BusyScope {
public:
    explicit BusyScope(BusyPointer& pointer) : pointer_(pointer) { pointer_.showBusy(); }
    ~BusyScope() { pointer_.showIdle(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyPointer& pointer_;
};

}  // namespace quorvane
