/*
 * Builds the byte image of a new Records file from a source record 1 and judges whether a file's
 * length fits the format. initialFileBytes flattens initialContent, so the two always agree on
 * record order.
 */
#include "records/RecordsFile.h"

#include "records/PasswordField.h"

namespace quorvane {

std::vector<RecordBytes> RecordsFile::initialContent(const SectionIndex& sourceRecord1) {
    SectionIndex first;  // counts, ranks, scores, ids zero; names zero bytes
    first.regularPassword = sourceRecord1.regularPassword;
    first.masterPassword = sourceRecord1.masterPassword;
    first.soundOff = sourceRecord1.soundOff;
    first.soundLocked = sourceRecord1.soundLocked;
    first.title.setBlank();
    for (auto& d : first.date)
        d.setBlank();
    first.formatTag1 = 3;
    first.formatTag2 = 5;
    first.marker.setAnsi(SectionIndex::kMarkerText);

    // Every record starts as zero bytes and only record 1 is replaced, so index records 12, 23 and
    // 34 and reserved record 45 stay zero.
    std::vector<RecordBytes> records(kRecordCount, RecordBytes{});
    records[0] = first.toBytes();
    return records;
}

std::vector<std::uint8_t> RecordsFile::initialFileBytes(const SectionIndex& sourceRecord1) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kFileLength);
    for (const auto& record : initialContent(sourceRecord1))
        bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

std::optional<std::string> RecordsFile::lengthTestMessage(const std::string& path, std::uint64_t length) {
    if (length == kFileLength) return std::nullopt;
    // A 1024-byte file, the length of one record, gets the saved-game message; any other wrong
    // length, such as 2048, gets the general one.
    if (length == kSavedGameLength) {
        return "File " + path +
               " used a format for saved games which is no longer supported, for security reasons.";
    }
    return "File " + path + " is not the correct length for a Records file.";
}

}  // namespace quorvane
