// Feeds arbitrary bytes to the Records reader: the first 46080 bytes are a Records file (zeros where the
// input ends), the rest, if any, the journal beside it. The journal is put back as the next station
// would, every section and its ranked games are read and checked as the record scores and the replays
// read them, and a game is admitted. Checked on the way: every record writes back the bytes it was read
// from; a whole journal puts back exactly its records; no journal outlives the lock; a sound section
// stays sound when a game is admitted, and then names the new game.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/BusyPointer.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "records/PasswordStore.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFile.h"
#include "records/RecordsFileChecks.h"
#include "records/RecordsJournal.h"
#include "records/RecordsSection.h"
#include "records/SectionInvariants.h"
#include "records/StoredGameCheck.h"
#include "records/TamperCode.h"

using namespace quorvane;
using fuzzing::Require;

namespace {

RecordBytes recordOf(const std::vector<std::uint8_t>& image, int recordNumber) {
    RecordBytes bytes;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(RecordsFile::offsetOf(recordNumber)),
                kRecordLength, bytes.begin());
    return bytes;
}

std::vector<std::uint8_t> fileBytes(FileSystem& files, const std::string& path) {
    ReadResult read = files.readFile(path, RecordsFile::kFileLength);
    Require(read.status.ok());
    return read.bytes;
}

// Every ranked game of every section read and checked as a replay would.
void readEverySection(RecordsAccess& access, const std::string& path) {
    std::unique_ptr<RandomAccessFile> file;
    Require(access.openRecordsShared(path, file) == 0);
    for (RecordsSection section : kAllSections) {
        SectionIndex index;
        Require(access.readSectionIndex(path, *file, indexRecordOf(section), index) == 0);
        (void)sectionProblems(index);
        if (!hasUsableRanking(index)) continue;
        for (int rank = 1; rank <= index.count; ++rank) {
            const int record = firstGameRecordOf(section) + index.slotAtRank(rank) - 1;
            if (isZogletsSection(section)) {
                GlobGameRecord game;
                Require(access.readGlobGame(path, *file, record, game) == 0);
                (void)verifyStoredGame(section, rank, index, game);
            } else {
                TrackerGameRecord game;
                Require(access.readTrackerGame(path, *file, record, game) == 0);
                (void)verifyStoredGame(section, rank, index, game);
                (void)trackerGameProblem(section, game);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::size_t fileLength = std::min<std::size_t>(size, RecordsFile::kFileLength);
    std::vector<std::uint8_t> image(RecordsFile::kFileLength, 0);
    std::copy_n(bytes.begin(), fileLength, image.begin());
    const std::span<const std::uint8_t> journalBytes = bytes.subspan(fileLength);

    for (int r = 1; r <= RecordsFile::kRecordCount; ++r) {
        const RecordBytes record = recordOf(image, r);
        Require(SectionIndex::fromBytes(record).toBytes() == record);
        Require(GlobGameRecord::fromBytes(record).toBytes() == record);
        Require(TrackerGameRecord::fromBytes(record).toBytes() == record);
    }
    const auto journal = decodeJournal(journalBytes);
    if (journal)
        Require(encodeJournal(*journal) ==
                std::vector<std::uint8_t>(journalBytes.begin(), journalBytes.end()));

    static PosixFileSystem files;
    static const std::string path = fuzzing::ScratchFile("fuzz.zog");
    const std::string journalPath = journalPathOf(files.resolvedPath(path));
    fuzzing::WriteScratchFile(path, image);
    if (journalBytes.empty())
        files.removeFile(journalPath);
    else
        fuzzing::WriteScratchFile(journalPath, journalBytes);

    FakeClock clock;
    fuzzing::CancellingDialogs dialogs;
    NoBusyPointer busy;
    RecordsAccess access(files, clock, dialogs, busy);
    Require(inspectRecordsJournal(files, path) == (journalBytes.empty() ? JournalState::None
                                                   : journal            ? JournalState::Whole
                                                                        : JournalState::Torn));

    // The next station to take the lock puts back the journal's records, or drops a torn one.
    JournalRecovery found;
    Require(access.repairInterruptedChange(path, &found) == 0);
    Require(inspectRecordsJournal(files, path) == JournalState::None);
    std::vector<std::uint8_t> now = fileBytes(files, path);
    if (journal) {
        Require(found.outcome == JournalRecovery::Outcome::RolledBack);
        for (const JournalEntry& e : *journal)
            Require(recordOf(now, e.recordNumber) == e.bytes);
    } else {
        Require(now == image);
    }

    (void)readRecordsTitle(access, path, true);
    (void)loadPasswords(access, path);
    readEverySection(access, path);

    // A game admitted into the section the first byte names, with a score from the next two.
    const RecordsSection section = kAllSections[size > 0 ? data[0] % 4 : 0];
    const auto score = static_cast<std::int16_t>(size > 2 ? 1 + (data[1] | (data[2] << 8)) % 32767 : 1);
    const RecordBytes gameBytes = recordOf(image, 2 + (size > 3 ? data[3] % 44 : 0));
    StoredGame game = TrackerGameRecord::fromBytes(gameBytes);
    if (isZogletsSection(section)) game = GlobGameRecord::fromBytes(gameBytes);
    SectionIndex before = SectionIndex::fromBytes(recordOf(now, indexRecordOf(section)));
    before.initialiseIfUnmarked();
    const bool soundBefore = hasUsableRanking(before) && sectionProblems(before).empty();
    int slot = 0;
    const std::int16_t result = access.admitGame(path, indexRecordOf(section), firstGameRecordOf(section),
                                                 game, "Fuzz", "02-03-2027", score, 77, &slot);
    Require(result == 0 || result == -1 || result == -2);
    Require(inspectRecordsJournal(files, path) == JournalState::None);
    const std::vector<std::uint8_t> after = fileBytes(files, path);
    if (result != 0) {
        Require(after == now);
        return 0;
    }
    Require(slot >= 1 && slot <= SectionIndex::kSlots);
    SectionIndex index = SectionIndex::fromBytes(recordOf(after, indexRecordOf(section)));
    if (soundBefore) Require(sectionProblems(index).empty());
    Require(index.gameIdOfSlot(slot) == 77 && index.scoreOfSlot(slot) == score);
    Require(getInt16(recordOf(after, firstGameRecordOf(section) + slot - 1), 0) == 77);
    readEverySection(access, path);
    return 0;
}
