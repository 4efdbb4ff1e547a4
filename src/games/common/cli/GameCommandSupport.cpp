/*
 * Supplies three things to the games' commands: a command's seed, a refusal written to the error
 * stream with exit code 1, and the check that a replay's Records file exists and has a Records
 * file's length.
 */
#include "games/common/cli/GameCommandSupport.h"

#include <random>

#include "records/RecordsFile.h"

namespace quorvane {

std::uint64_t SeedOrNew(const std::optional<std::uint64_t>& seed) {
    if (seed) return *seed;
    std::random_device device;
    // Two draws of the random device fill the seed: the first is shifted 32 bits up and the second
    // is XORed in below it.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

void RefuseCommand(CommandIo& io, const std::string& message) {
    io.err << message << "\n";
    io.exitCode = 1;
}

bool ToolRecordsAccess::refusesFile(const std::string& path, CommandIo& io) {
    const LengthResult length = files.length(path);
    if (!length.status.ok()) {
        RefuseCommand(io, "File " + path + " was not found.");
        return true;
    }
    if (auto wrong = RecordsFile::lengthTestMessage(path, length.length)) {
        RefuseCommand(io, *wrong);
        return true;
    }
    return false;
}

}  // namespace quorvane
