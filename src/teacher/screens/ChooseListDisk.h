#pragma once

#include "teacher/screens/TeacherPage.h"

namespace quorvane {

// ChooseListDisk: what a List file is, then (OK) the open dialog for one.
class ChooseListDisk : public TeacherPage {
    Q_OBJECT

public:
    explicit ChooseListDisk(TeacherFrame& frame);
};

}  // namespace quorvane
