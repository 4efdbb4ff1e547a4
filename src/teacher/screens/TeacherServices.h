#pragma once

namespace quorvane {

class Clock;
class Dialogs;
class FileSystem;
class PasswordHasher;
class RecordReplays;
class ToneGenerator;

// What the Teacher Options screens use beyond their host: the dialogs, files and clock of the Records
// access, the tone of a refused key, the replay screens of both games (See Replay hands them its
// queue), and the password hasher (the program's own when none is given).
struct TeacherServices {
    Dialogs& dialogs;
    FileSystem& files;
    Clock& clock;
    ToneGenerator& tones;
    const RecordReplays* replays = nullptr;
    const PasswordHasher* hasher = nullptr;
};

}  // namespace quorvane
