#pragma once

#include "teacher/screens/TeacherPage.h"

namespace quorvane {

// MakeNewList: "Create a List of Records Files". OK empties the working list and runs the add dialog
// loop; the list editor follows (or OTMainMenu when nothing was added). Cancel leads back to OTMainMenu.
class MakeNewList : public TeacherPage {
    Q_OBJECT

public:
    explicit MakeNewList(TeacherFrame& frame);
};

}  // namespace quorvane
