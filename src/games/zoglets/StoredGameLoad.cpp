/*
 * Loads one ranked Zoglets game from a Records file for a replay. It opens the file shared, reads
 * the section's index and maps the rank to a slot. It then reads that slot's game record, closes
 * the file and lets verifyStoredGame decide the status. An open or read failure returns early and
 * leaves the status Failed.
 */
#include "games/zoglets/StoredGameLoad.h"

#include <memory>

#include "records/RecordsSection.h"
#include "records/StoredGameCheck.h"

namespace quorvane {

StoredGameLoad LoadStoredGame(RecordsAccess& access, const std::string& path, GameLevel level, int rank) {
    StoredGameLoad load;
    const RecordsSection section = sectionOf(level);
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) return load;
    SectionIndex index;
    if (access.readSectionIndex(path, *file, indexRecordOf(section), index) != 0) return load;
    // A rank below 1 or beyond the index's count or kSlots gives slot 0. No game is read then, and
    // the default record goes to the check; rank 4 with a count of 3 is one such case.
    const bool ranked = rank >= 1 && rank <= index.count && rank <= SectionIndex::kSlots;
    load.slot = ranked ? index.slotAtRank(rank) : 0;
    if (load.slot >= 1 && load.slot <= SectionIndex::kSlots) {
        // A section's games lie in consecutive records, so slot s is record
        // firstGameRecordOf(section) + s - 1.
        if (access.readGlobGame(path, *file, firstGameRecordOf(section) + load.slot - 1, load.record) != 0)
            return load;
        load.playerName = index.nameOfSlot(load.slot);
        load.date = index.dateOfSlot(load.slot);
        load.storedScore = static_cast<std::int16_t>(index.scoreOfSlot(load.slot));
    }
    file->close();

    const StoredGameCheck check = verifyStoredGame(section, rank, index, StoredGame{load.record});
    load.message = check.message;
    load.title = check.title;
    switch (check.outcome) {
        case StoredGameCheck::Outcome::Ok:
            load.status = StoredGameLoad::Status::Ok;
            break;
        case StoredGameCheck::Outcome::ChangedWarning:
            load.status = StoredGameLoad::Status::ChangedWarning;
            break;
        case StoredGameCheck::Outcome::Refused:
            load.status = StoredGameLoad::Status::Refused;
            break;
    }
    return load;
}

}  // namespace quorvane
