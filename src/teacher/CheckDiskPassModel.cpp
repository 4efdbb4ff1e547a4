/*
 * Checks the teacher file and its passwords, then sends the teacher to the welcome screen on any
 * failure, to FriendorFoe when a regular password is set, to the main menu when it is blank and
 * the file read-only, else to IntroMakePasswd.
 */
#include "teacher/CheckDiskPassModel.h"

#include "teacher/TeacherFileChoice.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

TeacherStep CheckDiskPassModel::run() {
    if (!checkTeacherFile(context_)) return goTo(TeacherScreen::Welcome);
    const NamedRecordsFile& file = context_.teacherFile();
    const std::optional<StoredPasswords> stored = loadTeacherPasswords(context_);
    if (!stored) return goTo(TeacherScreen::Welcome);
    if (!isBlankPassword(stored->regular)) return goTo(TeacherScreen::FriendorFoe);
    if (file.readOnly) return goTo(TeacherScreen::MainMenu);
    return goTo(TeacherScreen::IntroMakePasswd);
}

}  // namespace quorvane
