// Feeds arbitrary bytes to the reader of old format Records files (.rec) and to the conversion. The
// input as it is must be refused unless it is exactly 35376 bytes long; the input cut or padded with
// zeros to that length is read, converted and written as a new Records file. Checked: the new file is
// 46080 bytes; every record keeps the old record's 804 bytes (the passwords of the index records apart)
// and holds zero bytes after them, except the tamper code that every Zoglets game record now passes;
// every password field reads as blank or as a hash of the text its scrambled form held; when the
// conversion says the file verifies, every ranked game carries its slot's game id.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/SequenceRandom.h"
#include "records/OldFormatConversion.h"
#include "records/OldRecordsFile.h"
#include "records/PasswordHasher.h"
#include "records/RecordsFile.h"
#include "records/RecordsSection.h"
#include "records/Scrambler.h"
#include "records/SectionIndex.h"
#include "records/SectionInvariants.h"
#include "records/TamperCode.h"

using namespace quorvane;
using fuzzing::Require;

namespace {

bool allZero(const std::uint8_t* from, const std::uint8_t* to) {
    return std::all_of(from, to, [](std::uint8_t b) { return b == 0; });
}

bool isIndex(int number) {
    for (RecordsSection s : kAllSections)
        if (indexRecordOf(s) == number) return true;
    return false;
}

bool isZogletsGame(int number) {
    return (number >= 2 && number <= 11) || (number >= 13 && number <= 22);
}

void checkPassword(const PasswordField& old, const PasswordField& converted, const PasswordHasher& hasher) {
    if (allZero(old.data(), old.data() + old.size())) {
        Require(converted == old);
        return;
    }
    const std::string text = Scrambler::unscramble(old);
    if (text.empty() || text == ">") {
        Require(converted == blankPasswordField());
        return;
    }
    Require(!isBlankPassword(converted));
    Require(hasher.verify(converted, text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PosixFileSystem files;
    static const PasswordHasher hasher({1, 8192});  // the format of every hash, with little work
    static const std::string source = fuzzing::ScratchFile("old.rec");
    static const std::string target = fuzzing::ScratchFile("new.zog");

    fuzzing::WriteScratchFile(source, std::span<const std::uint8_t>(data, size));
    const OldRecordsRead asGiven = readOldRecordsFile(files, source);
    Require(asGiven.ok == (size == kOldRecordsFileLength));
    Require(asGiven.ok || !asGiven.message.empty());

    std::vector<std::uint8_t> image(data, data + std::min<std::size_t>(size, kOldRecordsFileLength));
    image.resize(kOldRecordsFileLength, 0);
    fuzzing::WriteScratchFile(source, image);
    const OldRecordsRead read = readOldRecordsFile(files, source);
    Require(read.ok && read.records.size() == static_cast<std::size_t>(kOldRecordCount));

    SequenceRandom random({0.25, 0.5, 0.75, 0.1});
    std::vector<RecordBytes> converted;
    Require(convertOldRecords(read.records, random, hasher, converted));
    Require(converted.size() == static_cast<std::size_t>(RecordsFile::kRecordCount));
    Require(allZero(converted[44].data(), converted[44].data() + kRecordLength));
    for (int number = 1; number <= kOldRecordCount; ++number) {
        const RecordBytes& was = read.records[static_cast<std::size_t>(number - 1)];
        const RecordBytes& now = converted[static_cast<std::size_t>(number - 1)];
        if (isIndex(number)) {
            const SectionIndex oldIndex = SectionIndex::fromBytes(was);
            const SectionIndex newIndex = SectionIndex::fromBytes(now);
            checkPassword(oldIndex.regularPassword, newIndex.regularPassword, hasher);
            checkPassword(oldIndex.masterPassword, newIndex.masterPassword, hasher);
            Require(std::equal(was.begin(), was.begin() + SectionIndex::kRegularPassword, now.begin()));
            Require(std::equal(was.begin() + SectionIndex::kDate, was.begin() + kOldRecordLength,
                               now.begin() + SectionIndex::kDate));
            Require(allZero(now.data() + kOldRecordLength, now.data() + kRecordLength));
            continue;
        }
        Require(std::equal(was.begin(), was.begin() + kOldRecordLength, now.begin()));
        if (isZogletsGame(number)) {
            Require(passesTamperTest(GlobGameRecord::fromBytes(now)));
            Require(allZero(now.data() + kOldRecordLength, now.data() + GlobGameRecord::kChecksumText));
            Require(allZero(now.data() + GlobGameRecord::kReserved, now.data() + kRecordLength));
        } else {
            Require(allZero(now.data() + kOldRecordLength, now.data() + kRecordLength));
        }
    }

    std::remove(target.c_str());
    const RecordsConversion conversion = convertRecordsFile(files, random, hasher, source, target);
    Require(conversion.result.ok());
    const ReadResult written = files.readFile(target, RecordsFile::kFileLength);
    Require(written.status.ok() && written.bytes.size() == RecordsFile::kFileLength);
    if (conversion.verifies) {
        for (RecordsSection s : kAllSections) {
            RecordBytes indexBytes;
            std::copy_n(
                written.bytes.begin() + static_cast<std::ptrdiff_t>(RecordsFile::offsetOf(indexRecordOf(s))),
                kRecordLength, indexBytes.begin());
            SectionIndex index = SectionIndex::fromBytes(indexBytes);
            index.initialiseIfUnmarked();
            Require(sectionProblems(index).empty());
            for (int rank = 1; rank <= index.count; ++rank) {
                const int slot = index.slotAtRank(rank);
                const std::size_t at = RecordsFile::offsetOf(firstGameRecordOf(s) + slot - 1);
                Require(static_cast<std::int16_t>(written.bytes[at] | (written.bytes[at + 1] << 8)) ==
                        index.gameIdOfSlot(slot));
            }
        }
    }
    // Written once: a second conversion to the same name is refused and leaves the file as it was.
    Require(!convertRecordsFile(files, random, hasher, source, target).result.ok());
    Require(files.readFile(target, RecordsFile::kFileLength).bytes == written.bytes);
    return 0;
}
