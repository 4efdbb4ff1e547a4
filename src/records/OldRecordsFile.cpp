#include "records/OldRecordsFile.h"

#include <algorithm>
#include <cerrno>

#include "records/GlobGameRecord.h"
#include "records/RecordsFile.h"
#include "records/RecordsSection.h"
#include "records/Scrambler.h"
#include "records/SectionIndex.h"
#include "records/TamperCode.h"

namespace quorvane {

namespace {

bool isZogletsGameRecord(int recordNumber) {
    for (RecordsSection s : kAllSections) {
        const int first = firstGameRecordOf(s);
        if (isZogletsSection(s) && recordNumber >= first && recordNumber < first + SectionIndex::kSlots)
            return true;
    }
    return false;
}

bool isIndexRecord(int recordNumber) {
    for (RecordsSection s : kAllSections) {
        if (indexRecordOf(s) == recordNumber) return true;
    }
    return false;
}

// A password of the earlier format, read back from its scrambled form and stored the current way. A field
// of zero bytes stays as it is; one that reads as an empty text, or as the blank password's ">", is blank.
// Any other text is hashed as it reads, so exactly the password that opened the old file opens the new one.
bool convertPassword(PasswordField& field, const PasswordHasher& hasher) {
    // Zero bytes (a field never written) already read as blank, and keep an untouched index all zero.
    if (std::all_of(field.begin(), field.end(), [](std::uint8_t b) { return b == 0; })) return true;
    const std::string text = Scrambler::unscramble(field);
    if (text.empty() || text == ">") {
        field = blankPasswordField();
        return true;
    }
    PasswordField hashed{};
    if (!hasher.hash(text, hashed)) return false;
    field = hashed;
    return true;
}

}  // namespace

OldRecordsRead readOldRecordsFile(FileSystem& files, const std::string& path) {
    OldRecordsRead result;
    ReadResult read = files.readFile(path, kOldRecordsFileLength);
    if (!read.status.ok() && read.status.code != EFBIG) {
        result.status = read.status;
        result.message = read.status.code == EACCES || read.status.code == EPERM
                             ? std::string("Permission Denied")
                             : "Error number " + read.status.text;
        return result;
    }
    if (!read.status.ok() || read.bytes.size() != kOldRecordsFileLength) {
        result.status =
            read.status.ok() ? FileStatus::tooLong("the file is not 35376 bytes long") : read.status;
        result.message = "File " + path + " is not the correct length for an old format Records file.";
        return result;
    }
    result.records.assign(kOldRecordCount, RecordBytes{});
    for (int r = 0; r < kOldRecordCount; ++r) {
        auto from = read.bytes.begin() + static_cast<std::ptrdiff_t>(r * kOldRecordLength);
        std::copy(from, from + static_cast<std::ptrdiff_t>(kOldRecordLength),
                  result.records[static_cast<std::size_t>(r)].begin());
    }
    result.ok = true;
    return result;
}

bool convertOldRecords(const std::vector<RecordBytes>& oldRecords, Random& random,
                       const PasswordHasher& hasher, std::vector<RecordBytes>& converted) {
    converted.assign(RecordsFile::kRecordCount, RecordBytes{});
    for (int number = 1; number <= kOldRecordCount && number <= static_cast<int>(oldRecords.size());
         ++number) {
        RecordBytes record{};
        const RecordBytes& old = oldRecords[static_cast<std::size_t>(number - 1)];
        std::copy_n(old.begin(), kOldRecordLength, record.begin());
        if (isZogletsGameRecord(number)) {
            GlobGameRecord game = GlobGameRecord::fromBytes(record);
            storeTamperCode(game, random);
            record = game.toBytes();
        } else if (isIndexRecord(number)) {
            SectionIndex index = SectionIndex::fromBytes(record);
            if (!convertPassword(index.regularPassword, hasher)) return false;
            if (!convertPassword(index.masterPassword, hasher)) return false;
            record = index.toBytes();
        }
        converted[static_cast<std::size_t>(number - 1)] = record;
    }
    // Record 45, the reserved record, stays zero bytes.
    return true;
}

std::vector<std::uint8_t> recordsFileBytes(const std::vector<RecordBytes>& records) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * kRecordLength);
    for (const auto& record : records)
        bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

}  // namespace quorvane
