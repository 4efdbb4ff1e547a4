#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/RecordsAccess.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "records/StoredGame.h"

namespace quorvane {

// The changes a teacher makes to the games of a section, shared by the Teacher Options screens and the
// command-line tool. Each one is optimistic: the section as the teacher saw it (`kept`) is compared
// with the index read again under the file's lock, and the change is dropped when anyone changed the
// section meanwhile. Each writes its records as one change through the rollback journal, so the file
// holds the change whole or not at all.

enum class SectionChangeOutcome {
    Done,
    // Someone else changed the section since it was read: nothing was written. Show
    // kSectionChangedMessage and the section afresh.
    ChangedElsewhere,
    // The file could not be locked, read or written (already reported through the access, whose
    // lastFailure() tells a busy lock apart); nothing was written.
    Failed,
};

// A new name and date for the game at one rank (either one left out stays as it is).
struct NameDateEdit {
    int rank = 0;
    std::optional<std::string> name;
    std::optional<std::string> date;
};

// Puts new names and dates at ranks of the section. Only those names and dates change: everything else
// in the index record (in record 1 the file's title, passwords and sound settings) stays as it is on
// disk, also when it changed since `kept` was read.
SectionChangeOutcome changeNamesAndDates(RecordsAccess& access, const std::string& path,
                                         RecordsSection section, const SectionIndex& kept,
                                         const std::vector<NameDateEdit>& edits);

// Deletes the games at the marked ranks (marked[r - 1] for rank r). When every game is marked the
// section is emptied and its dates stay. The game records themselves are left in place.
SectionChangeOutcome deleteRankedGames(RecordsAccess& access, const std::string& path, RecordsSection section,
                                       const SectionIndex& kept,
                                       const std::array<bool, SectionIndex::kSlots>& marked);

// A stored game taken from a section with what its index says of it: what Copy puts in the holding
// area and Paste puts into another file.
struct HeldGame {
    std::string name;  // trimmed
    std::string date;
    std::int16_t score = 0;
    std::int16_t gameId = 0;
    StoredGame game;
};

struct RankedGamesRead {
    enum class Outcome {
        Done,
        ChangedElsewhere,
        // A game record does not carry its index entry's identity (movedRecordMessage).
        Moved,
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    // In the order of the ranks asked for; when Moved, the games read before that rank.
    std::vector<HeldGame> games;
    int movedRank = 0;
};

// Reads the games at these ranks (1..count of kept) through a shared open. The index must still be
// `kept`, and is read once more after the games so that a change made while they were read is seen.
RankedGamesRead readRankedGames(RecordsAccess& access, const std::string& path, RecordsSection section,
                                const SectionIndex& kept, const std::vector<int>& ranks);

// "Record 3 has been moved to another position, deleted, or incompletely recorded.  Please select again."
std::string movedRecordMessage(int rank);

struct PasteResult {
    enum class Status {
        Added,
        // Its score was not above the section's lowest qualifying score.
        NotQualified,
        // Added, then pushed out again by a later game of the same paste (the lowest of a full section).
        Displaced,
        // The index on disk is damaged, or the game is not of the section's kind.
        NotAdded,
    };
    SectionChangeOutcome outcome = SectionChangeOutcome::Failed;
    // One entry per held game, in order: what became of it, and the slot it went into (0 unless Added).
    std::vector<Status> status;
    std::vector<int> slots;

    int count(Status which) const;
};

// Pastes held games into a section, in order: a game scoring no more than the section's lowest
// qualifying score (at that moment) is not qualified and is skipped; any other goes in as an admitted
// game would, under its held name, date, score and identity. The index and every game record written
// are one change.
PasteResult pasteGames(RecordsAccess& access, const std::string& path, RecordsSection section,
                       const SectionIndex& kept, const std::vector<HeldGame>& games);

// The message after a paste of `held` games of which `notQualified` (at least 1) did not qualify.
std::string notQualifiedMessage(int notQualified, int held);

}  // namespace quorvane
