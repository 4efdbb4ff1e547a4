#pragma once

#include <string>
#include <vector>

#include "ToolProcessRun.h"
#include "ZogletsTestSupport.h"

namespace quorvane::testing {

// Runs the game commands' tool as its own process.
inline ToolRun RunTool(const std::vector<std::string>& args) {
    return RunToolProcess(ZOGLETS_CLI_TOOL, args);
}

}  // namespace quorvane::testing
