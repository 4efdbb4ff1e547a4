/*
 * Routes every open, read and write of a Records file through retry boxes and makes each change
 * all or nothing with a rollback journal beside the file. openRecordsExclusive takes the lock,
 * then putBackInterruptedChange restores any whole journal before handing over the handle.
 * writeRecords merges its records, saves their current bytes in the journal, writes and flushes
 * the records, then deletes the journal; undoChange puts the old bytes back when the user cancels
 * midway. fail records why the last -1 happened, and each exclusive open resets and fills
 * recovery_; lastFailure and lastRecovery expose both. admitGame chains these steps for one game
 * under a single lock.
 */
#include "records/RecordsAccess.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "records/RecordsFile.h"
#include "records/RecordsJournal.h"
#include "records/SectionEditing.h"

namespace quorvane {

RecordsAccess::RecordsAccess(FileSystem& files, Clock& clock, Dialogs& dialogs, BusyPointer& busy)
    : files_(files), clock_(clock), dialogs_(dialogs), busy_(busy) {}

// The three tries and five seconds in this text match kLockTries and kLockWaitMs; the box is shown
// only when no wait limit is set.
std::string RecordsAccess::waitingForAccessText(const std::string& path, AccessPurpose purpose) {
    std::string start =
        "This program has tried three times (with five seconds between tries) to get exclusive write "
        "access to file \"" +
        path + "\" ";
    std::string middle = purpose == AccessPurpose::Game
                             ? "and add your game to the Records, and has not succeeded."
                             : "and write your changes to disk, but has not succeeded.";
    return start + middle + "  If you want to try three more times, click \"Retry\".";
}

std::string RecordsAccess::fileErrorText(const std::string& errorText, const std::string& path,
                                         const std::string& operation) {
    return "An attempted " + operation + " access for file \"" + path +
           "\" resulted in an error: " + errorText;
}

// recordOperation("read record", 7) gives "read record 7", which fileErrorText shows as "An
// attempted read record 7 access for file ...".
std::string RecordsAccess::recordOperation(const char* verb, int recordNumber) {
    return std::string(verb) + " " + std::to_string(recordNumber);
}

// The busy pointer is cleared before the box appears; callers loop on 0 and give up on -1.
std::int16_t RecordsAccess::reportFileError(const std::string& errorText, const std::string& path,
                                            const std::string& operation) {
    busy_.showIdle();
    DialogAnswer answer = dialogs_.message(fileErrorText(errorText, path, operation), "File Access Error",
                                           DialogButtons::RetryCancel, DialogIcon::Critical);
    return answer == DialogAnswer::Retry ? 0 : -1;
}

// Retries the open for as long as the user clicks Retry; it takes no lock and does not look at the
// journal.
std::int16_t RecordsAccess::openRecordsShared(const std::string& path,
                                              std::unique_ptr<RandomAccessFile>& file) {
    for (;;) {
        busy_.showBusy();
        OpenResult result = files_.open(path, OpenMode::SharedRead);
        busy_.showIdle();
        if (result.status.ok()) {
            file = std::move(result.file);
            return 0;
        }
        if (reportFileError(result.status.text, path, "read") != 0) return fail(RecordsFailure::Failed);
    }
}

std::int16_t RecordsAccess::openRecordsExclusive(const std::string& path,
                                                 std::unique_ptr<RandomAccessFile>& file,
                                                 AccessPurpose purpose) {
    // Cleared first so that lastRecovery describes this open alone, even when it fails before
    // reaching the journal.
    recovery_ = {};
    int tries = 0;
    int waitedMs = 0;
    for (;;) {
        busy_.showBusy();
        OpenResult result = files_.open(path, OpenMode::ExclusiveWrite);
        // A file system without locking falls back to a plain write open, whose result is then
        // handled like any other.
        if (result.status.failure == FileFailure::LockingUnsupported) {
            result = files_.open(path, OpenMode::PlainWrite);
        }
        if (result.status.ok()) {
            busy_.showIdle();
            // A change stopped halfway is put back before anything else reads or writes the file.
            if (putBackInterruptedChange(path, *result.file) != 0) return -1;
            // The handle is handed over only after the put-back succeeded; on -1 it is dropped
            // here, and failure_ was already set inside.
            file = std::move(result.file);
            return 0;
        }
        if (result.status.failure == FileFailure::LockHeld) {
            if (lockWaitLimitMs_) {
                if (waitedMs >= *lockWaitLimitMs_) {
                    busy_.showIdle();
                    return fail(RecordsFailure::Busy);
                }
                // With a limit of 12000 ms: opens at 0, 5000 and 10000 ms, a shortened 2000 ms
                // wait, a last open at 12000 ms, then Busy. A limit of 0 opens once and fails.
                const int step = std::min(kLockWaitMs, *lockWaitLimitMs_ - waitedMs);
                clock_.wait(step);
                waitedMs += step;
                continue;
            }
            // Unbounded: the first two LockHeld failures each wait five seconds and the third
            // shows the box, so each round makes three opens; Retry starts a new round.
            if (++tries < kLockTries) {
                clock_.wait(kLockWaitMs);  // the hourglass stays meanwhile
                continue;
            }
            busy_.showIdle();
            DialogAnswer answer = dialogs_.message(waitingForAccessText(path, purpose), "Waiting for Access",
                                                   DialogButtons::RetryCancel, DialogIcon::None);
            if (answer != DialogAnswer::Retry) return fail(RecordsFailure::Busy);
            tries = 0;
            continue;
        }
        busy_.showIdle();
        if (reportFileError(result.status.text, path, "lock write") != 0) return fail(RecordsFailure::Failed);
        // Retry after any other error also resets tries, so a lock held later still gets three
        // opens before the box.
        tries = 0;
    }
}

std::string RecordsAccess::journalOf(const std::string& path) {
    return journalPathOf(files_.resolvedPath(path));
}

std::int16_t RecordsAccess::putBackInterruptedChange(const std::string& path, RandomAccessFile& file) {
    const std::string journal = journalOf(path);
    ReadResult read;
    for (;;) {
        // No journal means nothing was stopped halfway; a NotFound from the read counts as none
        // too, should the journal go between the two calls.
        if (!files_.exists(journal)) return 0;
        read = files_.readFile(journal, RecordsJournal::kMaxLength);
        if (read.status.failure == FileFailure::NotFound) return 0;
        // Longer than any journal: not a whole one.
        if (read.status.ok() || read.status.code == EFBIG) break;
        if (reportFileError(read.status.text, journal, "read") != 0) return fail(RecordsFailure::Failed);
    }
    std::optional<std::vector<JournalEntry>> entries;
    if (read.status.ok()) entries = decodeJournal(read.bytes);
    if (!entries) {
        // Cut short while it was being written, before any record was touched: nothing to put back.
        files_.removeFile(journal);
        recovery_.outcome = JournalRecovery::Outcome::TornJournalRemoved;
        return 0;
    }
    // Every entry is written in order and then flushed; a failed write or flush names a record in
    // the box, and Retry writes the whole journal again from its first entry.
    for (;;) {
        FileStatus status;
        int failed = 0;
        for (const JournalEntry& e : *entries) {
            status = file.writeAt(RecordsFile::offsetOf(e.recordNumber), e.bytes);
            if (!status.ok()) {
                failed = e.recordNumber;
                break;
            }
        }
        if (status.ok()) {
            status = file.sync();
            // A failed flush is reported against the record of the last journal entry.
            if (!status.ok()) failed = entries->back().recordNumber;
        }
        if (status.ok()) break;
        if (reportFileError(status.text, path, recordOperation("write record", failed)) != 0)
            return fail(RecordsFailure::Failed);
    }
    for (;;) {
        FileStatus removed = files_.removeFile(journal);
        // A journal that is already gone counts as removed.
        if (removed.ok() || removed.failure == FileFailure::NotFound) break;
        // Left in place it would be put back again, which does no harm but must not be kept quiet.
        if (reportFileError(removed.text, journal, "delete") != 0) return fail(RecordsFailure::Failed);
    }
    // Set only once the journal is gone; records lists the record numbers in journal order.
    recovery_.outcome = JournalRecovery::Outcome::RolledBack;
    for (const JournalEntry& e : *entries)
        recovery_.records.push_back(e.recordNumber);
    return 0;
}

// Opening exclusively is the whole repair: the put-back runs inside the open, and recovery_ then
// holds what it did.
std::int16_t RecordsAccess::repairInterruptedChange(const std::string& path, JournalRecovery* found) {
    std::unique_ptr<RandomAccessFile> file;
    if (openRecordsExclusive(path, file, AccessPurpose::Change) != 0) return -1;
    if (found != nullptr) *found = recovery_;
    file->close();
    return 0;
}

std::int16_t RecordsAccess::readRawRecord(const std::string& path, RandomAccessFile& file, int recordNumber,
                                          RecordBytes& bytes) {
    for (;;) {
        // The record's 1024 bytes are read at the offset RecordsFile gives for its number; the box
        // repeats the read on Retry.
        FileStatus status = file.readAt(RecordsFile::offsetOf(recordNumber), bytes);
        if (status.ok()) return 0;
        if (reportFileError(status.text, path, recordOperation("read record", recordNumber)) != 0)
            return fail(RecordsFailure::Failed);
    }
}

std::int16_t RecordsAccess::readSectionIndex(const std::string& path, RandomAccessFile& file,
                                             int recordNumber, SectionIndex& index) {
    RecordBytes bytes;
    if (readRawRecord(path, file, recordNumber, bytes) != 0) return -1;
    index = SectionIndex::fromBytes(bytes);
    index.initialiseIfUnmarked();
    return 0;
}

std::int16_t RecordsAccess::readGlobGame(const std::string& path, RandomAccessFile& file, int recordNumber,
                                         GlobGameRecord& record) {
    RecordBytes bytes;
    if (readRawRecord(path, file, recordNumber, bytes) != 0) return -1;
    record = GlobGameRecord::fromBytes(bytes);
    return 0;
}

std::int16_t RecordsAccess::readTrackerGame(const std::string& path, RandomAccessFile& file, int recordNumber,
                                            TrackerGameRecord& record) {
    RecordBytes bytes;
    if (readRawRecord(path, file, recordNumber, bytes) != 0) return -1;
    record = TrackerGameRecord::fromBytes(bytes);
    return 0;
}

std::int16_t RecordsAccess::writeRecords(const std::string& path, RandomAccessFile& file,
                                         std::span<const RecordWrite> records) {
    // One entry per record; a record named twice takes the later bytes.
    std::vector<RecordWrite> changes;
    for (const RecordWrite& r : records) {
        // Checked before anything is read or written, so an out-of-range number fails with no
        // journal made.
        if (r.recordNumber < 1 || r.recordNumber > RecordsFile::kRecordCount)
            return fail(RecordsFailure::Failed);
        // Writes to records 5, 9 and 5 again become two entries: 5, in its first position with the
        // later bytes, then 9.
        auto same = std::find_if(changes.begin(), changes.end(),
                                 [&](const RecordWrite& c) { return c.recordNumber == r.recordNumber; });
        if (same != changes.end())
            same->bytes = r.bytes;
        else
            changes.push_back(r);
    }
    // With nothing to write there is no journal and no flush, and the answer is 0.
    if (changes.empty()) return 0;

    // The journal: what every record of the change holds now, on disk before the first record changes.
    std::vector<JournalEntry> originals(changes.size());
    // Originals are read from disk under the lock; a cancelled read returns -1 with
    // readRawRecord's failure already set and nothing written.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        originals[i].recordNumber = changes[i].recordNumber;
        if (readRawRecord(path, file, changes[i].recordNumber, originals[i].bytes) != 0) return -1;
    }
    const std::string journal = journalOf(path);
    const std::vector<std::uint8_t> journalBytes = encodeJournal(originals);
    for (;;) {
        // The journal must be durable before the first record write, or a crash midway would leave
        // changed records with no bytes to restore them from.
        FileStatus written = files_.writeFileDurably(journal, journalBytes);
        if (written.ok()) break;
        if (reportFileError(written.text, journal, "write") != 0) {
            files_.removeFile(journal);  // whatever part of it was written; no record was touched
            return fail(RecordsFailure::Failed);
        }
    }

