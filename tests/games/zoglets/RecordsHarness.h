#pragma once

#include <memory>

#include "GamesRecordsHarness.h"
#include "ZogletsTestSupport.h"

namespace quorvane::testing {

// A fresh Records file in a temporary folder, reached as a game reaches it, with scripted dialogs; the
// games of a Zoglets section read back and filled in.
struct RecordsHarness : GamesRecordsHarness {
    GlobGameRecord game(RecordsSection section, int slot) {
        std::unique_ptr<RandomAccessFile> file;
        GlobGameRecord read;
        EXPECT_EQ(access.openRecordsShared(path, file), 0);
        EXPECT_EQ(access.readGlobGame(path, *file, firstGameRecordOf(section) + slot - 1, read), 0);
        return read;
    }
    // Fills the section with ten games of the given score.
    void fill(RecordsSection section, std::int16_t score) {
        for (int i = 0; i < 10; ++i) {
            GlobGameRecord game = RecordWithBoard(GameLevel::Novice, PlainGlobs());
            game.gameId = static_cast<std::int16_t>(100 + i);
            EXPECT_EQ(access.admitGame(path, indexRecordOf(section), firstGameRecordOf(section),
                                       StoredGame{game}, "Earlier", "01-01-2027", score, game.gameId),
                      0);
        }
    }
};

}  // namespace quorvane::testing
