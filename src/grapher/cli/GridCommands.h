#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvane {

// quorvane-cli grid show FILE: prints a saved grid record as one JSON object. args start after
// "grid". Returns the exit status: 0 shown, 1 the file is not a saved grid or cannot be read (the
// message on err), 2 a usage error.
int runGridCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quorvane
