#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/support/CommandIo.h"
#include "platform/BusyPointer.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/posix/FileSystem.h"
#include "records/PasswordHasher.h"
#include "records/cli/PasswordInput.h"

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
inline constexpr int kExitBusy = 4;         // another station held the file's lock for the whole wait

struct RecordsCreateOptions {
    std::string path;
    std::optional<std::string> from;  // a Records file whose passwords and sound settings the new one takes
};

struct RecordsVerifyOptions {
    std::string path;
    bool repair = false;                // first put back a change that was stopped halfway
    std::optional<double> waitSeconds;  // bound on the wait for the lock the repair takes
};

struct RecordsAdmitOptions {
    std::string path;
    std::string section;  // zn, ze, tn or te
    int score = 0;        // any 16-bit score
    std::string name;
    std::optional<std::string> game;    // a saved game file of the section's kind
    std::optional<double> waitSeconds;  // bound on the wait for a lock held elsewhere
};

struct RecordsSetPasswordOptions {
    std::string path;
    bool regular = false;
    bool master = false;
    bool blank = false;
    std::optional<double> waitSeconds;  // bound on the wait for a lock held elsewhere
};

// The commands: each prints one JSON object on io.out, or only messages on io.err, and sets
// io.exitCode to one of the statuses above.
void RunRecordsCreate(const RecordsCreateOptions& options, RecordsCommandEnvironment& env, CommandIo& io);
void RunRecordsShow(const std::string& path, RecordsCommandEnvironment& env, CommandIo& io);
void RunRecordsVerify(const RecordsVerifyOptions& options, RecordsCommandEnvironment& env, CommandIo& io);
void RunRecordsAdmit(const RecordsAdmitOptions& options, RecordsCommandEnvironment& env, CommandIo& io);
void RunRecordsSetPassword(const RecordsSetPasswordOptions& options, PasswordInput& passwords,
                           RecordsCommandEnvironment& env, CommandIo& io);

// quorvane-cli records create | show | verify | admit | set-password, on the real files, clock and
// random numbers; set-password asks at a terminal (twice, without echo) or reads one line of
// standard input.
void AddRecordsCommands(CLI::App& app, CommandIo& io);
// The same on the given services (which must outlive app).
void AddRecordsCommands(CLI::App& app, CommandIo& io, RecordsCommandEnvironment& env,
                        PasswordInput& passwords);

// The records commands as one call: args start after "records"; the new password is one line of in.
// Without env, on the real files, clock and random numbers.
int runRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::istream& in);
int runRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::istream& in, RecordsCommandEnvironment& env);

}  // namespace quorvane
