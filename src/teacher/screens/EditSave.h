#pragma once

#include <vector>

#include "records/ListEditing.h"
#include "teacher/screens/TeacherPage.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace quorvane {

class SelectableLines;

// EditSave: the list editor of Teacher Options. Shows the working list (each file's path with its title
// underlined under it) and its eight buttons; the Teacher Options menu is disabled while it is open.
// A click on either line of a file selects it; in move mode a click names where the file goes. Help
// takes the place of the list until its OK.
class EditSave : public TeacherPage {
    Q_OBJECT

public:
    explicit EditSave(TeacherFrame& frame);

    const ListEditor& editor() const { return editor_; }
    bool menuEnabled() const override { return false; }
    SelectableLines& lines() { return *lines_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* makeButton(const char* caption, const char* objectName);
    void lineClicked(int line);
    void backgroundClicked(QPoint point);
    void deleteSelected();
    void startMove();
    void cancelMove();
    void showHelp(bool shown);
    void exit();
    // Shows the list, the selection, the marks of the last Verify and the buttons as the editor has them.
    void refresh();
    // As wide as the widest line (at least the normal width) and the margin, within the window's room.
    void fitWidth();
    void shrinkWithContent();
    // The list's own height; in a maximised window no more than the room the rest leaves.
    void fitHeight();

    ListEditor editor_;
    SelectableLines* lines_ = nullptr;
    QScrollArea* listArea_ = nullptr;
    QLabel* lblHeading_ = nullptr;
    QLabel* lblText1_ = nullptr;
    QLabel* lblText2_ = nullptr;
    QLabel* lblMove1_ = nullptr;
    QLabel* lblMove2_ = nullptr;
    QLabel* lblHelpHeading_ = nullptr;
    std::vector<QLabel*> lblHelp_;
    QPushButton* btnExit_ = nullptr;
    QPushButton* btnHelp_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPushButton* btnVerify_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnReplace_ = nullptr;
    QPushButton* btnMove_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    QPushButton* btnCancelMove_ = nullptr;
    QPushButton* btnHelpOK_ = nullptr;
    QWidget* editPanel_ = nullptr;  // the eight buttons and the two texts
    QWidget* movePanel_ = nullptr;  // the move prompts and Cancel Move
    QWidget* helpPanel_ = nullptr;
    int shownHeight_ = 0;  // the height the content wanted last
};

}  // namespace quorvane
