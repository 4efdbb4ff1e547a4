#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "records/RecordsAccess.h"
#include "records/SectionIndex.h"
#include "records/cli/RecordsCommand.h"

namespace quorvane {

// The arguments of one command: its positional words and its --options (with or without a value).
struct CommandArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::set<std::string> flags;

    bool has(const std::string& name) const { return options.count(name) || flags.count(name); }
    std::optional<std::string> option(const std::string& name) const;
};

// Splits args; options named in withValue take the next argument. Nothing (and a message on err) when
// an option is unknown or lacks its value.
std::optional<CommandArgs> parseCommandArgs(const std::vector<std::string>& args,
                                            const std::set<std::string>& withValue,
                                            const std::set<std::string>& withoutValue, std::ostream& err);

// The length test of a file that a command is to use as a Records file; false (and the message on
// err) when it is missing or of the wrong length.
bool passesLengthTest(FileSystem& files, const std::string& path, std::ostream& err);

// Reads one index record through a shared open, as read (not initialised).
std::optional<RecordBytes> readRecord(RecordsAccess& access, const std::string& path, int recordNumber);

int runShow(const CommandArgs& args, std::ostream& out, std::ostream& err, RecordsCommandEnvironment& env);
int runVerify(const CommandArgs& args, std::ostream& out, std::ostream& err, RecordsCommandEnvironment& env);
int runAdmit(const CommandArgs& args, std::ostream& out, std::ostream& err, RecordsCommandEnvironment& env);

}  // namespace quorvane
