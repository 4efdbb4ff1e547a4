/*
 * Reads a Records file's bytes back as records and section indexes, and collects every rule the
 * file breaks as a list of readable problems. recordOf cuts out one record and indexOf decodes a
 * section's index record from it. fileProblems combines the two with sectionProblems, with each
 * ranked slot's game id and, for Zoglets sections, with the tamper test; an empty list means the
 * file passed every check.
 */
#pragma once

#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "records/GlobGameRecord.h"
#include "records/RecordsFile.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "records/SectionInvariants.h"
#include "records/TamperCode.h"

namespace quorvane::testing_support {

// Record numbers start at 1, and record n starts at (n-1) * kRecordLength. A file too short to
// hold the whole record yields a zero-filled record instead of a read past the end.
inline RecordBytes recordOf(const std::vector<std::uint8_t>& file, int recordNumber) {
    RecordBytes bytes{};
    std::size_t offset = static_cast<std::size_t>(recordNumber - 1) * kRecordLength;
    if (file.size() >= offset + kRecordLength)
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), kRecordLength, bytes.begin());
    return bytes;
}

// The index is passed through initialiseIfUnmarked before it is returned, so callers see it after
// that step and not as the raw bytes.
inline SectionIndex indexOf(const std::vector<std::uint8_t>& file, RecordsSection section) {
    SectionIndex index = SectionIndex::fromBytes(recordOf(file, indexRecordOf(section)));
    index.initialiseIfUnmarked();
    return index;
}

// Everything that makes a Records file sound: its length, every section's rules, and every ranked
// game's record carrying its index's game id (and, for Zoglets, passing the tamper test).
inline std::vector<std::string> fileProblems(const std::string& path) {
    std::vector<std::uint8_t> file = readAll(path);
    std::vector<std::string> problems;
    // A wrong length is recorded, and the section checks still run on whatever bytes were read.
    if (file.size() != RecordsFile::kFileLength) problems.push_back("length " + std::to_string(file.size()));
    for (RecordsSection s : kAllSections) {
        SectionIndex index = indexOf(file, s);
        for (const auto& p : sectionProblems(index))
            problems.push_back(shortNameOf(s) + ": " + p);
        // Ranks are walked only when the ranking is usable, so slotAtRank is never trusted on an
        // index with bad slot entries.
        if (!hasUsableRanking(index)) continue;
        for (int rank = 1; rank <= index.count; ++rank) {
            int slot = index.slotAtRank(rank);
            // Slot s of a section is record firstGameRecordOf(section) + s - 1; if the first game
            // record is 13, slot 3 is record 15.
            RecordBytes game = recordOf(file, firstGameRecordOf(s) + slot - 1);
            // The game record's first 16-bit value is its game id and must equal the id the index
            // keeps for that slot.
            if (getInt16(game, 0) != index.gameIdOfSlot(slot)) {
                problems.push_back(shortNameOf(s) + ": rank " + std::to_string(rank) + " game id differs");
            }
            if (isZogletsSection(s) && !passesTamperTest(GlobGameRecord::fromBytes(game))) {
                problems.push_back(shortNameOf(s) + ": rank " + std::to_string(rank) +
                                   " fails the tamper test");
            }
        }
    }
    return problems;
}

}  // namespace quorvane::testing_support
