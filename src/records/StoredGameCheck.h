#pragma once

#include <string>

#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "records/StoredGame.h"

namespace quorvane {

struct StoredGameCheck {
    enum class Outcome {
        Ok,
        // The record is not the game the index names: it is not replayed.
        Refused,
        // A Zoglets game whose tamper code does not match: the warning is shown, then the replay.
        ChangedWarning,
    };
    Outcome outcome = Outcome::Ok;
    std::string message;
    std::string title;
};

// Checks a stored game before a replay: the record's game id must equal the index's id for its slot,
// and a Zoglets game must pass its tamper test.
StoredGameCheck verifyStoredGame(RecordsSection section, int rank, const SectionIndex& index,
                                 const StoredGame& game);

}  // namespace quorvane
