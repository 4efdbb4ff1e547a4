#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/support/CommandIo.h"
#include "records/cli/RecordsCommand.h"

namespace quorvane {

// The section changed between the command's read and its change under the lock: nothing was changed,
// and the command may be run again.
inline constexpr int kExitSectionChanged = 5;

struct RecordsRenameOptions {
    std::string path;
    std::string section;  // zn, ze, tn or te
    int rank = 0;
    std::optional<std::string> name;
    std::optional<std::string> date;  // MM-DD-YYYY
    std::optional<double> waitSeconds;
};

struct RecordsDeleteOptions {
    std::string path;
    std::string section;
    std::vector<int> ranks;
    std::optional<double> waitSeconds;
};

struct RecordsCopyOptions {
    std::string source;
    std::string dest;
    std::string section;
    std::vector<int> ranks;
    std::optional<double> waitSeconds;
};

struct RecordsTitleOptions {
    std::string path;
    std::string text;
    std::optional<double> waitSeconds;
};

struct RecordsSoundOptions {
    std::string path;
    bool on = false;
    bool off = false;
    bool locked = false;
    bool unlocked = false;
    std::optional<double> waitSeconds;
};

// The Teacher Options maintenance for administrators' scripts, through the same Records code as the
// screens: each change under the file's lock, checked against the section as the command read it, and
// written through the rollback journal. Each prints one JSON object on io.out, or only messages on
// io.err; a read-only file is refused (exit 1).
void RunRecordsRename(const RecordsRenameOptions& options, RecordsCommandEnvironment& env, CommandIo& io);
void RunRecordsDelete(const RecordsDeleteOptions& options, RecordsCommandEnvironment& env, CommandIo& io);
void RunRecordsCopy(const RecordsCopyOptions& options, RecordsCommandEnvironment& env, CommandIo& io);
void RunRecordsTitle(const RecordsTitleOptions& options, RecordsCommandEnvironment& env, CommandIo& io);
void RunRecordsSound(const RecordsSoundOptions& options, RecordsCommandEnvironment& env, CommandIo& io);

// records rename | delete | copy | title | sound, added to the records command. keepAlive holds what
// the callbacks need beyond the caller.
void AddRecordsMaintenanceCommands(CLI::App& records, CommandIo& io, RecordsCommandEnvironment& env,
                                   const std::shared_ptr<void>& keepAlive);

}  // namespace quorvane
