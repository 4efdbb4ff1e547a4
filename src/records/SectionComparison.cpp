/*
 * Compares a section index kept from display with one reread under the lock, field by field, to
 * decide whether a change may go ahead.
 */
#include "records/SectionComparison.h"

namespace quorvane {

bool sameSectionContent(const SectionIndex& kept, const SectionIndex& fresh) {
    if (kept.count != fresh.count || kept.minScore != fresh.minScore || kept.rankSlot != fresh.rankSlot ||
        kept.score != fresh.score) {
        return false;
    }
    // Only live ranks are checked: with count 3, the slots at ranks 1 to 3. A rank pointing
    // outside 1..kSlots counts as a difference.
    for (int r = 1; r <= kept.count && r <= SectionIndex::kSlots; ++r) {
        int slot = kept.slotAtRank(r);
        if (slot < 1 || slot > SectionIndex::kSlots) return false;
        auto s = static_cast<std::size_t>(slot - 1);
        if (kept.date[s] != fresh.date[s] || kept.name[s] != fresh.name[s] ||
            kept.gameId[s] != fresh.gameId[s]) {
            return false;
        }
    }
    return true;
}

}  // namespace quorvane
