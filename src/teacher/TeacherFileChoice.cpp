/*
 * Makes a chosen Records file the Teacher Options file: checkTeacherFile validates it and shows
 * its notices, then takeTeacherFile checks regular access before naming the next screen.
 */
#include "teacher/TeacherFileChoice.h"

#include "records/RecordsFileChecks.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

bool checkTeacherFile(TeacherContext& context) {
    NamedRecordsFile& file = context.teacherFile();
    const TeacherFileCheck check = checkTeacherOptionsFile(context.access.files(), file.path);
    if (!check.ok) {
        context.dialogs().message(check.failure, "", DialogButtons::Ok, DialogIcon::None);
        return false;
    }
    file.readOnly = check.readOnly;
    // Each notice is shown in turn, after readOnly is set.
    for (const FileNotice& notice : check.notices)
        context.dialogs().message(notice.text, notice.title, DialogButtons::Ok, DialogIcon::None);
    return true;
}

TeacherStep takeTeacherFile(TeacherContext& context, const std::string& path, const std::string& title,
                            TeacherScreen allowed) {
    // readOnly starts false because checkTeacherFile sets it only when the check passes.
    context.teacherFile() = {path, title, false};
    if (!checkTeacherFile(context)) return goTo(TeacherScreen::Welcome);
    const AccessAnswer access = checkVisitAccess(context, AccessCheck::Regular);
    if (access != AccessAnswer::Allowed) return stepWithoutAccess(access);
    return goTo(allowed);
}

}  // namespace quorvane
