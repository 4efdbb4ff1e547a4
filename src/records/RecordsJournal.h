#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/RecordBytes.h"

namespace quorvane {

// The rollback journal of a Records file. Before a change writes its first record, the bytes that every
// record it will touch holds on disk are written, with a checksum, to a file beside the Records file and
// flushed. The change then writes its records, flushes the Records file and removes the journal. A
// journal found by the next station that takes the file's lock belongs to a change that was stopped
// halfway (the station was killed, or the power went): its records are put back, which gives the file
// as it was before that change. A journal that is not whole (cut short by the same stop while it was
// being written, before any record was touched) is recognised by its length and checksum and dropped.
//
// Layout, all integers little-endian:
//   offset 0   8 bytes   "QVJRNL01"
//   offset 8   2 bytes   n, the number of records in the journal, 1..45
//   offset 10  n entries of 1026 bytes: the record number (2 bytes, 1..45, each at most once), then the
//              1024 bytes the record held before the change
//   then       4 bytes   CRC-32 (the polynomial of zip and PNG) of every byte before it
// The file is exactly 14 + 1026 n bytes long.
struct JournalEntry {
    int recordNumber = 0;
    RecordBytes bytes{};
    bool operator==(const JournalEntry&) const = default;
};

struct RecordsJournal {
    static constexpr char kMagic[9] = "QVJRNL01";
    static constexpr std::size_t kHeaderLength = 10;
    static constexpr std::size_t kEntryLength = 2 + kRecordLength;
    static constexpr std::size_t kChecksumLength = 4;
    static constexpr int kMaxEntries = 45;
    static constexpr std::size_t kMaxLength = kHeaderLength + kMaxEntries * kEntryLength + kChecksumLength;
    static constexpr const char* kSuffix = "-journal";

    static std::size_t lengthFor(std::size_t entries) {
        return kHeaderLength + entries * kEntryLength + kChecksumLength;
    }
};

// The journal of a Records file: its name followed by "-journal", in the same folder. Give the Records
// file's path with its symbolic links followed, so every station finds the same journal.
std::string journalPathOf(const std::string& recordsPath);

// The journal's bytes for these entries (1..45 of them, distinct record numbers 1..45).
std::vector<std::uint8_t> encodeJournal(std::span<const JournalEntry> entries);

// The entries of a whole journal, or nothing when the bytes are not one (torn, foreign or damaged).
std::optional<std::vector<JournalEntry>> decodeJournal(std::span<const std::uint8_t> bytes);

// CRC-32 as zip and PNG compute it.
std::uint32_t crc32Of(std::span<const std::uint8_t> bytes);

}  // namespace quorvane
