#pragma once

#include <string>

#include "platform/MessageLine.h"

class QLabel;

namespace quorvane {

// A message line shown in a QLabel that the screen owns and that outlives this object. The label
// shows its text as plain text, so a message with "<" in it is never read as markup.
class LabelMessageLine : public MessageLine {
public:
    explicit LabelMessageLine(QLabel& label);

    std::string text() const override;
    void setText(const std::string& text) override;
    // Paints the label at once, even in the middle of a drawing.
    void repaint() override;

    QLabel& label() { return label_; }

private:
    QLabel& label_;
};

}  // namespace quorvane
