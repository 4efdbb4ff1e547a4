#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/SectionIndex.h"

namespace quorvane {

struct Insertion {
    enum class Outcome {
        Inserted,
        // The section is full of games scoring at least as much, or the score is 0 or less.
        Refused,
        // The index is not a valid index (a damaged or foreign file): nothing was changed.
        Damaged,
    };
    Outcome outcome = Outcome::Refused;
    int slot = 0;  // 1..10 when inserted: the slot whose game record is to be written
};

// Puts a game with this score into the index: below every game of equal or higher score, into a free
// slot, or into the slot of the lowest game when the section is full. Sets the slot's name (cut to 30
// characters), date and game id and keeps minScore.
Insertion insertGame(SectionIndex& index, std::int16_t score, const std::string& name,
                     const std::string& date, std::int16_t gameId);

// Removes the games at the marked ranks (marked[r - 1] for rank r; ranks beyond count are ignored).
// Freed slots collect right after the live ranks, to be reused first; minScore becomes 0.
void deleteRanks(SectionIndex& index, const std::array<bool, SectionIndex::kSlots>& marked);

// Removes every game: count, minScore, all rank entries, scores and game ids to zero and the names to
// blanks. The dates stay.
void deleteAllGames(SectionIndex& index);

}  // namespace quorvane