    for (;;) {
        // Each record write has its own retry loop; Cancel at any write undoes the records written
        // so far from the journal's bytes.
        for (const RecordWrite& c : changes) {
            for (;;) {
                FileStatus status = file.writeAt(RecordsFile::offsetOf(c.recordNumber), c.bytes);
                if (status.ok()) break;
                if (reportFileError(status.text, path, recordOperation("write record", c.recordNumber)) != 0)
                    return undoChange(file, journal, originals);
            }
        }
        // A failed flush may have dropped what it could not write, so a retry writes everything again.
        FileStatus synced = file.sync();
        if (synced.ok()) break;
        if (reportFileError(synced.text, path,
                            recordOperation("write record", changes.back().recordNumber)) != 0)
            return undoChange(file, journal, originals);
    }

    // Only a removed or already missing journal finishes the change with 0.
    for (;;) {
        FileStatus removed = files_.removeFile(journal);
        if (removed.ok() || removed.failure == FileFailure::NotFound) return 0;
        // While the journal stays, the next station would put the records back: the change is not done.
        if (reportFileError(removed.text, journal, "delete") != 0)
            return undoChange(file, journal, originals);
    }
}

std::int16_t RecordsAccess::undoChange(RandomAccessFile& file, const std::string& journal,
                                       std::span<const JournalEntry> originals) {
    bool restored = true;
    for (const JournalEntry& e : originals)
        restored = file.writeAt(RecordsFile::offsetOf(e.recordNumber), e.bytes).ok() && restored;
    // The flush runs only when all writes succeeded.
    restored = restored && file.sync().ok();
    // Should the records not go back now, the journal stays for the next station to put them back.
    if (restored) files_.removeFile(journal);
    // Answers -1 in every case, because the change did not happen.
    return fail(RecordsFailure::Failed);
}

