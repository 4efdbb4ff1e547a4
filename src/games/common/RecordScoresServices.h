#pragma once

namespace quorvane {

class Clock;
class Dialogs;
class FileSystem;
class RecordReplays;

// What the record scores screens use beyond their host: the dialogs of the Records layer and of their
// messages, the files and clock of the Records access, and the replay screens of both games.
struct RecordScoresServices {
    Dialogs& dialogs;
    FileSystem& files;
    Clock& clock;
    const RecordReplays& replays;
};

}  // namespace quorvane
