#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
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

struct TerminalRun {
    ToolRun run;             // run.err stays empty: standard error is the terminal
    std::string screen;      // everything the terminal showed
    bool echoAfter = false;  // the terminal echoes again once the tool has ended
};

// Runs the test tool with a terminal (a pseudo-terminal) as its standard input and error, and types
// each answer once the tool has asked for it (the screen ends in ": "). Gives up waiting after ten
// seconds.
inline TerminalRun runToolAtTerminal(const std::vector<std::string>& args,
                                     const std::vector<std::string>& answers) {
    TerminalRun result;
    TempDir io;
    const std::string out = io.file("out");
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return result;
    const std::string slaveName = ptsname(master);
    const int slave = open(slaveName.c_str(), O_RDWR | O_NOCTTY);
    pid_t child = fork();
    if (child == 0) {
        setsid();
        int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(slave, 0);
        dup2(fdOut, 1);
        dup2(slave, 2);
        close(master);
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
    // Reads what the terminal shows until it has asked `prompts` questions (texts ending in ": "), or
    // until nothing more comes within the time.
    auto asked = [&] {
        std::size_t count = 0;
        for (std::size_t at = result.screen.find(": "); at != std::string::npos;
             at = result.screen.find(": ", at + 2))
            ++count;
        return count;
    };
    auto readScreen = [&](std::size_t prompts, int timeoutMs) {
        while (asked() < prompts) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return;
            char buffer[256];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) return;
            result.screen.append(buffer, static_cast<std::size_t>(n));
        }
    };
    std::size_t typed = 0;
    for (const std::string& answer : answers) {
        readScreen(typed + 1, 10000);
        if (asked() < typed + 1) break;
        const std::string line = answer + "\n";
        if (write(master, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
        ++typed;
    }
    if (typed < answers.size()) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    readScreen(answers.size() + 100, 200);
    termios settings{};
    result.echoAfter = tcgetattr(slave, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
    close(slave);
    close(master);
    result.run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto o = readAll(out);
    result.run.out.assign(o.begin(), o.end());
    return result;
}

}  // namespace quorvane::testing_support
