#pragma once

#include <ostream>

#include "platform/Dialogs.h"

namespace quorvane {

// The games' commands have no one to answer the Records layer's boxes: each message goes to the error
// stream, a Yes/No question is answered No and every other question is cancelled; no file is ever
// chosen and no text typed.
class ToolDialogs : public Dialogs {
public:
    explicit ToolDialogs(std::ostream& err) : err_(err) {}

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
