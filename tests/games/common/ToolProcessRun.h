/*
 * Runs a tool binary in a forked child with standard output and error redirected to files in a
 * temporary folder, waits for it, and returns its exit status and both outputs as text. The files
 * are read only after waitpid returns, so they hold everything the child wrote.
 */
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TemporaryFolder.h"

namespace quorvane::testing {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a game's commands tool as its own process, with its output and error streams caught in files.
inline ToolRun RunToolProcess(const std::string& toolPath, const std::vector<std::string>& args) {
    TemporaryFolder io;
    const std::string out = io.file("out"), err = io.file("err");
    const pid_t child = fork();
    if (child == 0) {
        const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fdOut, 1);
        dup2(fdErr, 2);
        // execv takes writable char pointers, so the path and arguments are copied into strings
        // the child owns, and their buffers are listed with a closing null.
        std::string tool = toolPath;
        std::vector<std::string> copies = args;
        std::vector<char*> argv{tool.data()};
        for (auto& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the stdio flushing and atexit handlers
        // inherited from the parent, and 127 marks a tool that could not start.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    auto readAll = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ToolRun run;
    // A child ended by a signal reports status -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readAll(out);
    run.err = readAll(err);
    return run;
}

}  // namespace quorvane::testing
