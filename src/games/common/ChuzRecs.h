#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "records/RecordsList.h"
#include "records/RecordsSection.h"
#include "ui/SessionRecords.h"

namespace quorvane {

class Dialogs;
class FileSystem;
class GroupLinesWidget;

// The other groups' Records files of the start-up list (entries 1..last; entry 0 is the player's own
// group), one line each: its title, or its path when it has none. Clicking a line selects it; OK, or a
// double click on a line, opens the record scores of that file for the same section and closes this
// screen. A file that is not there is reported and the screen stays.
class ChuzRecs : public QWidget {
    Q_OBJECT

public:
    using OpenChosen = std::function<void(const NamedRecordsFile& file)>;

    ChuzRecs(RecordsSection section, const RecordsList& list, Dialogs& dialogs, FileSystem& files,
             OpenChosen openChosen, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size_; }

    // Selects a line (1-based; 0 clears).
    void select(int line);
    int selectedLine() const { return selected_; }
    void confirm();
    void clickLines(QPoint point);
    void doubleClickLines(QPoint point);

    const std::vector<NamedRecordsFile>& files() const { return entries_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The middle of a line, in the lines' pixels.
    QPoint linePoint(int line) const;
    QPushButton& okButton() { return *btnOK_; }
    QLabel& titleLabel() { return *lblTitle_; }
    QLabel& levelLabel() { return *lblLevel_; }
    QWidget& linesWidget();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GroupLinesWidget;
    int lineAt(QPoint point) const;
    void closeScreen();

    RecordsSection section_;
    Dialogs& dialogs_;
    FileSystem& files_;
    OpenChosen openChosen_;
    std::vector<NamedRecordsFile> entries_;
    std::vector<std::string> lines_;
    int selected_ = 0;
    int blockLeft_ = 0;
    int blockWidth_ = 0;
    QSize size_;
    bool closing_ = false;

    QWidget* panel_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblLevel_ = nullptr;
    QLabel* lblPrompt_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    GroupLinesWidget* linesWidget_ = nullptr;
};

}  // namespace quorvane
