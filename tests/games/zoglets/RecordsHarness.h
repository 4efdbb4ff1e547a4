#pragma once

#include <memory>

#include "ZogletsTestSupport.h"
#include "games/common/RecordsOffer.h"
#include "platform/BusyPointer.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFile.h"

namespace quorvane::testing {

// A fresh Records file in a temporary folder, reached as a game reaches it, with scripted dialogs.
struct RecordsHarness {
    TempFolder folder;
    std::string path = folder.file("class.zog");
    PosixFileSystem files;
    FakeClock clock;
    ScriptedDialogs dialogs;
    NoBusyPointer busy;
    RecordsAccess access{files, clock, dialogs, busy};
    TestRandom ids{11};
    RecordsOfferServices services{access, GamesRecordsFile{path, "", false, {}}, ids, busy};

    RecordsHarness() {
        clock.setToday("03-14-2027");
        EXPECT_TRUE(files.createFile(path, RecordsFile::initialFileBytes(SectionIndex{})).ok());
    }

    SectionIndex index(RecordsSection section) {
        std::unique_ptr<RandomAccessFile> file;
        SectionIndex read;
        EXPECT_EQ(access.openRecordsShared(path, file), 0);
        EXPECT_EQ(access.readSectionIndex(path, *file, indexRecordOf(section), read), 0);
        return read;
    }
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
