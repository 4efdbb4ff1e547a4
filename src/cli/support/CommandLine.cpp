#include "cli/support/CommandLine.h"

#include <algorithm>
#include <memory>

namespace quorvane {
namespace {

// A command's help is its usage text, written as the command's own documentation.
class UsageFormatter : public CLI::Formatter {
public:
    explicit UsageFormatter(std::string usage) : usage_(std::move(usage)) {}
    std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override {
        return usage_ + "\n";
    }
    const std::string& usage() const { return usage_; }

private:
    std::string usage_;
};

// The innermost command that the words chose (app itself when they chose none).
const CLI::App* ChosenCommand(const CLI::App& app) {
    const CLI::App* command = &app;
    for (;;) {
        const auto chosen = command->get_subcommands();
        if (chosen.empty()) return command;
        command = chosen.front();
    }
}

std::string UsageOf(const CLI::App& command) {
    if (auto usage = std::dynamic_pointer_cast<UsageFormatter>(command.get_formatter()))
        return usage->usage();
    return "usage: quorvane-cli COMMAND ... (quorvane-cli --help lists the commands)";
}

}  // namespace

void SetUsage(CLI::App& command, const std::string& usage) {
    command.formatter(std::make_shared<UsageFormatter>(usage));
}

int RunCommandLine(CLI::App& app, CommandIo& io, const std::vector<std::string>& words) {
    std::vector<std::string> reversed(words.rbegin(), words.rend());  // CLI11 takes them last first
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        io.out << app.help();
        io.out.flush();
        io.exitCode = 0;
    } catch (const CLI::CallForAllHelp&) {
        io.out << app.help("", CLI::AppFormatMode::All);
        io.out.flush();
        io.exitCode = 0;
    } catch (const CLI::ParseError& e) {
        const CLI::App& command = *ChosenCommand(app);
        // A word that names no command says so, rather than that a command is missing.
        std::string problem = e.what();
        const std::vector<std::string> extra = command.remaining();
        if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr && !extra.empty())
            problem = (extra.front().rfind("-", 0) == 0 ? "unknown option " : "unknown command ") + extra.front();
        UsageError(io, "quorvane-cli: " + problem + "\n" + UsageOf(command));
    }
    return io.exitCode;
}

}  // namespace quorvane
