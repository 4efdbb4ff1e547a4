// quorvane-cli: each program adds its commands through its registration; the answers are JSON on
// standard output, messages on standard error, and the exit status says how it went.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <vector>

#include "cli/EngineCommands.h"
#include "cli/support/CommandIo.h"
#include "cli/support/CommandLine.h"
#include "games/tracker/cli/TrackerCommands.h"
#include "games/zoglets/cli/ZogletsCommands.h"
#include "grapher/cli/GridCommands.h"
#include "practice/cli/PracticeCommands.h"
#include "records/cli/ListCommands.h"
#include "records/cli/RecordsCommand.h"

int main(int argc, char** argv) {
    using namespace quorvane;
    CLI::App app{"Quorvane from the command line: the graphing engine, saved grids and Records files.",
                 "quorvane-cli"};
    CommandIo io{std::cout, std::cerr};
    AddEngineCommands(app, io);
    AddGridCommands(app, io);
    AddRecordsCommands(app, io);
    AddListCommands(app, io);
    AddPracticeCommands(app, io);
    AddZogletsCommands(app, io);
    AddTrackerCommands(app, io);
    app.require_subcommand(1);
    return RunCommandLine(app, io, std::vector<std::string>(argv + 1, argv + argc));
}
