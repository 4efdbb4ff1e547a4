// The Tracker commands of quorvane-cli as a program of their own, so tests run them as a process.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <vector>

#include "cli/support/CommandIo.h"
#include "cli/support/CommandLine.h"
#include "games/tracker/cli/TrackerCommands.h"

int main(int argc, char** argv) {
    using namespace quorvane;
    CLI::App app{"Tracker commands", "quorvane-cli"};
    CommandIo io{std::cout, std::cerr};
    AddTrackerCommands(app, io);
    app.require_subcommand(1);
    return RunCommandLine(app, io, std::vector<std::string>(argv + 1, argv + argc));
}
