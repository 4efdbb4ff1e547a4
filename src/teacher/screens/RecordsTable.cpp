/*
 * Draws the records model's rows as a centred table and turns left clicks into selection changes
 * on that model. columns() measures widths from the current rows and font on each call, and
 * painting and hit-testing both place things from it. A row's rank is taken as its position plus
 * one: rowRect uses the rank for height, while nameRect looks the row up at rank - 1.
 */
#include "teacher/screens/RecordsTable.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/FontMapping.h"

namespace quorvane {

namespace {

// Pixels above the first row; sizeHint adds the same again below the last.
constexpr int kTop = 4;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

RecordsTable::RecordsTable(OTSeeRecsModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("picTable"));
    // Fixed vertical size policy, so the height comes from sizeHint and only the width follows the
    // layout.
    setFont(QFont(freeFontFamily("Arial"), 11));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RecordsTable::refresh() {
    updateGeometry();
    update();
}

int RecordsTable::rowHeight() const {
    // Two pixels of spacing per row: a 14-pixel font gives 18-pixel rows.
    return fontMetrics().height() + 4;
}

QSize RecordsTable::sizeHint() const {
    // Room for a full section, so the screen keeps its size whatever the section holds.
    return {400, kTop * 2 + SectionIndex::kSlots * rowHeight()};
}

RecordsTable::Columns RecordsTable::columns() const {
    const QFontMetrics fm = fontMetrics();
    Columns c;
    // Gap between columns: e.g. 14 pixels when '0' is 7 wide.
    c.gap = 2 * fm.horizontalAdvance(QLatin1Char('0'));
    const auto& rows = model_.rows();
    // The score column is as wide as the first row's score; an empty model leaves it at 0.
    if (!rows.empty()) c.score = fm.horizontalAdvance(QString::number(rows.front().score));
    for (const auto& row : rows)
        c.name = std::max(c.name, fm.horizontalAdvance(qs(row.name)));
    // The date column is sized from a sample date, and is 0 when the model shows no dates.
    c.date = model_.anyDateShown() ? fm.horizontalAdvance(QStringLiteral("12-22-2000")) : 0;
    const int total = c.score + c.gap + c.name + c.gap + c.date;
    // With width 400 and total 300 the table starts at 50; a table wider than the widget starts at
    // 0 rather than at a negative x.
    c.left = std::max(0, (width() - total) / 2);
    return c;
}

QRect RecordsTable::rowRect(int rank) const {
    return {0, kTop + (rank - 1) * rowHeight(), width(), rowHeight()};
}

QRect RecordsTable::nameRect(int rank) const {
    const Columns c = columns();
    const auto& row = model_.rows().at(static_cast<std::size_t>(rank - 1));
    const int x = c.left + c.score + c.gap;
    // Only as wide as the name's text, so the black box and the click area fit the name, not the
    // whole name column.
    return {x, rowRect(rank).top(), fontMetrics().horizontalAdvance(qs(row.name)), rowHeight()};
}

void RecordsTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto& rows = model_.rows();
    if (rows.empty()) return;
    const Columns c = columns();
    const QFontMetrics fm = fontMetrics();
    for (const auto& row : rows) {
        const QRect line = rowRect(row.rank);
        const QRect score(c.left, line.top(), c.score, line.height());
        painter.setPen(Qt::black);
        painter.drawText(score, Qt::AlignRight | Qt::AlignVCenter, QString::number(row.score));
        const QRect name = nameRect(row.rank);
        if (model_.isSelected(row.rank)) {
            painter.fillRect(name.adjusted(-2, 0, 2, 0), Qt::black);
            painter.setPen(Qt::white);
        }
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, qs(row.name));
        painter.setPen(Qt::black);
        const int dateLeft = c.left + c.score + c.gap + c.name + c.gap;
        painter.drawText(QRect(dateLeft, line.top(), fm.horizontalAdvance(qs(row.date)) + 2, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, qs(row.date));
    }
}

int RecordsTable::rankAt(const QPoint& point) const {
    const auto& rows = model_.rows();
    if (rows.empty()) return 0;
    const Columns c = columns();
    const int top = kTop;
    const int bottom = kTop + static_cast<int>(rows.size()) * rowHeight();
    if (point.y() < top || point.y() >= bottom || point.x() < c.left) return 0;
    // With 18-pixel rows, y = 45 gives (45 - 4) / 18 + 1 = 3; the bottom check above keeps the
    // rank within the rows.
    const int rank = (point.y() - top) / rowHeight() + 1;
    const auto& row = rows.at(static_cast<std::size_t>(rank - 1));
    // The score, the name and the room just past it.
    if (point.x() <= nameRect(rank).right() + 20) return rank;
    // A date that is there.
    const int dateLeft = c.left + c.score + c.gap + c.name + c.gap;
    const QString date = qs(row.date).trimmed();
    if (!date.isEmpty() && point.x() >= dateLeft &&
        point.x() <= dateLeft + fontMetrics().horizontalAdvance(qs(row.date)))
        return rank;
    return 0;
}

void RecordsTable::mousePressEvent(QMouseEvent* event) {
    // While the model is editing, clicks leave the selection alone.
    if (event->button() != Qt::LeftButton || model_.editing()) return;
    const int rank = rankAt(event->position().toPoint());
    if (rank > 0)
        model_.toggle(rank);
    else
        model_.clearSelection();
    // Repaints and signals after each handled left click, even one that clears an already empty
    // selection.
    update();
    Q_EMIT selectionChanged();
}

}  // namespace quorvane
