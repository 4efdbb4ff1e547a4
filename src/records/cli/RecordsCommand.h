#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/posix/FileSystem.h"
#include "records/BusyPointer.h"
#include "records/PasswordHasher.h"

namespace quorvane {

// What the records commands work with; the tool passes the real services, tests their own.
struct RecordsCommandEnvironment {
    FileSystem& files;
    Clock& clock;
    Random& random;
    Dialogs& dialogs;
    BusyPointer& busy;
    const PasswordHasher& hasher;
};

// Exit statuses of the records commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;       // the command could not do its work (or verify found faults)
inline constexpr int kExitUsage = 2;        // the arguments were wrong
inline constexpr int kExitGameRefused = 3;  // admit: the section holds ten games scoring at least as much

// `quorvane-cli records ...`: args start after "records". JSON goes to out, usage and errors to err.
//   create PATH [--from SOURCE]
//   show PATH
//   verify PATH
//   admit PATH --section zn|ze|tn|te --score N --name NAME [--game FILE]
//   set-password PATH --regular|--master [--blank]   (the new password is read from in)
int runRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::istream& in);
int runRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::istream& in, RecordsCommandEnvironment& env);

}  // namespace quorvane
