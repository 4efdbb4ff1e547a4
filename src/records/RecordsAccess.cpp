#include "records/RecordsAccess.h"

#include <span>
#include <utility>
#include <vector>

#include "records/RecordsFile.h"
#include "records/SectionEditing.h"

namespace quorvane {

RecordsAccess::RecordsAccess(FileSystem& files, Clock& clock, Dialogs& dialogs, BusyPointer& busy)
    : files_(files), clock_(clock), dialogs_(dialogs), busy_(busy) {}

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

std::string RecordsAccess::recordOperation(const char* verb, int recordNumber) {
    return std::string(verb) + " " + std::to_string(recordNumber);
}

std::int16_t RecordsAccess::reportFileError(const std::string& errorText, const std::string& path,
                                            const std::string& operation) {
    busy_.showIdle();
    DialogAnswer answer = dialogs_.message(fileErrorText(errorText, path, operation), "File Access Error",
                                           DialogButtons::RetryCancel, DialogIcon::Critical);
    return answer == DialogAnswer::Retry ? 0 : -1;
}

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
        if (reportFileError(result.status.text, path, "read") != 0) return -1;
    }
}

std::int16_t RecordsAccess::openRecordsExclusive(const std::string& path,
                                                 std::unique_ptr<RandomAccessFile>& file,
                                                 AccessPurpose purpose) {
    int tries = 0;
    for (;;) {
        busy_.showBusy();
        OpenResult result = files_.open(path, OpenMode::ExclusiveWrite);
        if (result.status.failure == FileFailure::LockingUnsupported) {
            result = files_.open(path, OpenMode::PlainWrite);
        }
        if (result.status.ok()) {
            busy_.showIdle();
            file = std::move(result.file);
            return 0;
        }
        if (result.status.failure == FileFailure::LockHeld) {
            if (++tries < kLockTries) {
                clock_.wait(kLockWaitMs);  // the hourglass stays meanwhile
                continue;
            }
            busy_.showIdle();
            DialogAnswer answer = dialogs_.message(waitingForAccessText(path, purpose), "Waiting for Access",
                                                   DialogButtons::RetryCancel, DialogIcon::None);
            if (answer != DialogAnswer::Retry) return -1;
            tries = 0;
            continue;
        }
        busy_.showIdle();
        if (reportFileError(result.status.text, path, "lock write") != 0) return -1;
        tries = 0;
    }
}

std::int16_t RecordsAccess::readRawRecord(const std::string& path, RandomAccessFile& file, int recordNumber,
                                          RecordBytes& bytes) {
    for (;;) {
        FileStatus status = file.readAt(RecordsFile::offsetOf(recordNumber), bytes);
        if (status.ok()) return 0;
        if (reportFileError(status.text, path, recordOperation("read record", recordNumber)) != 0) return -1;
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

std::int16_t RecordsAccess::writeWithRetry(const std::string& path, RandomAccessFile& file, int recordNumber,
                                           const RecordBytes& bytes) {
    for (;;) {
        FileStatus status = file.writeAt(RecordsFile::offsetOf(recordNumber), bytes);
        if (status.ok()) status = file.sync();
        if (status.ok()) return 0;
        if (reportFileError(status.text, path, recordOperation("write record", recordNumber)) != 0) return -1;
    }
}

std::int16_t RecordsAccess::writeRawRecord(const std::string& path, RandomAccessFile& file, int recordNumber,
                                           const RecordBytes& bytes) {
    return writeWithRetry(path, file, recordNumber, bytes);
}

std::int16_t RecordsAccess::writeSectionIndex(const std::string& path, RandomAccessFile& file,
                                              int recordNumber, const SectionIndex& index) {
    return writeWithRetry(path, file, recordNumber, index.toBytes());
}

std::int16_t RecordsAccess::writeGlobGame(const std::string& path, RandomAccessFile& file, int recordNumber,
                                          const GlobGameRecord& record) {
    return writeWithRetry(path, file, recordNumber, record.toBytes());
}

std::int16_t RecordsAccess::writeTrackerGame(const std::string& path, RandomAccessFile& file,
                                             int recordNumber, const TrackerGameRecord& record) {
    return writeWithRetry(path, file, recordNumber, record.toBytes());
}

std::int16_t RecordsAccess::admitGame(const std::string& path, int indexRecord, int firstGameRecord,
                                      const StoredGame& game, const std::string& name,
                                      const std::string& date, std::int16_t score, std::int16_t gameId,
                                      int* slotOut) {
    std::unique_ptr<RandomAccessFile> file;
    if (openRecordsExclusive(path, file, AccessPurpose::Game) != 0) return -1;

    // Read again under the lock: another station may have added a game since this one ended.
    RecordBytes indexOnDisk;
    if (readRawRecord(path, *file, indexRecord, indexOnDisk) != 0) return -1;
    SectionIndex before = SectionIndex::fromBytes(indexOnDisk);
    before.initialiseIfUnmarked();
    SectionIndex after = before;
    Insertion insertion = insertGame(after, score, name, date, gameId);
    if (insertion.outcome == Insertion::Outcome::Refused) return -2;
    if (insertion.outcome == Insertion::Outcome::Damaged) return -1;

    const int gameRecord = firstGameRecord + insertion.slot - 1;
    RecordBytes gameOnDisk;
    if (readRawRecord(path, *file, gameRecord, gameOnDisk) != 0) return -1;

    // Records written so far with their bytes from before, to put back should a later step fail.
    std::vector<std::pair<int, RecordBytes>> touched;
    auto rollBack = [&] {
        for (auto it = touched.rbegin(); it != touched.rend(); ++it) {
            if (file->writeAt(RecordsFile::offsetOf(it->first), it->second).ok()) file->sync();
        }
        return std::int16_t{-1};
    };

    // A full section gives up the slot of its lowest game. Take that game off the index first, so the
    // index never names a slot whose record is being overwritten, even if this station stops midway.
    if (before.count == SectionIndex::kSlots) {
        SectionIndex withoutLowest = before;
        std::array<bool, SectionIndex::kSlots> lowest{};
        lowest[SectionIndex::kSlots - 1] = true;
        deleteRanks(withoutLowest, lowest);
        touched.emplace_back(indexRecord, indexOnDisk);
        if (writeSectionIndex(path, *file, indexRecord, withoutLowest) != 0) return rollBack();
    }

    RecordBytes gameBytes = bytesOf(game);
    putInt16(gameBytes, 0, gameId);  // the record carries the identity its index entry names
    touched.emplace_back(gameRecord, gameOnDisk);
    if (writeRawRecord(path, *file, gameRecord, gameBytes) != 0) return rollBack();
    if (touched.front().first != indexRecord) touched.emplace_back(indexRecord, indexOnDisk);
    if (writeSectionIndex(path, *file, indexRecord, after) != 0) return rollBack();

    file->close();  // every record was flushed on its own already, so closing cannot lose it
    if (slotOut != nullptr) *slotOut = insertion.slot;
    return 0;
}

}  // namespace quorvane
