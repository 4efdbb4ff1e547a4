#pragma once

#include <string>

#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// A Records file chosen for Teacher Options (from the list, from the disk, as the first file of a List
// file, or by the list editor's Exit) becomes the file Teacher Options maintains: the file must exist
// (else its message and the welcome screen), a read-only one is announced and flagged, then access is
// checked with the password entered in this visit. Allowed goes to `allowed`; a file whose password the
// visit does not know goes to the gateway, which asks for it.
TeacherStep takeTeacherFile(TeacherContext& context, const std::string& path, const std::string& title,
                            TeacherScreen allowed = TeacherScreen::MainMenu);

// The check of the Teacher Options file as it is named now: false (after the message) when it is not
// there; a read-only file is announced and flagged.
bool checkTeacherFile(TeacherContext& context);

}  // namespace quorvane
