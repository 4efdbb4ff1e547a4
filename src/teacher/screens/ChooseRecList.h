#pragma once

#include "teacher/ListChoiceModel.h"
#include "teacher/screens/TeacherPage.h"

class QPushButton;

namespace quorvane {

class SelectableLines;

// ChooseRecList: "List of Records Files", one line for each file of the working list. A click selects
// a line (OK becomes usable), a click beside the lines clears the selection, a double click is OK.
class ChooseRecList : public TeacherPage {
    Q_OBJECT

public:
    explicit ChooseRecList(TeacherFrame& frame);

    SelectableLines& lines() { return *lines_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void select(int entry);
    void ok();

    ChooseRecListModel model_;
    SelectableLines* lines_ = nullptr;
    QPushButton* btnOK_ = nullptr;
};

}  // namespace quorvane
