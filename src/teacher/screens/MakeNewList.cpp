#include "teacher/screens/MakeNewList.h"

#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

MakeNewList::MakeNewList(TeacherFrame& frame) : TeacherPage(frame, "MakeNewList") {}

}  // namespace quorvane
