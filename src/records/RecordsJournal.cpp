/*
 * Encodes and decodes the rollback journal and computes its CRC-32. encodeJournal writes the mark,
 * the count, the entries and a checksum over all of them. decodeJournal returns nothing for bytes
 * whose length, mark, count, checksum or record numbers do not fit, so a torn journal is dropped.
 * The CRC table is built at compile time.
 */
#include "records/RecordsJournal.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>

namespace quorvane {

namespace {

// Each entry is the CRC remainder of one byte value, found by eight one-bit shifts that xor in the
// reflected polynomial whenever the low bit is set.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

void putUint16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::uint16_t uint16At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::uint32_t crc32Of(std::span<const std::uint8_t> bytes) {
    // Starting at all ones and inverting at the end, so an empty span gives 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes)
        c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string journalPathOf(const std::string& recordsPath) {
    return recordsPath + RecordsJournal::kSuffix;
}

std::vector<std::uint8_t> encodeJournal(std::span<const JournalEntry> entries) {
    std::vector<std::uint8_t> out;
    out.reserve(RecordsJournal::lengthFor(entries.size()));
    // Byte by byte: GCC 12 at -O3 takes a range insert of the mark for an overflow.
    for (int k = 0; k < 8; ++k)
        out.push_back(static_cast<std::uint8_t>(RecordsJournal::kMagic[k]));
    putUint16(out, static_cast<std::uint16_t>(entries.size()));
    for (const JournalEntry& e : entries) {
        putUint16(out, static_cast<std::uint16_t>(e.recordNumber));
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    // The checksum covers the mark, the count and every entry; with two entries it follows 2062
    // bytes and the journal ends at 2066.
    const std::uint32_t crc = crc32Of(out);
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<std::uint8_t>((crc >> (8 * k)) & 0xFFu));
    return out;
}

std::optional<std::vector<JournalEntry>> decodeJournal(std::span<const std::uint8_t> bytes) {
    // The shortest whole journal, with one entry, is 1040 bytes, so the count at offsets 8 and 9
    // is always present after this test.
    if (bytes.size() < RecordsJournal::lengthFor(1) || bytes.size() > RecordsJournal::kMaxLength)
        return std::nullopt;
    if (std::memcmp(bytes.data(), RecordsJournal::kMagic, 8) != 0) return std::nullopt;
    const std::size_t count = uint16At(bytes, 8);
    if (count < 1 || count > static_cast<std::size_t>(RecordsJournal::kMaxEntries)) return std::nullopt;
    // The count must match the length exactly, which rejects a journal cut short after its header.
    if (bytes.size() != RecordsJournal::lengthFor(count)) return std::nullopt;
    const std::size_t body = bytes.size() - RecordsJournal::kChecksumLength;
    std::uint32_t stored = 0;
    for (int k = 0; k < 4; ++k)
        stored |= static_cast<std::uint32_t>(bytes[body + static_cast<std::size_t>(k)]) << (8 * k);
    if (crc32Of(bytes.first(body)) != stored) return std::nullopt;

    std::vector<JournalEntry> entries(count);
    // Indexed by record number, so it needs 46 bits; a repeated number rejects the whole journal.
    std::bitset<RecordsJournal::kMaxEntries + 1> seen;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = RecordsJournal::kHeaderLength + i * RecordsJournal::kEntryLength;
        const int number = uint16At(bytes, at);
        if (number < 1 || number > RecordsJournal::kMaxEntries || seen[static_cast<std::size_t>(number)])
            return std::nullopt;
        seen[static_cast<std::size_t>(number)] = true;
        entries[i].recordNumber = number;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + 2), kRecordLength,
                    entries[i].bytes.begin());
    }
    return entries;
}

}  // namespace quorvane
