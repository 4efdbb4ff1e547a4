#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/posix/FileSystem.h"
#include "records/BusyPointer.h"
#include "records/GlobGameRecord.h"
#include "records/RecordBytes.h"
#include "records/SectionIndex.h"
#include "records/StoredGame.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {

// Why a Records file is opened for writing; it decides the words of the Waiting for Access box.
enum class AccessPurpose { Game, Change };

// The only way in which the program touches a Records file. Every failure is offered for retry in a
// box; each operation answers 0 when done and -1 when it failed or the user cancelled (admission also
// -2 when refused). A file is open only for one operation: the handle closes itself on every way out,
// flushing what was written to disk before its lock goes.
class RecordsAccess {
public:
    static constexpr int kLockTries = 3;
    static constexpr int kLockWaitMs = 5000;

    RecordsAccess(FileSystem& files, Clock& clock, Dialogs& dialogs, BusyPointer& busy);

    FileSystem& files() { return files_; }
    Dialogs& dialogs() { return dialogs_; }
    Clock& clock() { return clock_; }

    std::int16_t openRecordsShared(const std::string& path, std::unique_ptr<RandomAccessFile>& file);
    // Takes the whole-file write lock: three tries five seconds apart, then the Waiting for Access box
    // (Retry: three more). Where the file system cannot lock, the file is opened without a lock.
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

    // Each write reaches the disk (fsync) before it counts as done.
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

    // Admits a finished game into a section under the lock: re-reads the index, inserts the game,
    // writes the game record and then the index. 0 added, -2 refused (the section is full of games
    // scoring at least as much), -1 failed or cancelled. A failed or cancelled admission leaves the file
    // as it was. slotOut receives the slot when the game was added.
    std::int16_t admitGame(const std::string& path, int indexRecord, int firstGameRecord,
                           const StoredGame& game, const std::string& name, const std::string& date,
                           std::int16_t score, std::int16_t gameId, int* slotOut = nullptr);

    static std::string waitingForAccessText(const std::string& path, AccessPurpose purpose);
    static std::string fileErrorText(const std::string& errorText, const std::string& path,
                                     const std::string& operation);
    static std::string recordOperation(const char* verb, int recordNumber);

private:
    std::int16_t writeWithRetry(const std::string& path, RandomAccessFile& file, int recordNumber,
                                const RecordBytes& bytes);

    FileSystem& files_;
    Clock& clock_;
    Dialogs& dialogs_;
    BusyPointer& busy_;
};

}  // namespace quorvane
