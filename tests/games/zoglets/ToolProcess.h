#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ZogletsTestSupport.h"

namespace quorvane::testing {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the game commands' tool as its own process.
inline ToolRun RunTool(const std::vector<std::string>& args) {
    TempFolder io;
    const std::string out = io.file("out"), err = io.file("err");
    pid_t child = fork();
    if (child == 0) {
        int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fdOut, 1);
        dup2(fdErr, 2);
        std::string tool = ZOGLETS_CLI_TOOL;
        std::vector<std::string> copies = args;
        std::vector<char*> argv{tool.data()};
        for (auto& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ToolRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto o = ReadBytes(out), e = ReadBytes(err);
    run.out.assign(o.begin(), o.end());
    run.err.assign(e.begin(), e.end());
    return run;
}

}  // namespace quorvane::testing
