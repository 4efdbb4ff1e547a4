#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvane {

class PictureMaker;

// quorvane-cli check | graph | compile; args start after the command name. Returns the exit status.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// pictures makes the picture of --png; without it --png is refused.
int RunGraphCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    PictureMaker* pictures = nullptr);
int RunCompileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quorvane
