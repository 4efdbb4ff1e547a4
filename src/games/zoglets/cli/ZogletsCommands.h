#pragma once

#include <CLI/CLI.hpp>

#include "cli/support/CommandIo.h"

namespace quorvane {

// quorvane-cli game new|play|show|replay: Zoglets boards, games played from the command line, saved
// games and replays, as JSON.
void AddZogletsCommands(CLI::App& app, CommandIo& io);

}  // namespace quorvane
