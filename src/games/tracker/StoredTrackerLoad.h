#pragma once

#include <cstdint>
#include <string>

#include "games/tracker/TrackerChoice.h"
#include "records/RecordsAccess.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {

// A Tracker game of a Records section, read for a replay and tested as the screens that start a replay
// test it: the record must carry its slot's game id, else it is refused with the "moved ... deleted"
// message in a box titled "Tracker Records". Tracker games have no tamper test.
struct StoredTrackerLoad {
    enum class Status { Ok, Refused, Failed };
    Status status = Status::Failed;
    std::string message;  // the box to show when refused
    std::string title;
    TrackerGameRecord record;
    std::string playerName;
    std::string date;
    std::int16_t storedScore = 0;
    int slot = 0;
};

// Reads the index of the game kind's section (Novice or Expert) and the game at the rank (1..count)
// through a shared open. Failed when the file cannot be opened or read (the Records layer has reported
// why) or the kind is practice.
StoredTrackerLoad LoadStoredTrackerGame(RecordsAccess& access, const std::string& path, TrackerMode mode,
                                        int rank);

}  // namespace quorvane
