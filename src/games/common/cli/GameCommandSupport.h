#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "cli/support/CommandIo.h"
#include "games/common/cli/ToolDialogs.h"
#include "platform/BusyPointer.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"
#include "records/RecordsAccess.h"

namespace quorvane {

// What the games' commands share: the seed of a command's generator, the refusal of a command, and
// the Records file a replay command reads.

// The seed given, or a new one from the system's random device.
std::uint64_t SeedOrNew(const std::optional<std::uint64_t>& seed);

// The command refused: its message on io.err, exit code 1.
void RefuseCommand(CommandIo& io, const std::string& message);

// A Records file reached as the games reach it, with no one to answer its boxes (ToolDialogs on the
// error stream) and no busy pointer.
struct ToolRecordsAccess {
    explicit ToolRecordsAccess(std::ostream& err) : dialogs(err) {}

    // Refuses the command when the file is missing or has not the length of a Records file; true
    // then.
    bool refusesFile(const std::string& path, CommandIo& io);

    PosixFileSystem files;
    SystemClock clock;
    ToolDialogs dialogs;
    NoBusyPointer busy;
    RecordsAccess access{files, clock, dialogs, busy};
};

}  // namespace quorvane
