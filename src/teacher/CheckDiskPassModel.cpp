#include "teacher/CheckDiskPassModel.h"

#include "records/RecordsFileChecks.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

TeacherStep CheckDiskPassModel::run() {
    NamedRecordsFile& file = context_.teacherFile();
    const TeacherFileCheck check = checkTeacherOptionsFile(context_.access.files(), file.path);
    if (!check.ok) {
        context_.dialogs().message(check.failure, "", DialogButtons::Ok, DialogIcon::None);
        return goTo(TeacherScreen::Welcome);
    }
    file.readOnly = check.readOnly;
    for (const FileNotice& notice : check.notices)
        context_.dialogs().message(notice.text, notice.title, DialogButtons::Ok, DialogIcon::None);
    const std::optional<StoredPasswords> stored = loadTeacherPasswords(context_);
    if (!stored) return goTo(TeacherScreen::Welcome);
    if (!isBlankPassword(stored->regular)) return goTo(TeacherScreen::FriendorFoe);
    if (file.readOnly) return goTo(TeacherScreen::MainMenu);
    return goTo(TeacherScreen::IntroMakePasswd);
}

}  // namespace quorvane
