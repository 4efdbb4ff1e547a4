#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "games/common/RecordScoresServices.h"
#include "games/common/RecordScoresTable.h"
#include "records/RecordsAccess.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "ui/SessionRecords.h"

namespace quorvane {

class RecordScoresTableWidget;

// The record scores of one section of one Records file (both games): the title, the file's title (or
// its path), the level, the ranked rows and "Select the game you want to see." with OK. One row can be
// selected (its name white on black); OK, or a double click on a row's text, checks the game against
// the index and hands it to its game's replay screen through RecordReplays, then closes. The section
// is read afresh on every activation; a file that cannot be read closes the screen.
class SeeRecs : public QWidget {
    Q_OBJECT

public:
    SeeRecs(RecordsSection section, NamedRecordsFile file, bool gamesOwnFile,
            const RecordScoresServices& services, BusyPointer& busy, QWidget* parent = nullptr);
    ~SeeRecs() override;

    QSize sizeHint() const override;

    // Reads the section's index through a shared open and shows it, the selection cleared. False when
    // the file cannot be opened or read (the Records layer has said why): the screen is to close.
    bool showAfresh();
    // Each activation but the one that follows the opening read: the section afresh, or the screen
    // closes.
    void activated();

    // A click at a point of the table (rank selected, or the selection cleared) and a double click.
    void clickTable(QPoint point);
    void doubleClickTable(QPoint point);
    // Selects a rank (0 clears the selection).
    void select(int rank);
    int selectedRank() const { return selected_; }
    // OK: the selected game to its replay.
    void confirm();

    RecordsSection section() const { return section_; }
    const NamedRecordsFile& file() const { return file_; }
    const SectionIndex& shownIndex() const { return index_; }
    const std::vector<RecordScoreRow>& rows() const { return rows_; }
    const RecordScoresLayout& tableLayout() const { return layout_; }
    // The middle of a rank's name, in the table's pixels (where a student clicks it).
    QPoint namePoint(int rank) const;

    QLabel& titleLabel() { return *lblTitle_; }
    QLabel& fileLabel() { return *lblFile_; }
    QLabel& levelLabel() { return *lblLevel_; }
    QLabel& promptLabel() { return *lblPrompt_; }
    QLabel& noScoresLabel() { return *lblNoScores_; }
    QPushButton& okButton() { return *btnOK_; }
    QWidget& table();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class RecordScoresTableWidget;
    void layOut();
    void closeScreen();
    int measure(const std::string& text) const;

    RecordsSection section_;
    NamedRecordsFile file_;
    bool gamesOwnFile_;
    RecordsAccess access_;
    BusyPointer& busy_;
    const RecordReplays& replays_;
    SectionIndex index_;
    std::vector<RecordScoreRow> rows_;
    RecordScoresLayout layout_;
    int selected_ = 0;
    bool readForActivation_ = true;
    bool closing_ = false;

    QWidget* panel_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblFile_ = nullptr;
    QLabel* lblLevel_ = nullptr;
    QLabel* lblNoScores_ = nullptr;
    QLabel* lblPrompt_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    RecordScoresTableWidget* table_ = nullptr;
};

}  // namespace quorvane
