/*
 * A Qt screen that shows one section's record scores from a Records file and opens the replay of
 * the game picked. showAfresh reads the section index through a shared open and rebuilds the rows
 * and layout. The table widget paints those rows and hands clicks back to select and confirm.
 * confirm reads the picked game's record, checks it against the index and passes it to
 * RecordReplays. When the file can no longer be read, the screen asks to close through
 * closeScreen, which closes only after the current step has returned.
 */
#include "games/common/SeeRecs.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "games/common/RecordReplays.h"
#include "platform/BusyPointer.h"
#include "platform/qt/FontMapping.h"
#include "records/StoredGameCheck.h"

namespace quorvane {

namespace {

// The width of the panel and of the table, and the area the columns are centred in.
constexpr int kWidth = 680;
constexpr int kTableTop = 108;
constexpr int kRowHeight = 24;
// Tall enough for one row per slot of the index.
constexpr int kTableHeight = SectionIndex::kSlots * kRowHeight;

QFont arial(int points, bool bold) {
    return toQFont(FontSpec{"Arial", points, bold, false});
}

QLabel* addLabel(QWidget* parent, const char* name, const QFont& font, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

}  // namespace

// The ranked rows, drawn in the rows' font; its clicks go to the screen.
class RecordScoresTableWidget : public QWidget {
public:
    RecordScoresTableWidget(SeeRecs& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
        setObjectName(QStringLiteral("picRecords"));
        setFont(arial(12, false));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        const QFontMetrics metrics(font());
        // Paints from the screen's layout and rows as the last layOut left them.
        const RecordScoresLayout& l = screen_.layout_;
        for (const RecordScoreRow& row : screen_.rows_) {
            // Rows are placed by rank; with the layout's top at 0, rank 1 starts at the widget's
            // top.
            const int top = l.rowTop(row.rank);
            // Centres the text in the row: with ascent 15 and descent 4 in a 24-pixel row, the
            // baseline is top + (24 + 15 - 4) / 2 = top + 17.
            const int baseline = top + (kRowHeight + metrics.ascent() - metrics.descent()) / 2;
            painter.setPen(Qt::black);
            // The right edge is scoreLeft + scoreWidth, the same edge RankTextAtPoint tests
            // against.
            painter.drawText(
                l.scoreLeft + l.scoreWidth - metrics.horizontalAdvance(QString::fromStdString(row.score)),
                baseline, QString::fromStdString(row.score));
            const QString name = QString::fromStdString(row.name);
            // The selected row's name is drawn white on a black box as wide as the name, inset 2
            // pixels at the top and bottom.
            if (row.rank == screen_.selected_) {
                painter.fillRect(QRect(l.nameLeft, top + 2, metrics.horizontalAdvance(name), kRowHeight - 4),
                                 Qt::black);
                painter.setPen(Qt::white);
            }
            painter.drawText(l.nameLeft, baseline, name);
            painter.setPen(Qt::black);
            if (!row.date.empty()) painter.drawText(l.dateLeft, baseline, QString::fromStdString(row.date));
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // The position is in the table's own coordinates, which are the layout's, since the
        // layout's top is 0.
        if (event->button() == Qt::LeftButton) screen_.clickTable(event->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) screen_.doubleClickTable(event->position().toPoint());
    }

private:
    SeeRecs& screen_;
};

SeeRecs::SeeRecs(RecordsSection section, NamedRecordsFile file, bool gamesOwnFile,
                 const RecordScoresServices& services, BusyPointer& busy, QWidget* parent)
    : QWidget(parent),
      section_(section),
      file_(std::move(file)),
      gamesOwnFile_(gamesOwnFile),
      access_(services.files, services.clock, services.dialogs, busy),
      busy_(busy),
      replays_(services.replays) {
    setObjectName(QStringLiteral("SeeRecs"));
    const QString caption = QString::fromStdString(RecordScoresCaption(section));
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Everything stands on a panel kept in the middle of the screen, which a maximised window widens.
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("panel"));
    // The panel is sized to the screen's size hint so that resizeEvent can centre it.
    panel_->resize(sizeHint());

