/*
 * Edits the title of the Teacher Options file. open() loads it from the file's settings, box edits
 * pass through setText and keyAllowed, and ok() checks access, writes the trimmed title and then
 * updates each copy of it the session holds.
 */
#include "teacher/NewTitleModel.h"

#include "records/FileSettingsChange.h"
#include "records/PasswordRules.h"
#include "teacher/TextLength.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

TeacherStep NewTitleModel::open() {
    const std::optional<SectionIndex> record1 =
        readFileSettings(context_.access, context_.teacherFile().path);
    if (!record1) return goTo(TeacherScreen::Welcome);
    text_ = trimBlanks(record1->title.text());
    changed_ = false;
    return stay();
}

void NewTitleModel::setText(const std::string& text) {
    text_ = firstCharacters(text, kMaxLength);
    // Any call marks the text changed, even one that leaves it the same, which is what enables OK.
    changed_ = true;
}

bool NewTitleModel::keyAllowed(int character, std::size_t length, std::size_t selectedLength) {
    const bool printable = character >= 32 && character <= 126;
    // Length minus the selection is what remains once the key replaces it, and std::min stops the
    // subtraction from wrapping. With 60 characters and 5 selected, 55 remains and the key passes;
    // with none selected, 60 reaches the limit and the key beeps. Keys outside 32..126 always
    // pass.
    if (printable && length - std::min(length, selectedLength) >= kMaxLength) {
        context_.tones.playTone(kRefusedKeyToneHz, kRefusedKeyToneMs);
        return false;
    }
    return true;
}

bool NewTitleModel::type(int character) {
    if (!keyAllowed(character, characterCount(text_), 0)) return false;
    setText(text_ + static_cast<char>(character));
    return true;
}

TeacherStep NewTitleModel::ok() {
    if (!okEnabled()) return stay();
    BusyScope busy(context_.busy);
    const AccessAnswer access = checkVisitAccess(context_, AccessCheck::Regular);
    if (access != AccessAnswer::Allowed) return stepWithoutAccess(access);
    const std::string title = trimBlanks(text_);
    NamedRecordsFile& file = context_.teacherFile();
    // A failed write returns before any title in memory changes.
    if (storeTitle(context_.access, file.path, title) != 0) return stay();
    file.title = title;
    // The shown file takes the new title only when it is this same file.
    if (context_.records.shownFile.path == file.path) context_.records.shownFile.title = title;
    context_.records.retitleStartUpFile(file.path, title);
    return goTo(TeacherScreen::MainMenu);
}

}  // namespace quorvane
