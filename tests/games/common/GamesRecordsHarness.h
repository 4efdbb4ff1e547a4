/*
 * Gives a test the same route to the Records that a game uses: an empty Records file in a
 * temporary folder, reached through RecordsAccess with a fake clock, scripted dialogs and no busy
 * pointer, and wrapped in the offer services. Members are built in declaration order, so each one
 * exists before a later member refers to it.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameTestRandom.h"
#include "TemporaryFolder.h"
#include "games/common/RecordsOffer.h"
#include "platform/BusyPointer.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFile.h"

namespace quorvane::testing {

// A fresh Records file in a temporary folder, reached as a game reaches it, with scripted dialogs.
struct GamesRecordsHarness {
    TemporaryFolder folder;
    std::string path = folder.file("class.zog");
    PosixFileSystem files;
    FakeClock clock;
    ScriptedDialogs dialogs;
    NoBusyPointer busy;
    RecordsAccess access{files, clock, dialogs, busy};
    TestRandom ids{11};
    RecordsOfferServices services{access, GamesRecordsFile{path, "", false, {}}, ids, busy};

    GamesRecordsHarness() {
        clock.setToday("03-14-2027");
        EXPECT_TRUE(files.createFile(path, RecordsFile::initialFileBytes(SectionIndex{})).ok());
    }

    // Opens the file shared and reads the index record of the section, as a game would; each
    // failing step is reported as a test failure.
    SectionIndex index(RecordsSection section) {
        std::unique_ptr<RandomAccessFile> file;
        SectionIndex read;
        EXPECT_EQ(access.openRecordsShared(path, file), 0);
        EXPECT_EQ(access.readSectionIndex(path, *file, indexRecordOf(section), read), 0);
        return read;
    }
};

}  // namespace quorvane::testing
