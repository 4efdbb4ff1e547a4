// A test-only program that runs the records subcommands as the command-line tool does.
#include <iostream>
#include <string>
#include <vector>

#include "records/cli/RecordsCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return quorvane::runRecordsCommand(args, std::cout, std::cerr, std::cin);
}
