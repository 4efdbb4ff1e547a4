/*
 * Loads one stored Tracker game for a replay. It maps the mode to its section, opens the Records
 * file shared, reads the section index, turns the rank into a slot, and reads that slot's game
 * with its name, date and score. The stored-game check then decides Ok or Refused. A return before
 * the check leaves the default Failed status.
 */
#include "games/tracker/StoredTrackerLoad.h"

#include <memory>

#include "records/RecordsSection.h"
#include "records/StoredGameCheck.h"

namespace quorvane {

StoredTrackerLoad LoadStoredTrackerGame(RecordsAccess& access, const std::string& path, TrackerMode mode,
                                        int rank) {
    StoredTrackerLoad load;
    const std::optional<RecordsSection> section = TrackerSectionOf(mode);
    if (!section) return load;
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) return load;
    SectionIndex index;
    if (access.readSectionIndex(path, *file, indexRecordOf(*section), index) != 0) return load;
    // A rank outside 1..count or past the slot count leaves slot 0. No game is then read, and the
    // check still runs on the default-constructed record.
    const bool ranked = rank >= 1 && rank <= index.count && rank <= SectionIndex::kSlots;
    load.slot = ranked ? index.slotAtRank(rank) : 0;
    if (load.slot >= 1 && load.slot <= SectionIndex::kSlots) {
        if (access.readTrackerGame(path, *file, firstGameRecordOf(*section) + load.slot - 1, load.record) !=
            0)
            return load;
        load.playerName = index.nameOfSlot(load.slot);
        load.date = index.dateOfSlot(load.slot);
        load.storedScore = static_cast<std::int16_t>(index.scoreOfSlot(load.slot));
    }
    file->close();

    const StoredGameCheck check = verifyStoredGame(*section, rank, index, StoredGame{load.record});
    load.message = check.message;
    load.title = check.title;
    load.status = check.outcome == StoredGameCheck::Outcome::Refused ? StoredTrackerLoad::Status::Refused
                                                                     : StoredTrackerLoad::Status::Ok;
    return load;
}

}  // namespace quorvane
