#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "cli/support/CommandIo.h"
#include "records/cli/RecordsCommand.h"

namespace quorvane {

struct RecordsConvertOptions {
    std::string source;  // an old format Records file (.rec)
    std::string target;  // the new Records file, which must not exist yet
};

// `records convert OLD NEW`: converts an old format Records file into a new Records file and prints what
// it holds (title, games per section, whether it holds every rule that records verify checks). A source
// that is refused, or a target that cannot be made (an existing file is never replaced), ends with exit 1
// and the message on err.
void RunRecordsConvert(const RecordsConvertOptions& options, RecordsCommandEnvironment& env, CommandIo& io);

// Adds `convert` to the records command; keepAlive is held by its callback.
void AddRecordsConvertCommand(CLI::App& records, CommandIo& io, RecordsCommandEnvironment& env,
                              const std::shared_ptr<void>& keepAlive);

}  // namespace quorvane