    lblTitle_ = addLabel(panel_, "lblTitle", arial(18, true), QRect(10, 8, kWidth - 20, 34));
    lblTitle_->setText(caption);
    lblFile_ = addLabel(panel_, "lblFileTitle", arial(10, false), QRect(10, 46, kWidth - 20, 22));
    lblLevel_ = addLabel(panel_, "lblLevel", arial(14, true), QRect(10, 72, kWidth - 20, 28));
    lblLevel_->setText(QString::fromStdString(SectionLevelLabel(section)));

    table_ = new RecordScoresTableWidget(*this, panel_);
    table_->setGeometry(0, kTableTop, kWidth, kTableHeight);
    // This label's parent is the screen, not the panel, so it keeps its place when the panel is
    // centred in a wider window.
    lblNoScores_ =
        addLabel(this, "lblNoScores", arial(12, false), QRect(10, kTableTop + 20, kWidth - 20, 28));
    lblNoScores_->setText(QString::fromLatin1(kNoScoresMessage));
    lblNoScores_->hide();

    const int promptTop = kTableTop + kTableHeight + 8;
    lblPrompt_ = addLabel(panel_, "lblPrompt", arial(12, false), QRect(10, promptTop, kWidth - 20, 24));
    lblPrompt_->setText(QString::fromLatin1(kSelectGamePrompt));
    btnOK_ = new QPushButton(QStringLiteral("OK"), panel_);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setGeometry((kWidth - 100) / 2, promptTop + 30, 100, 30);
    btnOK_->setDefault(true);
    // Stays disabled until a row is selected.
    btnOK_->setEnabled(false);
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (btnOK_->isEnabled()) confirm();
    });
    resize(sizeHint());
    // The window cannot shrink below the panel's size.
    setMinimumSize(sizeHint());
}

SeeRecs::~SeeRecs() = default;

QSize SeeRecs::sizeHint() const {
    // Below the table come 8 pixels to the prompt, 30 to the button, the button's 30 and a
    // 12-pixel margin.
    return QSize(kWidth, kTableTop + kTableHeight + 8 + 30 + 30 + 12);
}

void SeeRecs::resizeEvent(QResizeEvent* event) {
    // Centres the panel, but never moves it above or left of the top-left corner when the window
    // is smaller.
    panel_->move(std::max(0, (width() - panel_->width()) / 2),
                 std::max(0, (height() - panel_->height()) / 2));
    QWidget::resizeEvent(event);
}

QWidget& SeeRecs::table() {
    return *table_;
}

int SeeRecs::measure(const std::string& text) const {
    // Measures in the table's font, the one the rows are painted in, so the layout and the hit
    // tests agree with the painting.
    return QFontMetrics(table_->font()).horizontalAdvance(QString::fromStdString(text));
}

bool SeeRecs::showAfresh() {
    // The selection is cleared first, so it is also empty when the read fails.
    select(0);
    SectionIndex read;
    bool done = false;
    {
        BusyScope busy(busy_);
        std::unique_ptr<RandomAccessFile> file;
        if (access_.openRecordsShared(file_.path, file) == 0) {
            // done is true only when both the open and the read return 0.
            done = access_.readSectionIndex(file_.path, *file, indexRecordOf(section_), read) == 0;
            file->close();
        }
    }
    // On failure the old index, rows and layout stay; the callers close the screen.
    if (!done) return false;
    index_ = read;
    rows_ = RecordScoreRows(index_);
    layOut();
    return true;
}

void SeeRecs::layOut() {
    const QFontMetrics fileMetrics(lblFile_->font());
    lblFile_->setText(QString::fromStdString(
        RecordScoresFileLine(file_.path, file_.title, gamesOwnFile_, [&fileMetrics](const std::string& text) {
            return fileMetrics.horizontalAdvance(QString::fromStdString(text));
        })));
    layout_ = LayoutRecordScores(
        rows_, [this](const std::string& text) { return measure(text); }, kWidth, 0, kRowHeight);
    const bool none = rows_.empty();
    lblNoScores_->setVisible(none);
    lblPrompt_->setVisible(!none);
    btnOK_->setVisible(!none);
    // OK stays disabled when a new read leaves no rows.
    btnOK_->setEnabled(!none && selected_ > 0);
    table_->update();
}

void SeeRecs::activated() {
    // The opening read stands for the first activation.
    if (readForActivation_) {
        readForActivation_ = false;
        return;
    }
    // Every later activation reads the file again, so the table shows what the file holds now; a
    // failed read closes the screen, and a screen already closing is left alone.
    if (!closing_ && !showAfresh()) closeScreen();
}

