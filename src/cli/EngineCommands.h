#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvane {

// quorvane-cli check | graph | compile; args start after the command name. Returns the exit status.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunGraphCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCompileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quorvane
