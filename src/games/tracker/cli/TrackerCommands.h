#pragma once

#include <CLI/CLI.hpp>

#include "cli/support/CommandIo.h"

namespace quorvane {

// quorvane-cli tracker new|play|replay: Tracker's hidden graphs, games played from the command line and
// replays of stored games, as JSON.
void AddTrackerCommands(CLI::App& app, CommandIo& io);

}  // namespace quorvane
