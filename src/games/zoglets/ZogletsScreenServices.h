#pragma once

#include "games/common/frmMakeName.h"

namespace quorvane {

class Clipboard;
class Clock;
class Dialogs;
class FileSystem;
class RecordReplays;
class ToneGenerator;

// What the Zoglets screens use beyond their host: the equation box's clipboard, the dialogs (the
// restart question, the offer to the Records, Save), the files of Save and Open and of the Records,
// the clock of the pauses, the undo hold and the Records' waits, the tones of the hits, and the
// record scores' replays, which the registration plugs the Zoglets replay into.
struct ZogletsScreenServices {
    Clipboard& clipboard;
    Dialogs& dialogs;
    FileSystem& files;
    Clock& clock;
    ToneGenerator& tones;
    RecordReplays& replays;
    // The players' name question; empty: Dialogs::askText (the program passes AskNameInForm).
    NameAsker askName = {};
};

}  // namespace quorvane
