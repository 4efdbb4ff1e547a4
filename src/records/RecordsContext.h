#pragma once

#include "records/GamesRecordsFile.h"
#include "records/RecordsList.h"

namespace quorvane {

// The start-up Records context: taken at the end of start-up and restored whenever a program is
// chosen, so that Teacher Options never changes what the games use until the program starts again.
struct RecordsContext {
    GamesRecordsFile gamesFile;
    RecordsList startUpList;
    bool groupsInUse = false;

    bool operator==(const RecordsContext&) const = default;
};

}  // namespace quorvane
