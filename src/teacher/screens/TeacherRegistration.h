#pragma once

#include "teacher/screens/TeacherServices.h"

namespace quorvane {

class ScreenHost;

// Teacher Options in the main window: "Teacher &Options" (mnuPTO) opens the gateway, and the Teacher
// Options menu's records, title, password, sound and new-file items open their screens, one at a
// time. The holding area of copied records lives as long as the registration (the program).
void RegisterTeacherOptions(ScreenHost& host, const TeacherServices& services);

}  // namespace quorvane
