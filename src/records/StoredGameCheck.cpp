#include "records/StoredGameCheck.h"

#include "records/TamperCode.h"

namespace quorvane {

StoredGameCheck verifyStoredGame(RecordsSection section, int rank, const SectionIndex& index,
                                 const StoredGame& game) {
    StoredGameCheck check;
    const std::string rankText = std::to_string(rank);
    int slot = rank >= 1 && rank <= index.count ? index.slotAtRank(rank) : 0;
    bool matches = slot >= 1 && slot <= SectionIndex::kSlots && index.gameIdOfSlot(slot) == gameIdOf(game);
    if (!matches) {
        check.outcome = StoredGameCheck::Outcome::Refused;
        check.title = recordsTitleOf(section);
        check.message =
            "Record " + rankText +
            " has been moved to another position, deleted, or incompletely recorded.  Please select again.";
        return check;
    }
    if (const auto* glob = std::get_if<GlobGameRecord>(&game); glob != nullptr && !passesTamperTest(*glob)) {
        check.outcome = StoredGameCheck::Outcome::ChangedWarning;
        check.title = "Zoglets Records";
        check.message = "Record " + rankText + " appears to have been changed since it was saved.";
    }
    return check;
}

}  // namespace quorvane