std::int16_t RecordsAccess::writeRawRecord(const std::string& path, RandomAccessFile& file, int recordNumber,
                                           const RecordBytes& bytes) {
    // A one-record span, so a single write is journalled like any other change.
    const RecordWrite change{recordNumber, bytes};
    return writeRecords(path, file, {&change, 1});
}

std::int16_t RecordsAccess::writeSectionIndex(const std::string& path, RandomAccessFile& file,
                                              int recordNumber, const SectionIndex& index) {
    return writeRawRecord(path, file, recordNumber, index.toBytes());
}

std::int16_t RecordsAccess::writeGlobGame(const std::string& path, RandomAccessFile& file, int recordNumber,
                                          const GlobGameRecord& record) {
    return writeRawRecord(path, file, recordNumber, record.toBytes());
}

std::int16_t RecordsAccess::writeTrackerGame(const std::string& path, RandomAccessFile& file,
                                             int recordNumber, const TrackerGameRecord& record) {
    return writeRawRecord(path, file, recordNumber, record.toBytes());
}

std::int16_t RecordsAccess::admitGame(const std::string& path, int indexRecord, int firstGameRecord,
                                      const StoredGame& game, const std::string& name,
                                      const std::string& date, std::int16_t score, std::int16_t gameId,
                                      int* slotOut) {
    std::unique_ptr<RandomAccessFile> file;
    if (openRecordsExclusive(path, file, AccessPurpose::Game) != 0) return -1;

    // Read again under the lock: another station may have added a game since this one ended.
    SectionIndex index;
    // insertGame updates this index in place, and it is written back below.
    if (readSectionIndex(path, *file, indexRecord, index) != 0) return -1;
    Insertion insertion = insertGame(index, score, name, date, gameId);
    // Refusal returns -2 without calling fail, so lastFailure keeps whatever it held before.
    if (insertion.outcome == Insertion::Outcome::Refused) return -2;
    if (insertion.outcome == Insertion::Outcome::Damaged) return fail(RecordsFailure::Failed);

    // The game record and the index that names it go to disk together or not at all (a full section
    // gives the new game the slot of its lowest game).
    RecordBytes gameBytes = bytesOf(game);
    putInt16(gameBytes, 0, gameId);  // the record carries the identity its index entry names
    // Slots count from 1: with firstGameRecord 10, slot 3 goes to record 12.
    const RecordWrite change[] = {{firstGameRecord + insertion.slot - 1, gameBytes},
                                  {indexRecord, index.toBytes()}};
    if (writeRecords(path, *file, change) != 0) return -1;

    file->close();  // the change was flushed already, so closing cannot lose it
    if (slotOut != nullptr) *slotOut = insertion.slot;
    return 0;
}

JournalState inspectRecordsJournal(FileSystem& files, const std::string& recordsPath) {
    // Uses the same journal path as journalOf but takes no lock.
    const std::string journal = journalPathOf(files.resolvedPath(recordsPath));
    if (!files.exists(journal)) return JournalState::None;
    ReadResult read = files.readFile(journal, RecordsJournal::kMaxLength);
    if (read.status.failure == FileFailure::NotFound) return JournalState::None;
    // A journal too long to read is Torn, as the exclusive open would treat it; any other read
    // error is Unreadable, where the open would offer a retry.
    if (read.status.code == EFBIG) return JournalState::Torn;
    if (!read.status.ok()) return JournalState::Unreadable;
    // A journal that reads fully but does not decode is also Torn.
    return decodeJournal(read.bytes) ? JournalState::Whole : JournalState::Torn;
}

}  // namespace quorvane
