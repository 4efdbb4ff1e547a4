#include "teacher/screens/SelectableLines.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvane {

namespace {

constexpr int kPadding = 4;  // left and right of a line's text

}  // namespace

SelectableLines::SelectableLines(const char* objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SelectableLines::setLines(std::vector<Line> lines) {
    lines_ = std::move(lines);
    selected_ = -1;
    updateGeometry();
    update();
}

void SelectableLines::setSelectedEntry(int entry) {
    if (selected_ == entry) return;
    selected_ = entry;
    update();
}

int SelectableLines::lineHeight() const {
    return fontMetrics().height() + 2;
}

int SelectableLines::widestLine() const {
    int widest = 0;
    for (const Line& line : lines_) {
        QFont f = font();
        f.setUnderline(line.underlined);
        widest = std::max(widest, QFontMetrics(f).horizontalAdvance(line.text));
    }
    return widest + 2 * kPadding;
}

QRect SelectableLines::lineRect(int line) const {
    return {0, kPadding + line * lineHeight(), width(), lineHeight()};
}

int SelectableLines::lineAt(QPoint point) const {
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const QRect r = lineRect(i);
        // Only the text of a line is the line; the rest of its row is background.
        QFont f = font();
        f.setUnderline(lines_[static_cast<std::size_t>(i)].underlined);
        const int textWidth =
            QFontMetrics(f).horizontalAdvance(lines_[static_cast<std::size_t>(i)].text) + 2 * kPadding;
        if (r.contains(point) && point.x() < textWidth) return i;
    }
    return -1;
}

QSize SelectableLines::sizeHint() const {
    return {widestLine(), static_cast<int>(lines_.size()) * lineHeight() + 2 * kPadding};
}

void SelectableLines::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const Line& line = lines_[static_cast<std::size_t>(i)];
        QFont f = font();
        f.setUnderline(line.underlined);
        painter.setFont(f);
        const QRect r = lineRect(i);
        const bool selected = line.entry == selected_;
        if (selected) {
            QRect text = r;
            text.setWidth(QFontMetrics(f).horizontalAdvance(line.text) + 2 * kPadding);
            painter.fillRect(text, Qt::black);
        }
        painter.setPen(selected ? Qt::white : Qt::black);
        painter.drawText(r.adjusted(kPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, line.text);
    }
}

void SelectableLines::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int line = lineAt(event->position().toPoint());
    if (line >= 0)
        Q_EMIT lineClicked(line);
    else
        Q_EMIT backgroundClicked(event->position().toPoint());
}

void SelectableLines::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int line = lineAt(event->position().toPoint());
    if (line >= 0) Q_EMIT lineDoubleClicked(line);
}

}  // namespace quorvane
