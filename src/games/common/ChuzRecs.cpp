/*
 * Lists the other groups' records files as lines the user picks from, then hands the chosen file
 * to a callback. The constructor copies list entries 1..lastIndex into entries_ and their shown
 * text into lines_. It sizes a fixed panel from the widest line and the title, then lays the
 * labels, lines widget and OK button out in it. GroupLinesWidget paints from the screen's lines_,
 * selected_ and blockLeft_, and forwards clicks to clickLines and doubleClickLines. Those map a
 * point to a line through lineAt, then call select and confirm. confirm checks that the file
 * exists, schedules the window's close, then calls openChosen_.
 */
#include "games/common/ChuzRecs.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "games/common/RecordScoresTable.h"
#include "platform/Dialogs.h"
#include "platform/posix/FileSystem.h"
#include "platform/qt/FontMapping.h"

namespace quorvane {

namespace {

// lineAt, linePoint and the painter all use this row height, so hit-testing matches what is drawn.
constexpr int kLineHeight = 24;
// The lines widget itself starts 20 pixels above this, at y 88 in the panel.
constexpr int kLinesTop = 108;
constexpr int kExtraWidth = 21;
constexpr int kMinWidth = 460;

QFont arial(int points, bool bold) {
    return toQFont(FontSpec{"Arial", points, bold, false});
}

}  // namespace

// The lines of the other groups' files; its clicks go to the screen.
class GroupLinesWidget : public QWidget {
public:
    GroupLinesWidget(ChuzRecs& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
        setObjectName(QStringLiteral("picGroups"));
        setFont(arial(12, false));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        const QFontMetrics metrics(font());
        for (std::size_t i = 0; i < screen_.lines_.size(); ++i) {
            const int line = static_cast<int>(i) + 1;
            const QString text = QString::fromStdString(screen_.lines_[i]);
            const int top = static_cast<int>(i) * kLineHeight;
            // Centres the text's ascent-to-descent band in the row: with ascent 15 and descent 4,
            // baseline = top + (24 + 15 - 4) / 2 = top + 17.
            const int baseline = top + (kLineHeight + metrics.ascent() - metrics.descent()) / 2;
            painter.setPen(Qt::black);
            // selected_ is 1-based like line, so a selected_ of 0 highlights no row.
            if (line == screen_.selected_) {
                // The black band is only as wide as this line's text, starting at blockLeft_, with
                // 2 pixels left white above and below.
                painter.fillRect(
                    QRect(screen_.blockLeft_, top + 2, metrics.horizontalAdvance(text), kLineHeight - 4),
                    Qt::black);
                painter.setPen(Qt::white);
            }
            painter.drawText(screen_.blockLeft_, baseline, text);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) screen_.clickLines(event->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) screen_.doubleClickLines(event->position().toPoint());
    }

private:
    ChuzRecs& screen_;
};

ChuzRecs::ChuzRecs(RecordsSection section, const RecordsList& list, Dialogs& dialogs, FileSystem& files,
                   OpenChosen openChosen, QWidget* parent)
    : QWidget(parent),
      section_(section),
      dialogs_(dialogs),
      files_(files),
      openChosen_(std::move(openChosen)) {
    setObjectName(QStringLiteral("ChuzRecs"));
    const QString caption = QString::fromStdString(OtherGroupsCaption(section));
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Starting at 1 leaves entry 0 out; entries_ and lines_ are filled together, so line n always
    // means entries_[n - 1].
    for (int i = 1; i <= list.lastIndex(); ++i) {
        const RecordsList::Entry& entry = list.entry(i);
        entries_.push_back({entry.path, entry.title, false});
        lines_.push_back(entry.title.empty() ? entry.path : entry.title);
    }

    // Everything stands on a panel kept in the middle of the screen, which a maximised window widens.
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("panel"));
    linesWidget_ = new GroupLinesWidget(*this, panel_);
    const QFontMetrics metrics(linesWidget_->font());
    for (const std::string& line : lines_)
        blockWidth_ = std::max(blockWidth_, metrics.horizontalAdvance(QString::fromStdString(line)));

    lblTitle_ = new QLabel(caption, panel_);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(arial(18, true));
    lblTitle_->setAlignment(Qt::AlignCenter);
    lblLevel_ = new QLabel(QString::fromStdString(SectionLevelLabel(section)), panel_);
    lblLevel_->setObjectName(QStringLiteral("lblLevel"));
    lblLevel_->setFont(arial(14, true));
    lblLevel_->setAlignment(Qt::AlignCenter);
    lblPrompt_ = new QLabel(QString::fromLatin1(kSelectGroupPrompt), panel_);
    lblPrompt_->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt_->setFont(arial(12, false));
    lblPrompt_->setAlignment(Qt::AlignCenter);

