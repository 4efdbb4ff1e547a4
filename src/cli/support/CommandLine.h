#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "cli/support/CommandIo.h"

namespace quorvane {

// Gives a command its usage text (lines starting "usage:"). "--help" after the command prints the
// text on out; an argument the command cannot take prints the problem and the text on err. Commands
// added to it afterwards share the text until they are given their own.
void SetUsage(CLI::App& command, const std::string& usage);

// Runs a command line (the words after the program name) through app: parses it and runs the chosen
// command's callback, which writes through io. "--help" prints the help of the command it follows on
// out (exit 0); an argument that does not parse prints "quorvane-cli: <problem>" and the usage of the
// command it belongs to on err (exit 2). Returns io.exitCode.
int RunCommandLine(CLI::App& app, CommandIo& io, const std::vector<std::string>& words);

}  // namespace quorvane
