#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/posix/FileSystem.h"
#include "records/PasswordHasher.h"
#include "records/RecordBytes.h"

namespace quorvane {

// A Records file of the earlier format (".rec"): 44 records of 804 bytes, in the order and with the roles
// of records 1 to 44 of a Records file. Each holds the first 804 bytes of the record of the same number
// (an index up to its marker, a Zoglets game up to its last shot, a Tracker game up to its shot list).
inline constexpr std::size_t kOldRecordLength = 804;
inline constexpr int kOldRecordCount = 44;
inline constexpr std::uint64_t kOldRecordsFileLength = kOldRecordLength * kOldRecordCount;  // 35376

struct OldRecordsRead {
    bool ok = false;
    // Records 1 to 44, each 804 bytes followed by 220 zero bytes.
    std::vector<RecordBytes> records;
    // When not ok, the words of the box: "Permission Denied", "Error number " and the platform's text, or
    // the length refusal.
    std::string message;
    FileStatus status;
};

// Reads an old Records file through a non-blocking open that refuses anything but a regular file, and
// never more than the format's 35376 bytes. A file of any other length is not an old Records file.
OldRecordsRead readOldRecordsFile(FileSystem& files, const std::string& path);

// The 45 records of the converted file: the old records widened with zero bytes, every Zoglets game
// record (2-11, 13-22) sealed with its tamper code, the reserved record 45 zero bytes. The passwords of
// the old index records are in the scrambled form; each is read back and stored the current way (blank,
// or a salted hash of the same password) so that the same password opens the converted file. False only
// when hashing failed (out of memory).
bool convertOldRecords(const std::vector<RecordBytes>& oldRecords, Random& random,
                       const PasswordHasher& hasher, std::vector<RecordBytes>& converted);

// The bytes of a whole file of the given records, in order.
std::vector<std::uint8_t> recordsFileBytes(const std::vector<RecordBytes>& records);

}  // namespace quorvane
