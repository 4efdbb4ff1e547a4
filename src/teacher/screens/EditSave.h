#pragma once

#include "records/ListEditing.h"
#include "teacher/screens/TeacherPage.h"

namespace quorvane {

// EditSave: the list editor of Teacher Options. Shows the working list (each file's path with its title
// underlined under it) and its eight buttons; the Teacher Options menu is disabled while it is open.
class EditSave : public TeacherPage {
    Q_OBJECT

public:
    explicit EditSave(TeacherFrame& frame);

    const ListEditor& editor() const { return editor_; }
    bool menuEnabled() const override { return false; }

private:
    ListEditor editor_;
};

}  // namespace quorvane
