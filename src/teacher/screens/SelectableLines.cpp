/*
 * Lays out text lines top to bottom, highlights every line of the selected entry, and reports
 * clicks, double clicks and background clicks without acting on them. Lines are grouped by
 * consecutive equal entry numbers, and lineRect adds the entry gap once at each change of entry.
 * Hit-testing and highlighting use the shown (possibly middle-elided) text width, not the full
 * row. The tooltip shows the full text only for lines that are shortened.
 */
#include "teacher/screens/SelectableLines.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace quorvane {

namespace {

// Kept on both sides of the text, and above the first line and below the last.
constexpr int kPadding = 4;          // left and right of a line's text
constexpr int kNarrowestView = 120;  // a view never gets narrower than this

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
    // New lines drop the old selection, since entry numbers may now mean other entries.
    selected_ = -1;
    updateGeometry();
    update();
}

void SelectableLines::setSelectedEntry(int entry) {
    // Re-selecting the same entry skips the repaint.
    if (selected_ == entry) return;
    selected_ = entry;
    update();
}

void SelectableLines::setEntryGap(int pixels) {
    entryGap_ = pixels;
    updateGeometry();
    update();
}

int SelectableLines::lineHeight() const {
    return fontMetrics().height() + 2;
}

QFont SelectableLines::lineFont(const Line& line) const {
    QFont f = font();
    f.setUnderline(line.underlined);
    return f;
}

QString SelectableLines::shownText(const Line& line) const {
    const int room = std::max(0, width() - 2 * kPadding);
    // Elided in the middle to the widget width less both paddings; zero room is used when the
    // widget is narrower than the paddings.
    return QFontMetrics(lineFont(line)).elidedText(line.text, Qt::ElideMiddle, room);
}

int SelectableLines::shownWidth(const Line& line) const {
    return QFontMetrics(lineFont(line)).horizontalAdvance(shownText(line)) + 2 * kPadding;
}

int SelectableLines::widestLine() const {
    int widest = 0;
    for (const Line& line : lines_)
        widest = std::max(widest, QFontMetrics(lineFont(line)).horizontalAdvance(line.text));
    return widest + 2 * kPadding;
}

QRect SelectableLines::lineRect(int line) const {
    int gaps = 0;
    for (int i = 1; i <= line && i < static_cast<int>(lines_.size()); ++i) {
        if (lines_[static_cast<std::size_t>(i)].entry != lines_[static_cast<std::size_t>(i - 1)].entry)
            ++gaps;
    }
    return {0, kPadding + line * lineHeight() + gaps * entryGap_, width(), lineHeight()};
}

QRect SelectableLines::textRect(int line) const {
    QRect r = lineRect(line);
    r.setWidth(shownWidth(lines_[static_cast<std::size_t>(line)]));
    return r;
}

int SelectableLines::lineAt(QPoint point) const {
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        // Only the text of a line is the line; the rest of its row is background.
        if (lineRect(i).contains(point) && point.x() < shownWidth(lines_[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

QSize SelectableLines::sizeHint() const {
    const int count = static_cast<int>(lines_.size());
    // Bottom of the last line plus padding; no lines gives just the two paddings.
    const int height = count == 0 ? 2 * kPadding : lineRect(count - 1).bottom() + 1 + kPadding;
    return {widestLine(), height};
}

QSize SelectableLines::minimumSizeHint() const {
    const QSize wanted = sizeHint();
    // Caps the minimum width at 120, so a long line can shrink the view and be elided instead of
    // widening the window.
    return {std::min(wanted.width(), kNarrowestView), wanted.height()};
}

void SelectableLines::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const Line& line = lines_[static_cast<std::size_t>(i)];
        painter.setFont(lineFont(line));
        const QRect r = lineRect(i);
        // Selection is by entry, so all lines of that entry are highlighted together.
        const bool selected = line.entry == selected_;
        if (selected) {
            QRect text = r;
            text.setWidth(shownWidth(line));
            painter.fillRect(text, Qt::black);
        }
        painter.setPen(selected ? QColor(Qt::white) : line.colour);
        painter.drawText(r.adjusted(kPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shownText(line));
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

bool SelectableLines::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int line = lineAt(help->pos());
        if (line >= 0) {
            const Line& shown = lines_[static_cast<std::size_t>(line)];
            // A tooltip appears only when the text was shortened.
            if (shownText(shown) != shown.text) {
                QToolTip::showText(help->globalPos(), shown.text, this, lineRect(line));
                return true;
            }
        }
        // Any other tooltip request hides a shown tooltip and is still consumed.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace quorvane
