#pragma once

#include <string>

#include "platform/Clipboard.h"

namespace quorvane {

// The system clipboard as plain text (UTF-8). Needs a running QGuiApplication.
class QtClipboard : public Clipboard {
public:
    std::string text() const override;
    void setText(const std::string& text) override;
};

}  // namespace quorvane
