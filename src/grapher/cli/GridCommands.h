#pragma once

#include <CLI/CLI.hpp>

#include <string>

#include "cli/support/CommandIo.h"

namespace quorvane {

// quorvane-cli grid show FILE: prints a saved grid record as one JSON object, a field a line. Exit 0
// shown; 1 the file is not a saved grid or cannot be read (the message on err); 2 a usage error.
void ShowSavedGrid(const std::string& path, CommandIo& io);

// quorvane-cli grid show FILE.
void AddGridCommands(CLI::App& app, CommandIo& io);

}  // namespace quorvane
