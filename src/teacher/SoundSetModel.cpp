/*
 * Edits the two sound settings of the Teacher Options file: open loads them from the file settings
 * record, the choose methods change only the local copy, and ok writes them after rechecking
 * access.
 */
#include "teacher/SoundSetModel.h"

#include "records/FileSettingsChange.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

TeacherStep SoundSetModel::open() {
    const std::optional<SectionIndex> record1 =
        readFileSettings(context_.access, context_.teacherFile().path);
    if (!record1) return goTo(TeacherScreen::Welcome);
    settings_ = {record1->soundInitiallyOff(), record1->soundIsLocked()};
    return stay();
}

void SoundSetModel::chooseSoundOff(bool off) {
    if (controlsEnabled()) settings_.soundOff = off;
}

void SoundSetModel::chooseLocked(bool locked) {
    if (controlsEnabled()) settings_.soundLocked = locked;
}

TeacherStep SoundSetModel::ok() {
    if (!controlsEnabled()) return stay();
    BusyScope busy(context_.busy);
    // Access is rechecked with passwords read now, before anything is written.
    const AccessAnswer access = checkVisitAccess(context_, AccessCheck::Regular);
    if (access != AccessAnswer::Allowed) return stepWithoutAccess(access);
    // A failed write keeps the screen open with the chosen settings still held.
    if (storeSoundSettings(context_.access, context_.teacherFile().path, settings_.soundOff,
                           settings_.soundLocked) != 0)
        return stay();
    return goTo(TeacherScreen::MainMenu);
}

}  // namespace quorvane
