#pragma once

#include "platform/BusyPointer.h"
#include "records/RecordsAccess.h"
#include "ui/SessionRecords.h"
#include "shell/StartUpCommand.h"

namespace quorvane {

// The title of the start-up messages that carry none of their own.
inline constexpr const char* kStartUpMessageTitle = "Quorvane";

// The Records part of the welcome screen's Load: checks the default Records file beside the program,
// reads the Records files and List files named on the command line, shows every message that brings
// up (in order, through the access's dialogs, with the normal pointer) and, when all went well, takes
// the start-up Records context into the session. False when the program is to end after the last
// message shown; the session is then left as it was and nothing has been written.
bool loadStartUpRecords(RecordsAccess& access, BusyPointer& busy, const StartUpCommand& command,
                        SessionRecords& records);

}  // namespace quorvane
