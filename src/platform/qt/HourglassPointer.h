#pragma once

#include "platform/BusyPointer.h"

namespace quorvane {

// The hourglass over the whole program while a long step runs, and the normal pointer again.
class HourglassPointer : public BusyPointer {
public:
    void showBusy() override;
    void showIdle() override;
};

}  // namespace quorvane
