#pragma once

#include "records/BusyPointer.h"
#include "shell/BusyPointer.h"

namespace quorvane {

// The Records code's busy pointer shown over the whole program: the hourglass while a Records file
// is opened or waited for, the normal pointer again before any box asks the user something.
class HourglassPointer : public BusyPointer {
public:
    void showBusy() override { ShowBusy(); }
    void showIdle() override { ShowIdle(); }
};

}  // namespace quorvane
