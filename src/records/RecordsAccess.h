#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/BusyPointer.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/posix/FileSystem.h"
#include "records/GlobGameRecord.h"
#include "records/RecordBytes.h"
#include "records/RecordsJournal.h"
#include "records/SectionIndex.h"
#include "records/StoredGame.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {

// Why a Records file is opened for writing; it decides the words of the Waiting for Access box.
enum class AccessPurpose { Game, Change };

// Why the last operation that answered -1 failed.
enum class RecordsFailure {
    None,
    // Another station held the file's lock for the whole wait allowed, or the user stopped waiting for it.
    Busy,
    // Anything else: the file could not be opened, read or written, or its index is damaged.
    Failed,
};

// One record of a change and the bytes it is to hold.
struct RecordWrite {
    int recordNumber = 0;
    RecordBytes bytes{};
};

// What taking a file's lock found of an earlier change that was stopped halfway (RecordsJournal.h).
struct JournalRecovery {
    enum class Outcome {
        NoJournal,
        // The change's journal was whole: its records were put back as they were before the change.
        RolledBack,
        // A journal cut short before any record was touched (or not a journal at all) was removed.
        TornJournalRemoved,
    };
    Outcome outcome = Outcome::NoJournal;
    std::vector<int> records;  // the records put back
};

// The only way in which the program touches a Records file. Every failure is offered for retry in a
// box; each operation answers 0 when done and -1 when it failed or the user cancelled (admission also
// -2 when refused); lastFailure() then tells a lock held elsewhere from other failures. A file is open
// only for one operation: the handle closes itself on every way out, flushing what was written to disk
// before its lock goes.
//
// Every change is all or nothing, even when the station is killed or the power goes halfway: its
// records are written through writeRecords, which keeps the bytes they held in a rollback journal until
// the change is complete on disk (RecordsJournal.h). The exclusive open puts back the journal of a
// change that was stopped halfway before it hands the file over.
class RecordsAccess {
public:
    static constexpr int kLockTries = 3;
    static constexpr int kLockWaitMs = 5000;

    RecordsAccess(FileSystem& files, Clock& clock, Dialogs& dialogs, BusyPointer& busy);

    FileSystem& files() { return files_; }
    Dialogs& dialogs() { return dialogs_; }
    Clock& clock() { return clock_; }

    // Bounds the wait for a lock held by another station. With a limit, the exclusive open tries every
    // five seconds (the last wait shortened to what is left) until maxWaitMs have passed, never asks,
    // and then fails as RecordsFailure::Busy; 0 tries once. Without one (nullopt, the program's way) it
    // tries three times five seconds apart, then asks in the Waiting for Access box, as often as the
    // user clicks Retry.
    void setLockWaitLimit(std::optional<int> maxWaitMs) { lockWaitLimitMs_ = maxWaitMs; }
    // Why the last operation that answered -1 failed.
    RecordsFailure lastFailure() const { return failure_; }
    // What the last exclusive open found of a change that was stopped halfway.
    const JournalRecovery& lastRecovery() const { return recovery_; }

    std::int16_t openRecordsShared(const std::string& path, std::unique_ptr<RandomAccessFile>& file);
    // Takes the whole-file write lock: three tries five seconds apart, then the Waiting for Access box
    // (Retry: three more), or as bounded by setLockWaitLimit. Where the file system cannot lock, the
    // file is opened without a lock. Then puts back a change that was stopped halfway.
    std::int16_t openRecordsExclusive(const std::string& path, std::unique_ptr<RandomAccessFile>& file,
                                      AccessPurpose purpose);

    std::int16_t readRawRecord(const std::string& path, RandomAccessFile& file, int recordNumber,
                               RecordBytes& bytes);
    std::int16_t readSectionIndex(const std::string& path, RandomAccessFile& file, int recordNumber,
                                  SectionIndex& index);
    std::int16_t readGlobGame(const std::string& path, RandomAccessFile& file, int recordNumber,
                              GlobGameRecord& record);
    std::int16_t readTrackerGame(const std::string& path, RandomAccessFile& file, int recordNumber,
                                 TrackerGameRecord& record);

    // Writes the records of one change into a file opened exclusively, all or nothing: the bytes the
    // records hold now go to the journal first, then the records are written and flushed, then the
    // journal goes. A change of more than one record (the title in all four index records, a deletion,
    // a paste) must be written in one call. 0 done; -1 failed or cancelled, the file as it was.
    std::int16_t writeRecords(const std::string& path, RandomAccessFile& file,
                              std::span<const RecordWrite> records);

    // Each single write is a change of one record (writeRecords).
    std::int16_t writeRawRecord(const std::string& path, RandomAccessFile& file, int recordNumber,
                                const RecordBytes& bytes);
    std::int16_t writeSectionIndex(const std::string& path, RandomAccessFile& file, int recordNumber,
                                   const SectionIndex& index);
    std::int16_t writeGlobGame(const std::string& path, RandomAccessFile& file, int recordNumber,
                               const GlobGameRecord& record);
    std::int16_t writeTrackerGame(const std::string& path, RandomAccessFile& file, int recordNumber,
                                  const TrackerGameRecord& record);

    // The File Access Error box: 0 for Retry, -1 for Cancel.
    std::int16_t reportFileError(const std::string& errorText, const std::string& path,
                                 const std::string& operation);

    // Admits a finished game into a section under the lock: re-reads the index, inserts the game, then
    // writes the game record and the index as one change. 0 added, -2 refused (the section is full of
    // games scoring at least as much), -1 failed or cancelled. A failed, cancelled or interrupted
    // admission leaves the file as it was. slotOut receives the slot when the game was added.
    std::int16_t admitGame(const std::string& path, int indexRecord, int firstGameRecord,
                           const StoredGame& game, const std::string& name, const std::string& date,
                           std::int16_t score, std::int16_t gameId, int* slotOut = nullptr);

    // For `records verify --repair`: takes the file's lock, waiting as any change does, which puts back
    // a change that was stopped halfway just as the next change would, and lets the lock go again.
    // found receives what was found. 0 done (whether or not there was anything to put back), -1 failed.
    std::int16_t repairInterruptedChange(const std::string& path, JournalRecovery* found = nullptr);

    static std::string waitingForAccessText(const std::string& path, AccessPurpose purpose);
    static std::string fileErrorText(const std::string& errorText, const std::string& path,
                                     const std::string& operation);
    static std::string recordOperation(const char* verb, int recordNumber);

private:
    std::int16_t fail(RecordsFailure why) {
        failure_ = why;
        return -1;
    }
    std::int16_t putBackInterruptedChange(const std::string& path, RandomAccessFile& file);
    std::int16_t undoChange(RandomAccessFile& file, const std::string& journal,
                            std::span<const JournalEntry> originals);
    std::string journalOf(const std::string& path);

    FileSystem& files_;
    Clock& clock_;
    Dialogs& dialogs_;
    BusyPointer& busy_;
    std::optional<int> lockWaitLimitMs_;
    RecordsFailure failure_ = RecordsFailure::None;
    JournalRecovery recovery_;
};

// What lies beside a Records file, looked at without its lock (for `records verify`): no journal, the
// whole journal of a change that was stopped halfway (or is being made right now by the lock's holder),
// a journal cut short, or one that cannot be read.
enum class JournalState { None, Whole, Torn, Unreadable };
JournalState inspectRecordsJournal(FileSystem& files, const std::string& recordsPath);

}  // namespace quorvane
