#pragma once

#include <ostream>

#include "platform/Dialogs.h"

namespace quorvane {

// The command-line tool's answers to the questions the Records code asks: every message goes to the
// error stream; waiting for a lock held elsewhere is retried a few rounds, every other Retry/Cancel
// question is cancelled, and nothing is ever chosen from a file dialog.
class ConsoleDialogs : public Dialogs {
public:
    ConsoleDialogs(std::ostream& err, int waitRounds) : err_(err), waitRoundsLeft_(waitRounds) {}

    DialogAnswer message(const std::string& text, const std::string& title, DialogButtons buttons,
                         DialogIcon icon) override;
    std::optional<std::string> openFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&,
                                       int) override {
        return std::nullopt;
    }

private:
    std::ostream& err_;
    int waitRoundsLeft_;
};

}  // namespace quorvane
