#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "RecordsTestSupport.h"

namespace quorvane::testing_support {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the test tool as its own process with the given arguments and standard input.
inline ToolRun runTool(const std::vector<std::string>& args, const std::string& input = "") {
    TempDir io;
    const std::string in = io.file("in"), out = io.file("out"), err = io.file("err");
    writeText(in, input);
    pid_t child = fork();
    if (child == 0) {
        int fdIn = open(in.c_str(), O_RDONLY);
        int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fdIn, 0);
        dup2(fdOut, 1);
        dup2(fdErr, 2);
        std::vector<char*> argv;
        std::string tool = RECORDS_CLI_TOOL;
        argv.push_back(tool.data());
        std::vector<std::string> copies = args;
        for (auto& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    ToolRun run;
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto o = readAll(out);
    auto e = readAll(err);
    run.out.assign(o.begin(), o.end());
    run.err.assign(e.begin(), e.end());
    return run;
}

}  // namespace quorvane::testing_support