    // As wide as the widest line and 21 pixels; wide enough for its title too.
    const int titleWidth = QFontMetrics(lblTitle_->font()).horizontalAdvance(caption) + 24;
    const int width = std::max({blockWidth_ + kExtraWidth, titleWidth, kMinWidth});
    blockLeft_ = (width - blockWidth_) / 2;
    // An empty list still reserves one row, so the prompt and OK button sit below the level label.
    const int linesHeight = std::max(1, static_cast<int>(lines_.size())) * kLineHeight;
    lblTitle_->setGeometry(0, 8, width, 34);
    lblLevel_->setGeometry(0, 50, width, 28);
    linesWidget_->setGeometry(0, kLinesTop - 20, width, linesHeight);
    const int promptTop = kLinesTop - 20 + linesHeight + 10;
    lblPrompt_->setGeometry(0, promptTop, width, 24);

    btnOK_ = new QPushButton(QStringLiteral("OK"), panel_);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    // Ten pixels right of the centre.
    btnOK_->setGeometry(width / 2 + 10 - 50, promptTop + 32, 100, 30);
    btnOK_->setDefault(true);
    btnOK_->setEnabled(false);
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (btnOK_->isEnabled()) confirm();
    });
    // Room for the button's 32-pixel gap, its 30-pixel height and a 12-pixel margin; this is both
    // the size hint and the minimum size.
    size_ = QSize(width, promptTop + 32 + 30 + 12);
    panel_->resize(size_);
    resize(size_);
    setMinimumSize(size_);
}

void ChuzRecs::resizeEvent(QResizeEvent* event) {
    // Recentres the fixed-size panel on every resize; the max with 0 keeps its corner from going
    // negative.
    panel_->move(std::max(0, (this->width() - panel_->width()) / 2),
                 std::max(0, (this->height() - panel_->height()) / 2));
    QWidget::resizeEvent(event);
}

QWidget& ChuzRecs::linesWidget() {
    return *linesWidget_;
}

void ChuzRecs::select(int line) {
    // Any out-of-range value, including 0 and negatives, clears the selection and disables OK.
    selected_ = line >= 1 && line <= static_cast<int>(lines_.size()) ? line : 0;
    btnOK_->setEnabled(selected_ > 0);
    linesWidget_->update();
}

int ChuzRecs::lineAt(QPoint point) const {
    // Clicks above the block, or left or right of the text band, hit no line; clickLines then
    // keeps the current selection.
    if (point.y() < 0 || point.x() < blockLeft_ || point.x() >= blockLeft_ + blockWidth_) return 0;
    const int line = point.y() / kLineHeight + 1;
    return line <= static_cast<int>(lines_.size()) ? line : 0;
}

QPoint ChuzRecs::linePoint(int line) const {
    return QPoint(blockLeft_ + 4, (line - 1) * kLineHeight + kLineHeight / 2);
}

void ChuzRecs::clickLines(QPoint point) {
    const int line = lineAt(point);
    if (line > 0) select(line);
}

void ChuzRecs::doubleClickLines(QPoint point) {
    const int line = lineAt(point);
    if (line == 0) return;
    select(line);
    confirm();
}

void ChuzRecs::confirm() {
    // Once closing has begun, further OK presses or double clicks do nothing, so the file is never
    // opened twice.
    if (selected_ < 1 || closing_) return;
    const NamedRecordsFile chosen = entries_[static_cast<std::size_t>(selected_ - 1)];
    // A missing file only warns; the screen stays open with its selection, so another line can be
    // picked.
    if (!files_.exists(chosen.path)) {
        dialogs_.message(GroupFileMissingMessage(chosen.path), recordsTitleOf(section_), DialogButtons::Ok,
                         DialogIcon::Warning);
        return;
    }
    // closeScreen only schedules the close, so openChosen_ still runs while this screen exists.
    closeScreen();
    if (openChosen_) openChosen_(chosen);
}

void ChuzRecs::closeScreen() {
    if (closing_) return;
    closing_ = true;
    // Deferred to the next event-loop turn, so the window does not close inside the click or key
    // handler that led here. The screen's own parent window is closed when there is one.
    QTimer::singleShot(0, this, [this] {
        if (QWidget* window = parentWidget())
            window->close();
        else
            close();
    });
}

}  // namespace quorvane
