#include "records/SectionEditing.h"

#include "records/SectionInvariants.h"

namespace quorvane {

namespace {

std::int16_t& rankAt(SectionIndex& index, int rank) {
    return index.rankSlot[static_cast<std::size_t>(rank - 1)];
}
std::int16_t& scoreAt(SectionIndex& index, int slot) {
    return index.score[static_cast<std::size_t>(slot - 1)];
}

}  // namespace

Insertion insertGame(SectionIndex& index, std::int16_t score, const std::string& name,
                     const std::string& date, std::int16_t gameId) {
    // A damaged index could name slots outside 1..10; never write through it.
    if (!hasUsableRanking(index)) return {Insertion::Outcome::Damaged, 0};
    if (index.minScore >= score) return {Insertion::Outcome::Refused, 0};
    if (score <= 0) return {Insertion::Outcome::Refused, 0};

    SectionIndex result = index;
    if (result.count < SectionIndex::kSlots) ++result.count;
    const int count = result.count;
    int slot = rankAt(result, count);
    if (slot == 0) {
        slot = count;
        // An index changed outside the program may also list that slot among the free ones further on;
        // it is no longer free, and listing it twice would spoil the ranking.
        for (int r = count + 1; r <= SectionIndex::kSlots; ++r) {
            if (rankAt(result, r) == slot) rankAt(result, r) = 0;
        }
    }
    for (int r = 1; r < count; ++r) {
        if (rankAt(result, r) == slot) return {Insertion::Outcome::Damaged, 0};
    }
    scoreAt(result, slot) = score;
    int pos = count;
    for (int n = count - 1; n >= 1; --n) {
        if (scoreAt(result, rankAt(result, n)) < score) {
            rankAt(result, n + 1) = rankAt(result, n);
            pos = n;
        }
    }
    rankAt(result, pos) = static_cast<std::int16_t>(slot);
    result.minScore =
        count == SectionIndex::kSlots ? scoreAt(result, rankAt(result, SectionIndex::kSlots)) : 0;
    auto s = static_cast<std::size_t>(slot - 1);
    result.name[s].set(name);
    result.date[s].set(date);
    result.gameId[s] = gameId;
    index = result;
    return {Insertion::Outcome::Inserted, slot};
}

void deleteRanks(SectionIndex& index, const std::array<bool, SectionIndex::kSlots>& marked) {
    if (!hasUsableRanking(index)) return;
    for (int r = SectionIndex::kSlots; r >= 1; --r) {
        if (!marked[static_cast<std::size_t>(r - 1)] || r > index.count) continue;
        std::int16_t freed = rankAt(index, r);
        --index.count;
        for (int i = r; i <= index.count; ++i)
            rankAt(index, i) = rankAt(index, i + 1);
        rankAt(index, index.count + 1) = freed;
    }
    // Zero once a game is gone; recomputed so that a call that removed nothing keeps a full section's value.
    index.minScore =
        index.count == SectionIndex::kSlots
            ? static_cast<std::int16_t>(index.scoreOfSlot(index.slotAtRank(SectionIndex::kSlots)))
            : std::int16_t{0};
}

void deleteAllGames(SectionIndex& index) {
    index.count = 0;
    index.minScore = 0;
    index.rankSlot.fill(0);
    index.score.fill(0);
    index.gameId.fill(0);
    for (auto& n : index.name)
        n.setBlank();
}

}  // namespace quorvane
