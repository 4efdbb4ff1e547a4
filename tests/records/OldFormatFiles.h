#pragma once

// Builds files of the earlier format for the conversion tests: old Records files (44 records of 804
// bytes, each the first 804 bytes of the record of the same number, passwords in the scrambled form) and
// old List files (one "path title" line an entry).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "platform/testing/SequenceRandom.h"
#include "records/GlobGameRecord.h"
#include "records/OldRecordsFile.h"
#include "records/RecordsSection.h"
#include "records/Scrambler.h"
#include "records/SectionEditing.h"
#include "records/SectionIndex.h"
#include "records/TrackerGameRecord.h"

namespace quorvane::testing_support {

class OldRecordsFileBuilder {
public:
    OldRecordsFileBuilder() { records_.fill(RecordBytes{}); }

    // The index of a section as the earlier program wrote it once it had been read: marked, the master
    // password the scrambled blank one, sound on and switchable, blank title and dates.
    SectionIndex& index(RecordsSection s) {
        auto& made = made_[static_cast<std::size_t>(s)];
        if (!made) {
            made = true;
            SectionIndex fresh;
            fresh.marker.setAnsi(SectionIndex::kMarkerText);
            fresh.formatTag1 = 3;
            fresh.formatTag2 = 5;
            fresh.title.setBlank();
            fresh.reserved62.setBlank();
            for (auto& d : fresh.date)
                d.setBlank();
            fresh.masterPassword = scrambled(">");
            indexes_[static_cast<std::size_t>(s)] = fresh;
        }
        return indexes_[static_cast<std::size_t>(s)];
    }

    // The title as the earlier program kept it: equal in all four index records.
    void setTitle(const std::string& title) {
        for (RecordsSection s : kAllSections)
            index(s).title.set(title);
    }
    // Passwords of record 1 in the scrambled form; "" for a blank one (stored as ">").
    void setPasswords(const std::string& regular, const std::string& master) {
        index(RecordsSection::ZogletsNovice).regularPassword = scrambled(regular.empty() ? ">" : regular);
        index(RecordsSection::ZogletsNovice).masterPassword = scrambled(master.empty() ? ">" : master);
    }
    void setSound(std::int16_t off, std::int16_t locked) {
        index(RecordsSection::ZogletsNovice).soundOff = off;
        index(RecordsSection::ZogletsNovice).soundLocked = locked;
    }

    // Adds a game as the earlier program admitted it; answers its slot.
    int addZogletsGame(RecordsSection s, GlobGameRecord game, std::int16_t score, const std::string& name,
                       const std::string& date, std::int16_t gameId) {
        const int slot = insert(s, score, name, date, gameId);
        game.gameId = gameId;
        setGameRecord(firstGameRecordOf(s) + slot - 1, game.toBytes());
        return slot;
    }
    int addTrackerGame(RecordsSection s, TrackerGameRecord game, std::int16_t score, const std::string& name,
                       const std::string& date, std::int16_t gameId) {
        const int slot = insert(s, score, name, date, gameId);
        game.gameId = gameId;
        setGameRecord(firstGameRecordOf(s) + slot - 1, game.toBytes());
        return slot;
    }
    // Any bytes as record n (1..44); only the first 804 go into the file.
    void setRecord(int recordNumber, const RecordBytes& bytes) {
        records_[static_cast<std::size_t>(recordNumber - 1)] = bytes;
    }