void SeeRecs::select(int rank) {
    // Any rank outside 1 to the number of rows clears the selection.
    selected_ = rank >= 1 && rank <= static_cast<int>(rows_.size()) ? rank : 0;
    btnOK_->setEnabled(selected_ > 0);
    table_->update();
}

void SeeRecs::clickTable(QPoint point) {
    select(RankAtPoint(
        layout_, rows_, [this](const std::string& text) { return measure(text); }, point.x(), point.y()));
}

void SeeRecs::doubleClickTable(QPoint point) {
    const int rank = RankTextAtPoint(
        layout_, rows_, [this](const std::string& text) { return measure(text); }, point.x(), point.y());
    // A double click away from any text leaves the selection as it was.
    if (rank == 0) return;
    select(rank);
    confirm();
}

QPoint SeeRecs::namePoint(int rank) const {
    // A rank outside the rows gives the point (0, 0); otherwise the result is the middle of that
    // rank's name.
    if (rank < 1 || rank > static_cast<int>(rows_.size())) return {};
    const RecordScoreRow& row = rows_[static_cast<std::size_t>(rank - 1)];
    return QPoint(layout_.nameLeft + measure(row.name) / 2, layout_.rowTop(rank) + kRowHeight / 2);
}

void SeeRecs::mousePressEvent(QMouseEvent* event) {
    // A click on the screen away from the rows.
    select(0);
    QWidget::mousePressEvent(event);
}

void SeeRecs::confirm() {
    // Nothing happens without a selection or once closing has begun.
    if (selected_ < 1 || closing_) return;
    // The row is copied because showAfresh, below, may replace rows_.
    const RecordScoreRow row = rows_[static_cast<std::size_t>(selected_ - 1)];
    // Game records follow the section's first game record in slot order, so slot 3 reads
    // firstGameRecordOf(section_) + 2.
    const int recordNumber = firstGameRecordOf(section_) + row.slot - 1;
    StoredGame game;
    int read = -1;
    {
        BusyScope busy(busy_);
        std::unique_ptr<RandomAccessFile> file;
        if (access_.openRecordsShared(file_.path, file) != 0) {
            closeScreen();
            return;
        }
        if (isZogletsSection(section_)) {
            GlobGameRecord record;
            read = access_.readGlobGame(file_.path, *file, recordNumber, record);
            game = record;
        } else {
            TrackerGameRecord record;
            read = access_.readTrackerGame(file_.path, *file, recordNumber, record);
            game = record;
        }
        file->close();
    }
    // A failed game read reads the index again; the screen stays open when that read works.
    if (read != 0) {
        if (!showAfresh()) closeScreen();
        return;
    }

    // The index shown names the game; a record overwritten meanwhile at another station carries
    // another game id.
    const StoredGameCheck check = verifyStoredGame(section_, row.rank, index_, game);
    Dialogs& dialogs = access_.dialogs();
    // After a refusal the index is read again, so the table shows the records as they are now.
    if (check.outcome == StoredGameCheck::Outcome::Refused) {
        dialogs.message(check.message, check.title, DialogButtons::Ok, DialogIcon::Warning);
        if (!showAfresh()) closeScreen();
        return;
    }
    // A game with a changed-warning outcome is still replayed once the warning is closed.
    if (check.outcome == StoredGameCheck::Outcome::ChangedWarning)
        dialogs.message(check.message, check.title, DialogButtons::Ok, DialogIcon::Warning);

    RecordReplay replay;
    replay.section = section_;
    replay.game = std::move(game);
    replay.playerName = row.name;
    replay.file = file_;
    // The screen closes only when the game's replay opener is set; otherwise it stays open on the
    // same row.
    if (replays_.open(replay)) closeScreen();
}

void SeeRecs::closeScreen() {
    // Repeated calls are ignored; closing_ also stops confirm and the rereads on activation.
    if (closing_) return;
    closing_ = true;
    // Closed once the step that asked for it has returned.
    QTimer::singleShot(0, this, [this] {
        if (QWidget* window = parentWidget())
            window->close();
        else
            close();
    });
}

}  // namespace quorvane
