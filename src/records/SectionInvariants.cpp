/*
 * Checks a section index against the rules the editing code depends on. hasUsableRanking is the
 * guard that insertion, deletion and the maintenance steps call before turning a rank into a slot
 * and indexing arrays with it. sectionProblems reports the ordering and minScore rules as text,
 * but only once the ranking itself is usable.
 */
#include "records/SectionInvariants.h"

#include <array>

namespace quorvane {

bool hasUsableRanking(const SectionIndex& index) {
    if (index.count < 0 || index.count > SectionIndex::kSlots) return false;
    // Indexed by slot number itself, so entry 0 stays unused and slots 1..10 need 11 entries.
    std::array<bool, SectionIndex::kSlots + 1> seen{};
    for (int r = 1; r <= SectionIndex::kSlots; ++r) {
        int slot = index.slotAtRank(r);
        bool live = r <= index.count;
        // A zero entry is allowed only past count; any non-zero entry, live or not, must be a
        // distinct slot 1..10. Example: count 2 with entries 4, 7, 0, 4 fails at rank 4 on the
        // repeated 4.
        if (slot == 0 && !live) continue;
        if (slot < 1 || slot > SectionIndex::kSlots || seen[static_cast<std::size_t>(slot)]) return false;
        seen[static_cast<std::size_t>(slot)] = true;
    }
    return true;
}

std::vector<std::string> sectionProblems(const SectionIndex& index) {
    std::vector<std::string> problems;
    if (!hasUsableRanking(index)) {
        problems.push_back("count or rank entries out of range or repeated");
        return problems;
    }
    // Equal adjacent scores pass; only a higher score below a lower one is reported.
    for (int r = 2; r <= index.count; ++r) {
        if (index.scoreOfSlot(index.slotAtRank(r)) > index.scoreOfSlot(index.slotAtRank(r - 1))) {
            problems.push_back("rank " + std::to_string(r) + " scores more than rank " +
                               std::to_string(r - 1));
        }
    }
    int expectedMin =
        index.count == SectionIndex::kSlots ? index.scoreOfSlot(index.slotAtRank(SectionIndex::kSlots)) : 0;
    if (index.minScore != expectedMin) {
        problems.push_back("minScore is " + std::to_string(index.minScore) + ", expected " +
                           std::to_string(expectedMin));
    }
    return problems;
}

}  // namespace quorvane
