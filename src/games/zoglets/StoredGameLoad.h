#pragma once

#include <cstdint>
#include <string>

#include "games/zoglets/GameLevel.h"
#include "records/GlobGameRecord.h"
#include "records/RecordsAccess.h"

namespace quorvane {

// A Zoglets game of a Records section, read for a replay and tested as the screens that start a replay
// test it: the record must carry its slot's game id (else it is refused with the "moved ... deleted"
// message), and one that fails its tamper test comes with the "changed" warning and is replayed all the
// same.
struct StoredGameLoad {
    enum class Status { Ok, ChangedWarning, Refused, Failed };
    Status status = Status::Failed;
    std::string message;  // the box to show when refused or changed
    std::string title;
    GlobGameRecord record;
    std::string playerName;
    std::string date;
    std::int16_t storedScore = 0;
    int slot = 0;

    bool replayable() const { return status == Status::Ok || status == Status::ChangedWarning; }
};

// Reads the section's index and the game at the rank (1..count) through a shared open. Failed when the
// file cannot be opened or read (the Records layer has reported why).
StoredGameLoad LoadStoredGame(RecordsAccess& access, const std::string& path, GameLevel level, int rank);

}  // namespace quorvane
