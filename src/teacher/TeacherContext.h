#pragma once

#include "platform/BusyPointer.h"
#include "platform/Dialogs.h"
#include "platform/ToneGenerator.h"
#include "records/PasswordHasher.h"
#include "records/RecordsAccess.h"
#include "ui/SessionRecords.h"

namespace quorvane {

// What every Teacher Options model works with: the Records access (with its files, clock and dialogs),
// the password hasher, the tone of a refused key, the hourglass, and the session's Records files with
// the state of the Teacher Options visit. All of it outlives the models.
struct TeacherContext {
    RecordsAccess& access;
    const PasswordHasher& hasher;
    ToneGenerator& tones;
    BusyPointer& busy;
    SessionRecords& records;

    Dialogs& dialogs() { return access.dialogs(); }
    // The file Teacher Options maintains.
    NamedRecordsFile& teacherFile() { return records.teacherFile; }
    TeacherVisit& visit() { return records.teacherVisit; }
    // Whether the Teacher Options file is the games' Records file.
    bool teacherFileIsGamesFile() const { return records.teacherFile.path == records.games.gamesFile.path; }
};

}  // namespace quorvane
