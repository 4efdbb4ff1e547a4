/*
 * Carries out a teacher's changes to one section: editing names and dates, deleting ranked games,
 * reading ranked games to hold them, and pasting held games. Each writer starts with
 * beginSectionChange, which compares the index on disk with kept; only on Proceed does it edit a
 * copy of change.fresh and write it through change.file. The index edits themselves come from
 * insertGame, deleteRanks and deleteAllGames, and every rank is checked against a usable ranking
 * before slotAtRank is used. Reading takes a shared open instead and compares the index with kept
 * both before and after the game records.
 */
#include "records/SectionMaintenance.h"

#include <algorithm>
#include <memory>

#include "records/FileSettingsChange.h"
#include "records/SectionChange.h"
#include "records/SectionComparison.h"
#include "records/SectionEditing.h"
#include "records/SectionInvariants.h"

namespace quorvane {

namespace {

bool isLiveRank(const SectionIndex& index, int rank) {
    // A rank counts only when it is live and the whole ranking is usable, so slotAtRank then
    // yields a slot 1..10 that can index the arrays.
    return rank >= 1 && rank <= index.count && hasUsableRanking(index);
}

StoredGame gameFromBytes(RecordsSection section, const RecordBytes& bytes) {
    // The section decides the record type: where isZogletsSection holds the bytes are read as
    // GlobGameRecord, elsewhere as TrackerGameRecord.
    if (isZogletsSection(section)) return GlobGameRecord::fromBytes(bytes);
    return TrackerGameRecord::fromBytes(bytes);
}

SectionChangeOutcome outcomeOf(const SectionChange& change) {
    switch (change.outcome) {
        case SectionChange::Outcome::Proceed:
            return SectionChangeOutcome::Done;
        case SectionChange::Outcome::ChangedElsewhere:
            return SectionChangeOutcome::ChangedElsewhere;
        case SectionChange::Outcome::Failed:
            break;
    }
    // Failed, and any value outside the enumeration, map to Failed.
    return SectionChangeOutcome::Failed;
}

}  // namespace

SectionChangeOutcome changeNamesAndDates(RecordsAccess& access, const std::string& path,
                                         RecordsSection section, const SectionIndex& kept,
                                         const std::vector<NameDateEdit>& edits) {
    const int indexRecord = indexRecordOf(section);
    SectionChange change = beginSectionChange(access, path, indexRecord, kept);
    if (change.outcome != SectionChange::Outcome::Proceed) return outcomeOf(change);
    // The edits go into the index as it is on disk now, not into the copy shown: that copy is the same
    // in every game's entry, but the title, passwords and sound settings may have changed meanwhile.
    SectionIndex index = change.fresh;
    for (const NameDateEdit& edit : edits) {
        // One rank outside the live range drops the whole change: edits already made to the local
        // copy are discarded because nothing is written.
        if (!isLiveRank(index, edit.rank)) return SectionChangeOutcome::Failed;
        // Edits address ranks but names and dates live in slots: rank 2 naming slot 5 edits
        // name[4] and date[4].
        const auto s = static_cast<std::size_t>(index.slotAtRank(edit.rank) - 1);
        if (edit.name) index.name[s].set(*edit.name);
        if (edit.date) index.date[s].set(*edit.date);
    }
    if (access.writeSectionIndex(path, *change.file, indexRecord, index) != 0)
        return SectionChangeOutcome::Failed;
    change.file->close();
    return SectionChangeOutcome::Done;
}

SectionChangeOutcome deleteRankedGames(RecordsAccess& access, const std::string& path, RecordsSection section,
                                       const SectionIndex& kept,
                                       const std::array<bool, SectionIndex::kSlots>& marked) {
    const int indexRecord = indexRecordOf(section);
    SectionChange change = beginSectionChange(access, path, indexRecord, kept);
    if (change.outcome != SectionChange::Outcome::Proceed) return outcomeOf(change);
    SectionIndex index = change.fresh;
    if (!hasUsableRanking(index)) return SectionChangeOutcome::Failed;
    // Only marks at live ranks count; a mark past count is ignored, as deleteRanks ignores it.
    int markedLive = 0;
    for (int r = 1; r <= index.count; ++r)
        markedLive += marked[static_cast<std::size_t>(r - 1)] ? 1 : 0;
    // No live rank marked: reported Done with nothing written.
    if (markedLive == 0) return SectionChangeOutcome::Done;
    // Marking every live game empties the section through deleteAllGames, which also zeroes
    // scores, ids and names; otherwise deleteRanks only moves rank entries. Example: count 3 with
    // ranks 1..3 marked empties it; ranks 1 and 3 marked leave count 1.
    if (markedLive == index.count)
        deleteAllGames(index);
    else
        deleteRanks(index, marked);
    if (access.writeSectionIndex(path, *change.file, indexRecord, index) != 0)
        return SectionChangeOutcome::Failed;
    change.file->close();
    return SectionChangeOutcome::Done;
}

std::string movedRecordMessage(int rank) {
    return "Record " + std::to_string(rank) +
           " has been moved to another position, deleted, or incompletely recorded.  Please select again.";
}

RankedGamesRead readRankedGames(RecordsAccess& access, const std::string& path, RecordsSection section,
                                const SectionIndex& kept, const std::vector<int>& ranks) {
    // result starts as Failed with no games, so each early return below reports Failed.
    RankedGamesRead result;
    const int indexRecord = indexRecordOf(section);
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) return result;
    SectionIndex index;
    if (access.readSectionIndex(path, *file, indexRecord, index) != 0) return result;
    if (!sameSectionContent(kept, index)) {
        result.outcome = RankedGamesRead::Outcome::ChangedElsewhere;
        return result;
    }
    for (int rank : ranks) {
        // A rank that is not live ends the read as Failed, with the games already read left in
        // result.games.
        if (!isLiveRank(index, rank)) return result;
        const int slot = index.slotAtRank(rank);
        RecordBytes bytes;
        // Game records follow the section's first game record by slot: slot s is record
        // firstGameRecordOf(section) + s - 1, so slot 1 is that first record itself.
        if (access.readRawRecord(path, *file, firstGameRecordOf(section) + slot - 1, bytes) != 0) {
            result.games.clear();
            return result;
        }
        StoredGame game = gameFromBytes(section, bytes);
        // The identity stored in the record must equal the index's game id for that slot; a
        // mismatch ends the read as Moved at this rank.
        if (gameIdOf(game) != index.gameIdOfSlot(slot)) {
            result.outcome = RankedGamesRead::Outcome::Moved;
            result.movedRank = rank;
            return result;
        }
        // The name comes back with blanks trimmed; score and id are narrowed back to the int16
        // width they are stored in.
        result.games.push_back({trimBlanks(index.nameOfSlot(slot)), index.dateOfSlot(slot),
                                static_cast<std::int16_t>(index.scoreOfSlot(slot)),
                                static_cast<std::int16_t>(index.gameIdOfSlot(slot)), std::move(game)});
    }
    // A game admitted or deleted while the records were read would leave a mixture: read the index again.
    SectionIndex after;
    if (access.readSectionIndex(path, *file, indexRecord, after) != 0) {
        result.games.clear();
        return result;
    }
    file->close();
    // Compared with kept rather than with the first read, which already equalled kept.
    if (!sameSectionContent(kept, after)) {
        result.games.clear();
        result.outcome = RankedGamesRead::Outcome::ChangedElsewhere;
        return result;
    }
    result.outcome = RankedGamesRead::Outcome::Done;
    return result;
}

