#pragma once

#include <optional>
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

// Whether a Tracker game record can be a finished game of this Tracker section, as a game given to the
// Records from a file must be (Tracker games carry no tamper code, so this is the check that keeps any
// other bytes out): an identity of 0..10000; three hidden graphs in a Novice game, three to six in an
// Expert one, of types 1..6, with marks 1 and 2 for graphs 1 and 2 and every graph of the type family
// of its mark (types 5 and 6 are both hyperbolas), the two marks of different families; the equations of
// exactly those graphs, each ended by a comma, then blanks; a shot list of comma-ended shots, blank
// padded, with "Q" as its 621st character only when it was full; a shot count equal to the shots listed
// (at least as many when the list was full) and no smaller than the number of graphs, every one of which
// a finished game has found; only printable characters in the texts; a zero reserved tail. Nothing when
// the record can be such a game, otherwise what is wrong with it.
std::optional<std::string> trackerGameProblem(RecordsSection section, const TrackerGameRecord& game);

}  // namespace quorvane
