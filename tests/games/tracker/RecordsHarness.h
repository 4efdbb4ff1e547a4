#pragma once

#include "GamesRecordsHarness.h"
#include "TrackerTestSupport.h"

namespace quorvane::tracker_testing {

// A fresh Records file in a temporary folder, reached as a game reaches it, with scripted dialogs.
using RecordsHarness = quorvane::testing::GamesRecordsHarness;

}  // namespace quorvane::tracker_testing
