#pragma once

#include <string>
#include <vector>

namespace quorvane {

// What the program is started with: the folder of the program file, beside which the default Records
// file sits, and the file names given after the program's own name, one argument one name.
struct StartUpCommand {
    std::string programFolder;
    std::vector<std::string> names;
};

}  // namespace quorvane
