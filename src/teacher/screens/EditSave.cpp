#include "teacher/screens/EditSave.h"

#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

EditSave::EditSave(TeacherFrame& frame)
    : TeacherPage(frame, "EditSave"), editor_(frame.context().records.workingList, frame.context().access) {}

}  // namespace quorvane
