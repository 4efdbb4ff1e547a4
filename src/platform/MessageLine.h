#pragma once

#include <string>

namespace quorvane {

// A one-line label a screen shows its messages (or its score) on.
class MessageLine {
public:
    virtual ~MessageLine() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    // Shows the new text at once, even in the middle of a drawing.
    virtual void repaint() {}
};

// A message line that only keeps its text: for the command-line tool and for tests.
class StoredMessageLine : public MessageLine {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace quorvane
