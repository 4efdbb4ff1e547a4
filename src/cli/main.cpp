#include <iostream>
#include <string>
#include <vector>

#include "cli/EngineCommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "usage: quorvane-cli check|graph|compile ... (quorvane-cli COMMAND --help for more)\n";
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "check") return quorvane::RunCheckCommand(args, std::cout, std::cerr);
    if (command == "graph") return quorvane::RunGraphCommand(args, std::cout, std::cerr);
    if (command == "compile") return quorvane::RunCompileCommand(args, std::cout, std::cerr);
    std::cerr << "quorvane-cli: unknown command " << command
              << "\nusage: quorvane-cli check|graph|compile ...\n";
    return 2;
}
