/*
 * Keeps clipboard text in a string member for tests; text returns whatever setText last stored.
 */
#pragma once

#include <string>

#include "platform/Clipboard.h"

namespace quorvane {

class MemoryClipboard : public Clipboard {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace quorvane
