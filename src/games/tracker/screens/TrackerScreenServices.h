#pragma once

#include "games/common/frmMakeName.h"

namespace quorvane {

class Clipboard;
class Clock;
class Dialogs;
class FileSystem;
class RecordReplays;

// What the Tracker screens use beyond their host: the equation box's clipboard, the dialogs (Forfeit's
// question, the offer to the Records, the replay's boxes), the files and clock of the Records access,
// and the record scores' replays, which the registration plugs the Tracker replay into.
struct TrackerScreenServices {
    Clipboard& clipboard;
    Dialogs& dialogs;
    FileSystem& files;
    Clock& clock;
    RecordReplays& replays;
    // The players' name question; empty: Dialogs::askText (the program passes AskNameInForm).
    NameAsker askName = {};
};

}  // namespace quorvane
