#include "teacher/TeacherFileChoice.h"

#include "records/RecordsFileChecks.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

TeacherStep takeTeacherFile(TeacherContext& context, const std::string& path, const std::string& title,
                            TeacherScreen allowed) {
    NamedRecordsFile& file = context.teacherFile();
    file = {path, title, false};
    const TeacherFileCheck check = checkTeacherOptionsFile(context.access.files(), path);
    if (!check.ok) {
        context.dialogs().message(check.failure, "", DialogButtons::Ok, DialogIcon::None);
        return goTo(TeacherScreen::Welcome);
    }
    file.readOnly = check.readOnly;
    for (const FileNotice& notice : check.notices)
        context.dialogs().message(notice.text, notice.title, DialogButtons::Ok, DialogIcon::None);
    const AccessAnswer access = checkVisitAccess(context, AccessCheck::Regular);
    if (access != AccessAnswer::Allowed) return stepWithoutAccess(access);
    return goTo(allowed);
}

}  // namespace quorvane
