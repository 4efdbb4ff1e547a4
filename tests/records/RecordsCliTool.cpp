// A test-only program that runs the records commands as the command-line tool does (its arguments are
// the words after "records").
#include <iostream>
#include <string>
#include <vector>

#include "cli/support/CommandLine.h"
#include "records/cli/RecordsCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"records", "quorvane-cli"};
    quorvane::CommandIo io{std::cout, std::cerr};
    quorvane::AddRecordsCommands(app, io);
    app.require_subcommand(1);
    std::vector<std::string> words{"records"};
    words.insert(words.end(), argv + 1, argv + argc);
    return quorvane::RunCommandLine(app, io, words);
}
