#pragma once

#include <ostream>

#include "platform/Dialogs.h"

namespace quorvane {

// The command-line tool's answers to the questions the Records code asks: every message goes to the
// error stream and every Retry/Cancel question is cancelled, and nothing is ever chosen from a file
// dialog. The Waiting for Access question (another station holds the lock) is cancelled without a
// word: the command says that the file was busy, and how long to wait is its --wait.
class ConsoleDialogs : public Dialogs {
public:
    explicit ConsoleDialogs(std::ostream& err) : err_(err) {}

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
};

}  // namespace quorvane
