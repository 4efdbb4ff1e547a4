// A test-only program that runs the records and list commands as the command-line tool does (its
// arguments are the words after the program name).
#include <iostream>
#include <string>
#include <vector>

#include "cli/support/CommandLine.h"
#include "records/cli/ListCommands.h"
#include "records/cli/RecordsCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"records and lists", "quorvane-cli"};
    quorvane::CommandIo io{std::cout, std::cerr};
    quorvane::AddRecordsCommands(app, io);
    quorvane::AddListCommands(app, io);
    app.require_subcommand(1);
    return quorvane::RunCommandLine(app, io, std::vector<std::string>(argv + 1, argv + argc));
}