    // The record as the file holds it, widened to 1024 bytes with zeros (indexes included).
    RecordBytes record(int recordNumber) const {
        RecordBytes bytes = records_[static_cast<std::size_t>(recordNumber - 1)];
        for (RecordsSection s : kAllSections) {
            if (indexRecordOf(s) == recordNumber && made_[static_cast<std::size_t>(s)])
                bytes = indexes_[static_cast<std::size_t>(s)].toBytes();
        }
        std::fill(bytes.begin() + kOldRecordLength, bytes.end(), 0);
        return bytes;
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> file;
        for (int n = 1; n <= kOldRecordCount; ++n) {
            const RecordBytes r = record(n);
            file.insert(file.end(), r.begin(), r.begin() + kOldRecordLength);
        }
        return file;
    }
    void write(const std::string& path) const { writeAll(path, bytes()); }

private:
    PasswordField scrambled(const std::string& text) {
        PasswordField field{};
        const auto a = Scrambler::scramble(text, random_);
        std::copy_n(a.begin() + 1, std::min(field.size(), a.size() - 1), field.begin());
        return field;
    }

    int insert(RecordsSection s, std::int16_t score, const std::string& name, const std::string& date,
               std::int16_t gameId) {
        Insertion inserted = insertGame(index(s), score, name, date, gameId);
        EXPECT_EQ(inserted.outcome, Insertion::Outcome::Inserted) << "score " << score;
        return inserted.slot;
    }

    void setGameRecord(int recordNumber, const RecordBytes& bytes) {
        // The earlier record ends with the shots (or the shot list): nothing may stand after them.
        EXPECT_TRUE(std::all_of(bytes.begin() + kOldRecordLength, bytes.end(), [](auto b) { return b == 0; }))
            << "record " << recordNumber << " does not fit the old format";
        setRecord(recordNumber, bytes);
    }

    std::array<RecordBytes, kOldRecordCount> records_{};
    std::array<SectionIndex, 4> indexes_{};
    std::array<bool, 4> made_{};
    SequenceRandom random_{{0.31, 0.77, 0.05, 0.64, 0.92, 0.18}};
};

// A Zoglets game as a Records file stores it: the globs (and absorbers) at world points, the shots in
// order, no save mark, no tamper code (the earlier format had none).
inline GlobGameRecord oldZogletsGame(const std::vector<std::pair<int, int>>& globs,
                                     const std::vector<std::pair<int, int>>& absorbers,
                                     const std::vector<std::string>& shots) {
    GlobGameRecord game;
    for (std::size_t k = 0; k < globs.size(); ++k) {
        game.globX[k] = static_cast<std::int16_t>(globs[k].first + 10);
        game.globY[k] = static_cast<std::int16_t>(globs[k].second + 8);
    }
    for (std::size_t k = 0; k < absorbers.size(); ++k) {
        game.globX[13 + k] = static_cast<std::int16_t>(absorbers[k].first + 10);
        game.globY[13 + k] = static_cast<std::int16_t>(absorbers[k].second + 8);
    }
    for (auto& shot : game.shot)
        shot.setBlank();
    for (std::size_t n = 0; n < shots.size(); ++n)
        game.shot[n].set(shots[n]);
    game.shotCount = static_cast<std::int16_t>(shots.size());
    return game;
}

// Thirteen globs on three rows: Y=-6 takes five (31 points), Y=2 five (31), Y=5 three (7): 69 in all.
inline std::vector<std::pair<int, int>> threeRowGlobs() {
    return {{-9, -6}, {-7, -6}, {-5, -6}, {-3, -6}, {-1, -6}, {1, 2}, {3, 2},
            {5, 2},   {7, 2},   {9, 2},   {-8, 5},  {-4, 5},  {0, 5}};
}
inline std::vector<std::string> threeRowShots() {
    return {"Y=-6", "Y=2", "Y=5"};
}

inline TrackerGameRecord oldTrackerGame(const std::string& hidden, const std::string& shots, int shotCount) {
    TrackerGameRecord game;
    game.trShotCount = static_cast<std::int16_t>(shotCount);
    game.trTypeA = {1, 2, 1, 0, 0, 0};
    game.trTypeB = {1, 2, 1, 0, 0, 0};
    game.hiddenGraphs.set(hidden);
    game.shotList.set(shots);
    return game;
}

// An old List file: the lines as given, each ended by CR LF.
inline std::string oldListText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace quorvane::testing_support