int PasteResult::count(Status which) const {
    // Counts the games whose status equals which, such as the NotQualified count for
    // notQualifiedMessage.
    return static_cast<int>(std::count(status.begin(), status.end(), which));
}

PasteResult pasteGames(RecordsAccess& access, const std::string& path, RecordsSection section,
                       const SectionIndex& kept, const std::vector<HeldGame>& games) {
    using Status = PasteResult::Status;
    PasteResult result;
    // Every game starts NotAdded with slot 0, which is what remains for a game of the wrong kind
    // or one insertGame does not insert.
    result.status.assign(games.size(), Status::NotAdded);
    result.slots.assign(games.size(), 0);
    const int indexRecord = indexRecordOf(section);
    SectionChange change = beginSectionChange(access, path, indexRecord, kept);
    if (change.outcome != SectionChange::Outcome::Proceed) {
        result.outcome = outcomeOf(change);
        return result;
    }
    SectionIndex index = change.fresh;
    std::vector<RecordWrite> writes;
    for (std::size_t j = 0; j < games.size(); ++j) {
        const HeldGame& held = games[j];
        // Checked against the index as the games pasted before have left it, so in a full section
        // each insertion can raise minScore for the games after it.
        if (index.minScore >= held.score || held.score <= 0) {
            result.status[j] = Status::NotQualified;
            continue;
        }
        // A game whose record kind does not match the section stays NotAdded.
        if (std::holds_alternative<GlobGameRecord>(held.game) != isZogletsSection(section)) continue;
        const Insertion insertion = insertGame(index, held.score, held.name, held.date, held.gameId);
        if (insertion.outcome != Insertion::Outcome::Inserted) continue;
        // In a full section a later game may take the slot of one pasted before it, which then has left
        // the section again.
        for (std::size_t earlier = 0; earlier < j; ++earlier) {
            // Example: a full section's lowest game is in slot 7 and a pasted 80 takes slot 7; if
            // 80 is then the lowest, a later pasted 90 takes slot 7 again and the 80 becomes
            // Displaced.
            if (result.status[earlier] == Status::Added && result.slots[earlier] == insertion.slot) {
                result.status[earlier] = Status::Displaced;
                result.slots[earlier] = 0;
            }
        }
        result.status[j] = Status::Added;
        result.slots[j] = insertion.slot;
        RecordBytes bytes = bytesOf(held.game);
        putInt16(bytes, 0, held.gameId);  // the record carries the identity its index entry names
        writes.push_back({firstGameRecordOf(section) + insertion.slot - 1, bytes});
    }
    // When nothing was added nothing is written, not even the index; otherwise the index record
    // goes last in the same batch.
    if (!writes.empty()) {
        writes.push_back({indexRecord, index.toBytes()});
        if (access.writeRecords(path, *change.file, writes) != 0) {
            // Statuses are reset so that no game is reported as added when the batch was not
            // written.
            result.status.assign(games.size(), Status::NotAdded);
            result.slots.assign(games.size(), 0);
            result.outcome = SectionChangeOutcome::Failed;
            return result;
        }
    }
    change.file->close();
    result.outcome = SectionChangeOutcome::Done;
    return result;
}

std::string notQualifiedMessage(int notQualified, int held) {
    // Exactly one takes the singular wording; any other count takes the plural, e.g. 3 and 5 give
    // "3 of your 5 records were not added...".
    if (notQualified == 1) {
        return "One of your " + std::to_string(held) + " records was not added because its score was" +
               " not high enough to qualify.";
    }
    return std::to_string(notQualified) + " of your " + std::to_string(held) +
           " records were not added because their scores were" + " not high enough to qualify.";
}

}  // namespace quorvane
