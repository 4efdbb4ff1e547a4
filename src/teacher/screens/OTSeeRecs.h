#pragma once

#include "teacher/OTSeeRecsModel.h"
#include "teacher/screens/TeacherPage.h"

class QLabel;
class QLineEdit;

namespace quorvane {

class RecordsTable;

// OTSeeRecs: one section of the Teacher Options file as a ranked table, with See Replay, Copy to
// Another File, Change Name or Date, Delete and Paste from Another File. A read-only file offers only
// See Replay and Copy. The section is read afresh on opening, on every activation and after every
// action.
class OTSeeRecs : public TeacherPage {
    Q_OBJECT

public:
    OTSeeRecs(TeacherFrame& frame, RecordsSection section);

    OTSeeRecsModel& model() { return model_; }
    RecordsTable& table() { return *table_; }

    TeacherStep shown() override;
    void activated() override;
    TeacherStep windowClosed() override { return model_.close(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Runs an action, then shows the table and buttons again and goes where the action leads.
    void act(TeacherStep (OTSeeRecsModel::*action)());
    void beginEdit();
    void confirmEdit();
    void showEditRank();
    void showState();

    OTSeeRecsModel model_;
    bool acting_ = false;
    RecordsTable* table_ = nullptr;
    QLabel* lblFile_ = nullptr;
    QLabel* lblFileTitle_ = nullptr;
    QLabel* lblNoScores_ = nullptr;
    QLabel* lblSelectHint_ = nullptr;
    QLabel* lblDeselectHint_ = nullptr;
    QPushButton* btnReplay_ = nullptr;
    QPushButton* btnCopy_ = nullptr;
    QPushButton* btnChange_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    QPushButton* btnPaste_ = nullptr;
    QWidget* editPart_ = nullptr;
    QLabel* lblName_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtDate_ = nullptr;
    QPushButton* btnEditOK_ = nullptr;
};

}  // namespace quorvane
