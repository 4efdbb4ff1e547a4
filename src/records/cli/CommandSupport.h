#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "records/RecordsAccess.h"
#include "records/cli/RecordsCommand.h"

namespace quorvane {

// The length test of a file that a command is to use as a Records file; false (and the message on
// err) when it is missing or of the wrong length.
bool passesLengthTest(FileSystem& files, const std::string& path, std::ostream& err);

// Reads one record through a shared open, as read (not initialised).
std::optional<RecordBytes> readRecord(RecordsAccess& access, const std::string& path, int recordNumber);

// --wait SECONDS as the Records access's bound on the wait for a lock (milliseconds).
int waitLimitMs(double seconds);

// What a command says when another station held the file's lock for the whole wait.
std::string busyMessage(const std::string& path, const std::string& outcome);

}  // namespace quorvane
