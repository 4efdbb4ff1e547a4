/*
 * Shows message text in a QLabel held by reference, converting std::string as UTF-8 to and from
 * QString; repaint paints the label at once.
 */
#include "platform/qt/LabelMessageLine.h"

#include <QLabel>

namespace quorvane {

LabelMessageLine::LabelMessageLine(QLabel& label) : label_(label) {
    label_.setTextFormat(Qt::PlainText);
}

std::string LabelMessageLine::text() const {
    return label_.text().toStdString();
}

void LabelMessageLine::setText(const std::string& text) {
    label_.setText(QString::fromStdString(text));
}

void LabelMessageLine::repaint() {
    label_.repaint();
}

}  // namespace quorvane
