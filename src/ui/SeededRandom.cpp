#include "ui/SeededRandom.h"

namespace quorvane {

double SeededRandom::next() {
    // The top 53 bits as a fraction: every value is exact and 1.0 is never reached.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace quorvane
