#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/RecordBytes.h"
#include "records/SectionIndex.h"

namespace quorvane {

// The shape of a Records file: 45 records of 1024 bytes, numbered from 1. Records 1, 12, 23 and 34
// are section indexes, each followed by its ten game records; record 45 is reserved.
class RecordsFile {
public:
    static constexpr int kRecordCount = 45;
    static constexpr int kReservedRecord = 45;
    static constexpr std::uint64_t kFileLength = kRecordCount * kRecordLength;  // 46080
    static constexpr std::uint64_t kSavedGameLength = kRecordLength;

    static std::uint64_t offsetOf(int recordNumber) {
        return static_cast<std::uint64_t>(recordNumber - 1) * kRecordLength;
    }

    // The 45 records of a new file, in order. Record 1 takes the passwords and sound settings of the
    // given record 1 (of the file it is made from); every other record is zero bytes.
    static std::vector<RecordBytes> initialContent(const SectionIndex& sourceRecord1);
    // The same records as one block of 46080 bytes.
    static std::vector<std::uint8_t> initialFileBytes(const SectionIndex& sourceRecord1);

    // The length test for a file offered as a Records file: nothing when it is 46080 bytes long,
    // otherwise the message that refuses it.
    static std::optional<std::string> lengthTestMessage(const std::string& path, std::uint64_t length);
};

}  // namespace quorvane
