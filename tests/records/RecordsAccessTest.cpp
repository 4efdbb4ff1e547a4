/*
 * Runs RecordsAccess against a real Records file in a temporary directory, reached through a
 * FaultyFileSystem that can refuse locks, fail chosen reads and writes, or stop after a given
 * number of writes. A FakeClock records the waits between lock tries, and ScriptedDialogs answers
 * each message box in turn and keeps what was shown. Each test can therefore check the file's
 * bytes, the waits and the exact wording the user saw. The cases cover lock retries and bounds,
 * error boxes, re-reading a section under the lock, and the journal that makes changes to several
 * records all or nothing, with its recovery. They also cover stored-game checks and stored
 * password hashes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>

#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/FaultyFileSystem.h"
#include "platform/posix/testing/HangGuard.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/SequenceRandom.h"
#include "records/PasswordStore.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFileChecks.h"
#include "records/RecordsFileCreation.h"
#include "records/RecordsJournal.h"
#include "records/SectionChange.h"
#include "records/SectionComparison.h"
#include "records/SectionEditing.h"
#include "records/StoredGameCheck.h"
#include "records/TamperCode.h"

namespace quorvane {
namespace {

using namespace testing_support;

// Every test starts from a freshly created file whose name holds a space. access_ goes through
// files_, so faults set on files_ hit it. Opens made through real_ bypass those faults and act as
// another station holding the file.
class RecordsAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = dir_.file("Class 7b.zog");
        ASSERT_TRUE(createRecordsFile(real_, path_, freshRecord1()).ok());
    }

    // Thirteen globs and one shot whose text carries the score, sealed by storeTamperCode with a
    // fixed random sequence.
    static GlobGameRecord gameScoring(int score) {
        GlobGameRecord game;
        for (int g = 0; g < 13; ++g) {
            game.globX[g] = static_cast<std::int16_t>(g);
            game.globY[g] = static_cast<std::int16_t>(16 - g);
        }
        for (auto& shot : game.shot)
            shot.setBlank();
        game.shot[0].set("Y=" + std::to_string(score));
        game.shotCount = 1;
        SequenceRandom random({0.3, 0.7, 0.1});
        storeTamperCode(game, random);
        return game;
    }

    // The score is also the game's score and, plus 1000, its game id, so a score of 70 is stored
    // with id 1070. The tests below get 0 on success, -1 on a failure or a cancelled box, and -2
    // when the section turns the score away.
    std::int16_t admit(RecordsAccess& access, int score, const std::string& name, int* slot = nullptr) {
        return access.admitGame(path_, 1, 2, gameScoring(score), name, "03-04-2027",
                                static_cast<std::int16_t>(score), static_cast<std::int16_t>(score + 1000),
                                slot);
    }
    std::int16_t admit(int score, const std::string& name = "Ana", int* slot = nullptr) {
        return admit(access_, score, name, slot);
    }

    // Reads the file straight from disk, not through RecordsAccess, and decodes the Zoglets Novice
    // index.
    SectionIndex novice() { return indexOf(readAll(path_), RecordsSection::ZogletsNovice); }

    std::vector<std::string> shownTitles() const {
        std::vector<std::string> titles;
        for (const auto& s : dialogs_.shown())
            titles.push_back(s.title);
        return titles;
    }

    // Members are built in declaration order. access_ comes last because it keeps files_, clock_,
    // dialogs_ and busy_, which must exist first.
    TempDir dir_;
    std::string path_;
    PosixFileSystem real_;
    FaultyFileSystem files_{real_};
    FakeClock clock_;
    ScriptedDialogs dialogs_;
    CountingBusyPointer busy_;
    RecordsAccess access_{files_, clock_, dialogs_, busy_};
};

// Slots follow the order of admission, but ranks follow the score. Ben's 70 takes slot 2 and rank
// 1, and slot 2's game is in record 3. After success no file is left open, the busy pointer is off
// and no box was shown.
TEST_F(RecordsAccessTest, AdmittedGameIsWrittenIntoItsSlotAndIndexed) {
    int slot = 0;
    ASSERT_EQ(admit(50, "Ana", &slot), 0);
    EXPECT_EQ(slot, 1);
    ASSERT_EQ(admit(70, "Ben", &slot), 0);
    EXPECT_EQ(slot, 2);

    std::vector<std::uint8_t> file = readAll(path_);
    ASSERT_EQ(file.size(), 46080u);
    SectionIndex index = novice();
    EXPECT_EQ(index.count, 2);
    EXPECT_EQ(index.slotAtRank(1), 2);
    EXPECT_EQ(index.nameOfSlot(2), "Ben");
    EXPECT_EQ(index.dateOfSlot(2), "03-04-2027");
    GlobGameRecord stored = GlobGameRecord::fromBytes(recordOf(file, 3));
    EXPECT_EQ(stored.gameId, 1070);
    EXPECT_EQ(stored.shot[0].text(), "Y=70");
    EXPECT_TRUE(fileProblems(path_).empty());
    EXPECT_EQ(files_.openFiles(), 0);
    EXPECT_FALSE(busy_.showing);
    EXPECT_TRUE(dialogs_.shown().empty());
}

// real_ holds the exclusive lock as another station would. Three tries bring two 5000 ms waits.
// Then the Waiting for Access box is shown once, and Cancel gives -1 with the file unchanged and
// nothing left open.
TEST_F(RecordsAccessTest, LockHeldElsewhereIsTriedThreeTimesFiveSecondsApartThenAsked) {
    OpenResult otherStation = real_.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(otherStation.status.ok());
    const std::vector<std::uint8_t> before = readAll(path_);
    dialogs_.answerMessage(DialogAnswer::Cancel);

    EXPECT_EQ(admit(50), -1);
    EXPECT_EQ(clock_.waits(), (std::vector<int>{5000, 5000}));
    EXPECT_EQ(files_.opens(OpenMode::ExclusiveWrite), 3);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].title, "Waiting for Access");
    EXPECT_EQ(
        dialogs_.shown()[0].text,
        "This program has tried three times (with five seconds between tries) to get exclusive write access "
        "to "
        "file \"" +
            path_ +
            "\" and add your game to the Records, and has not succeeded.  If you want to try three more "
            "times, click \"Retry\".");
    EXPECT_EQ(readAll(path_), before);
    EXPECT_EQ(files_.openFiles(), 0);
    EXPECT_FALSE(busy_.showing);
}

// Retry starts another round of three tries. That makes six opens but only four waits, since no
// wait follows the last try of a round.
TEST_F(RecordsAccessTest, RetryInTheWaitingBoxTriesThreeMoreTimes) {
    OpenResult otherStation = real_.open(path_, OpenMode::ExclusiveWrite);
    dialogs_.answerMessage(DialogAnswer::Retry);
    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(admit(50), -1);
    EXPECT_EQ(clock_.waits(), (std::vector<int>(4, 5000)));
    EXPECT_EQ(files_.opens(OpenMode::ExclusiveWrite), 6);
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Waiting for Access", "Waiting for Access"}));
}

// A clock whose wait lets the other station finish.
class ReleasingClock : public FakeClock {
public:
    std::unique_ptr<RandomAccessFile> held;
    // Each wait also drops the other station's handle, so the try after the first wait finds the
    // lock free.
    void wait(int ms) override {
        FakeClock::wait(ms);
        held.reset();
    }
};

// The first retry succeeds: one wait, no box, and the game is admitted.
TEST_F(RecordsAccessTest, LockFreedDuringTheWaitIsTakenOnTheNextTry) {
    ReleasingClock clock;
    clock.held = real_.open(path_, OpenMode::ExclusiveWrite).file;
    ASSERT_NE(clock.held, nullptr);
    RecordsAccess access(files_, clock, dialogs_, busy_);
    EXPECT_EQ(admit(access, 40, "Cy"), 0);
    EXPECT_EQ(clock.waits(), (std::vector<int>{5000}));
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(novice().count, 1);
}

// A password change retries the same way; only the sentence in the box differs.
TEST_F(RecordsAccessTest, ChangesInTeacherOptionsWaitWithTheirOwnWords) {
    OpenResult otherStation = real_.open(path_, OpenMode::ExclusiveWrite);
    dialogs_.answerMessage(DialogAnswer::Cancel);
    PasswordHasher hasher;
    EXPECT_EQ(storePassword(access_, hasher, path_, PasswordKind::Regular, "ABC"), -1);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(
        dialogs_.shown()[0].text,
        "This program has tried three times (with five seconds between tries) to get exclusive write access "
        "to "
        "file \"" +
            path_ +
            "\" and write your changes to disk, but has not succeeded.  If you want to try three more times, "
            "click \"Retry\".");
}

// When the file system cannot lock at all, the file is opened once in PlainWrite mode and the
// admission goes ahead without a box.
TEST_F(RecordsAccessTest, WithoutLockingTheFileIsOpenedPlain) {
    files_.refuseExclusive(FileFailure::LockingUnsupported);
    EXPECT_EQ(admit(30), 0);
    EXPECT_EQ(files_.opens(OpenMode::PlainWrite), 1);
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(novice().count, 1);
}

// A missing file is not a held lock. The File Access Error box comes at once with no wait, and
// Retry tries the open again and shows the box again. The text names the access: lock write for
// exclusive, read for shared, followed by the system's error message.
TEST_F(RecordsAccessTest, OtherOpenFailuresShowTheFileAccessErrorBox) {
    const std::string missing = dir_.file("gone.zog");
    dialogs_.answerMessage(DialogAnswer::Retry);
    dialogs_.answerMessage(DialogAnswer::Cancel);
    std::unique_ptr<RandomAccessFile> file;
    EXPECT_EQ(access_.openRecordsExclusive(missing, file, AccessPurpose::Game), -1);
    ASSERT_EQ(dialogs_.shown().size(), 2u);
    EXPECT_EQ(dialogs_.shown()[0].title, "File Access Error");
    EXPECT_EQ(dialogs_.shown()[0].text, "An attempted lock write access for file \"" + missing +
                                            "\" resulted in an error: No such file or directory");
    EXPECT_TRUE(clock_.waits().empty());

    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(access_.openRecordsShared(missing, file), -1);
    EXPECT_EQ(dialogs_.shown().back().text, "An attempted read access for file \"" + missing +
                                                "\" resulted in an error: No such file or directory");
    EXPECT_EQ(file, nullptr);
}

// Per the test's comments, the failing reads are the index read again under the lock and then the
// game record about to be replaced. Retry repeats the failed read and the admission succeeds. With
// two games stored, the third goes to slot 3, record 4; Cancel there gives -1 and leaves the file
// byte for byte as before.
TEST_F(RecordsAccessTest, ReadFailuresNameTheRecordAndRetryTheRead) {
    ASSERT_EQ(admit(40), 0);
    files_.failRead(1);  // the index, read again under the lock
    dialogs_.answerMessage(DialogAnswer::Retry);
    ASSERT_EQ(admit(50), 0);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].text, "An attempted read record 1 access for file \"" + path_ +
                                            "\" resulted in an error: Input/output error");

    const std::vector<std::uint8_t> before = readAll(path_);
    files_.failRead(2);  // the game record about to be replaced
    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(admit(60), -1);
    EXPECT_EQ(dialogs_.shown().back().text, "An attempted read record 4 access for file \"" + path_ +
                                                "\" resulted in an error: Input/output error");
    EXPECT_EQ(readAll(path_), before);
    EXPECT_EQ(files_.openFiles(), 0);
}

// The title at offset 672 and the soundOff value at 664 are patched into record 1 directly. With
// the last argument false the stored sound flag is not honoured, so soundOff reads false although
// the byte is 1.
TEST_F(RecordsAccessTest, TitleAndSoundAreReadFromRecordOne) {
    std::vector<std::uint8_t> bytes = readAll(path_);
    const std::string title = "Mrs Okafor's class";
    std::copy(title.begin(), title.end(), bytes.begin() + 672);
    bytes[664] = 1;
    writeAll(path_, bytes);
    TitleRead read = readRecordsTitle(access_, path_, true);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.title, title);
    EXPECT_TRUE(read.sound.soundOff);
    EXPECT_FALSE(read.sound.soundOn());
    EXPECT_FALSE(readRecordsTitle(access_, path_, false).sound.soundOff);

    const std::string missing = dir_.file("missing.zog");
    dialogs_.answerMessage(DialogAnswer::Cancel);
    read = readRecordsTitle(access_, missing, true);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.failure, "Opening file " + missing + " failed.");
    // The same missing file gets a different sentence from openCurrentRecordsFile than from
    // readRecordsTitle.
    GamesFileCheck check = openCurrentRecordsFile(access_, missing);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.failure, "File " + missing + " was not found.");

    files_.failRead(1);
    dialogs_.answerMessage(DialogAnswer::Cancel);
    read = readRecordsTitle(access_, path_, true);
    EXPECT_EQ(read.failure, "Reading file " + path_ + ", record 1, failed.");
    EXPECT_EQ(files_.openFiles(), 0);
}

// A station that filled the section after this one read it: the re-read under the lock refuses the game.
TEST_F(RecordsAccessTest, AdmissionRereadsTheSectionUnderTheLock) {
    // With nine games stored, minScore is still 0 and any score would be taken.
    for (int score : {10, 20, 30, 40, 50, 60, 70, 80, 90})
        ASSERT_EQ(admit(score), 0);
    std::unique_ptr<RandomAccessFile> file;
    ASSERT_EQ(access_.openRecordsShared(path_, file), 0);
    SectionIndex seenAtGameEnd;
    ASSERT_EQ(access_.readSectionIndex(path_, *file, 1, seenAtGameEnd), 0);
    file.reset();
    ASSERT_EQ(seenAtGameEnd.minScore, 0);  // nine games: any score would do

    // This tenth game fills the section, so its lowest score, 10, is now the bar to beat.
    ASSERT_EQ(admit(35, "Other station"), 0);  // the section is now full, lowest 10
    const std::vector<std::uint8_t> before = readAll(path_);
    // admit does not trust any earlier view: under the lock it reads the section again. A score
    // below the lowest and one equal to it both give -2 and change nothing, while 11 replaces the
    // 10 and becomes the new minimum.
    EXPECT_EQ(admit(5, "Late"), -2);
    EXPECT_EQ(admit(10, "Equal"), -2);
    EXPECT_EQ(readAll(path_), before);
    EXPECT_EQ(files_.openFiles(), 0);
    EXPECT_EQ(admit(11, "Better"), 0);
    EXPECT_EQ(novice().minScore, 11);
}

// beginSectionChange compares the index the teacher saw with the one on disk under the lock. On
// Proceed it hands back the still-locked file, so no other station can write until change.file is
// reset.
TEST_F(RecordsAccessTest, TeacherChangesGoAheadOnlyOnTheSectionTheyShowed) {
    for (int score : {10, 20, 30})
        ASSERT_EQ(admit(score), 0);
    const SectionIndex shown = novice();

    SectionChange change = beginSectionChange(access_, path_, 1, shown);
    ASSERT_EQ(change.outcome, SectionChange::Outcome::Proceed);
    ASSERT_NE(change.file, nullptr);
    EXPECT_EQ(files_.openFiles(), 1);
    // The lock is held meanwhile: no other station can change the section.
    EXPECT_EQ(real_.open(path_, OpenMode::ExclusiveWrite).status.failure, FileFailure::LockHeld);
    // One flag set removes one game, so the count goes from 3 to 2.
    deleteRanks(change.fresh, {true});
    ASSERT_EQ(access_.writeSectionIndex(path_, *change.file, 1, change.fresh), 0);
    change.file.reset();
    EXPECT_EQ(novice().count, 2);

    // The teacher still looks at the three games; the next change is dropped.
    change = beginSectionChange(access_, path_, 1, shown);
    // The stale view no longer matches. Nothing is kept open, and fresh carries the current index
    // so the records can be shown again.
    EXPECT_EQ(change.outcome, SectionChange::Outcome::ChangedElsewhere);
    EXPECT_EQ(change.file, nullptr);
    EXPECT_EQ(files_.openFiles(), 0);
    EXPECT_EQ(change.fresh.count, 2);
    EXPECT_EQ(
        std::string(kSectionChangedMessage),
        "That Records Section was just updated by someone else.  Since the records you were seeing were not "
        "current, your action was cancelled.  You can request it again.  Click \"OK\" to see the current "
        "records.");
}

// The writes of an admission, in order: the journal, the game record (record 2 + slot - 1), the index
// (record 1), and the journal's removal. A full section gives the new game the slot of its lowest game.
struct HalfwayCase {
    int gamesBefore;  // 10: the admission replaces the lowest game
    // Which write of the admission fails, counting from 1 in the order above.
    int failingWrite;
    int failingRecord;  // 0: the journal is written, -1: the journal is removed
};

class HalfwayWriteTest : public RecordsAccessTest, public ::testing::WithParamInterface<HalfwayCase> {
protected:
    // The journal sits beside the file: its resolved path plus "-journal".
    std::string journal() { return real_.resolvedPath(path_) + "-journal"; }
};

// One failed write followed by Cancel gives -1 and Failed, one File Access Error box naming what
// failed, and the file rolled back to its earlier bytes with no journal left behind.
TEST_P(HalfwayWriteTest, IsReportedAndCancelLeavesTheFileAsItWas) {
    const HalfwayCase c = GetParam();
    for (int i = 1; i <= c.gamesBefore; ++i)
        ASSERT_EQ(admit(10 * i), 0);
    const std::vector<std::uint8_t> before = readAll(path_);
    files_.failWrite(c.failingWrite);
    dialogs_.answerMessage(DialogAnswer::Cancel);

    EXPECT_EQ(admit(55, "Unlucky"), -1);
    EXPECT_EQ(access_.lastFailure(), RecordsFailure::Failed);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].title, "File Access Error");
    // A record write names its record number; writing or removing the journal names the journal's
    // path.
    const std::string expected =
        c.failingRecord > 0 ? "An attempted write record " + std::to_string(c.failingRecord) +
                                  " access for file \"" + path_ + "\""
        : c.failingRecord == 0 ? "An attempted write access for file \"" + journal() + "\""
                               : "An attempted delete access for file \"" + journal() + "\"";
    EXPECT_EQ(dialogs_.shown()[0].text, expected + " resulted in an error: Input/output error");
    EXPECT_EQ(readAll(path_), before);
    EXPECT_TRUE(fileProblems(path_).empty());
    EXPECT_FALSE(real_.exists(journal()));
    EXPECT_EQ(files_.openFiles(), 0);
}

// After Retry the admission completes. The count grows by one up to the limit of 10, and "Lucky"
// is found among the ranked games.
TEST_P(HalfwayWriteTest, RetryCompletesTheAdmission) {
    const HalfwayCase c = GetParam();
    for (int i = 1; i <= c.gamesBefore; ++i)
        ASSERT_EQ(admit(10 * i), 0);
    files_.failWrite(c.failingWrite);
    dialogs_.answerMessage(DialogAnswer::Retry);

    ASSERT_EQ(admit(55, "Lucky"), 0);
    EXPECT_TRUE(fileProblems(path_).empty());
    EXPECT_FALSE(real_.exists(journal()));
    SectionIndex index = novice();
    EXPECT_EQ(index.count, std::min(c.gamesBefore + 1, 10));
    bool found = false;
    for (int r = 1; r <= index.count; ++r)
        found = found || index.nameOfSlot(index.slotAtRank(r)) == "Lucky";
    EXPECT_TRUE(found);
}

// With 0 games the new game goes to slot 1 (record 2) and with 4 games to slot 5 (record 6). With
// 10 games it replaces the lowest, the 10 in slot 1, so record 2.
INSTANTIATE_TEST_SUITE_P(Writes, HalfwayWriteTest,
                         ::testing::Values(HalfwayCase{0, 1, 0}, HalfwayCase{0, 2, 2}, HalfwayCase{0, 3, 1},
                                           HalfwayCase{4, 2, 6}, HalfwayCase{4, 3, 1}, HalfwayCase{10, 1, 0},
                                           HalfwayCase{10, 2, 2}, HalfwayCase{10, 3, 1},
                                           HalfwayCase{10, 4, -1}));

// A station killed (or losing its power) after k writes of an admission, for every k: the next station
// to take the lock finds the file as it was before the admission or, once the admission was complete,
// after it; never a third state such as a section that lost its lowest game without gaining the new one.
TEST_F(RecordsAccessTest, AStationKilledAtAnyStepOfAnAdmissionLeavesTheBeforeOrTheAfter) {
    constexpr int kWrites = 4;  // journal, game record, index, journal removed
    int rolledBack = 0;
    int unsoundUntilRolledBack = 0;
    for (int gamesBefore : {3, 10}) {
        for (bool tear : {false, true}) {
            // For every stopping point k, with or without the next write torn, the same admission
            // is first run to completion on a separate copy to get the state after it. It is then
            // run again by a station that dies after k writes.
            for (int k = 0; k <= kWrites; ++k) {
                SCOPED_TRACE(std::to_string(gamesBefore) + " games, killed after write " + std::to_string(k) +
                             (tear ? ", the next one torn" : ""));
                TempDir copyDir;
                path_ = copyDir.file("copy.zog");
                ASSERT_TRUE(createRecordsFile(real_, path_, freshRecord1()).ok());
                for (int i = 1; i <= gamesBefore; ++i)
                    ASSERT_EQ(admit(10 * i), 0);
                const std::vector<std::uint8_t> before = readAll(path_);
                // The same admission, left to finish on a copy: the state after it.
                path_ = copyDir.file("unharmed.zog");
                writeAll(path_, before);
                ASSERT_EQ(admit(55, "New"), 0);
                const std::vector<std::uint8_t> after = readAll(path_);
                path_ = copyDir.file("copy.zog");

                FaultyFileSystem dying(real_);
                dying.dieAfterWrites(k, tear);
                ScriptedDialogs dialogs;
                dialogs.answerMessage(DialogAnswer::Cancel);
                RecordsAccess station(dying, clock_, dialogs, busy_);
                const std::int16_t result = admit(station, 55, "New");
                // Only when all four writes are done does admit report success. Dying after the
                // index write but before the journal is removed still gives -1, and recovery then
                // restores the state before.
                EXPECT_EQ(result, k == kWrites ? 0 : -1);
                const std::vector<std::uint8_t> leftBehind = readAll(path_);
                // Counts stops that left a third state on disk, one that only recovery could put
                // right.
                if (leftBehind != before && leftBehind != after) ++unsoundUntilRolledBack;

                ScriptedDialogs nextDialogs;
                RecordsAccess next(real_, clock_, nextDialogs, busy_);
                std::unique_ptr<RandomAccessFile> file;
                // The next station's exclusive open does the recovery itself, without any box,
                // before handing back the file.
                ASSERT_EQ(next.openRecordsExclusive(path_, file, AccessPurpose::Game), 0);
                file.reset();
                if (next.lastRecovery().outcome == JournalRecovery::Outcome::RolledBack) ++rolledBack;
                EXPECT_TRUE(nextDialogs.shown().empty());
                EXPECT_EQ(readAll(path_), result == 0 ? after : before);
                EXPECT_FALSE(real_.exists(real_.resolvedPath(path_) + "-journal"));
                EXPECT_TRUE(fileProblems(path_).empty());
                EXPECT_EQ(novice().count, std::min(gamesBefore + (result == 0 ? 1 : 0), 10));
            }
        }
    }
    // The journal was needed: some stops left a file that only the roll back made whole again.
    EXPECT_GT(unsoundUntilRolledBack, 0);
    EXPECT_EQ(rolledBack, 2 * 2 * 3);  // killed after the journal, the game record or the index
}

// Any change of several records goes through the same journal: the title of all four index records,
// killed after each write, is in all four or in none of them.
TEST_F(RecordsAccessTest, ATitleChangeOfFourRecordsIsAllOrNothing) {
    // Four index records plus the journal and its removal make six writes, so only k = 6 finishes.
    // Every other k must leave all four titles unchanged after repair.
    for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k));
        TempDir copyDir;
        path_ = copyDir.file("copy.zog");
        ASSERT_TRUE(createRecordsFile(real_, path_, freshRecord1()).ok());
        const std::vector<std::uint8_t> before = readAll(path_);

        FaultyFileSystem dying(real_);
        dying.dieAfterWrites(k, true);
        ScriptedDialogs dialogs;
        dialogs.answerMessage(DialogAnswer::Cancel);
        RecordsAccess station(dying, clock_, dialogs, busy_);
        std::unique_ptr<RandomAccessFile> file;
        ASSERT_EQ(station.openRecordsExclusive(path_, file, AccessPurpose::Change), 0);
        std::vector<RecordWrite> change;
        for (RecordsSection s : kAllSections) {
            SectionIndex index;
            ASSERT_EQ(station.readSectionIndex(path_, *file, indexRecordOf(s), index), 0);
            index.title.set("Room 12");
            change.push_back({indexRecordOf(s), index.toBytes()});
        }
        const std::int16_t result = station.writeRecords(path_, *file, change);
        file.reset();
        EXPECT_EQ(result, k == 6 ? 0 : -1);

        RecordsAccess next(real_, clock_, dialogs_, busy_);
        // Repair either finds no journal or rolls the records back from it.
        ASSERT_EQ(next.repairInterruptedChange(path_), 0);
        const std::vector<std::uint8_t> now = readAll(path_);
        int titled = 0;
        for (RecordsSection s : kAllSections)
            titled += indexOf(now, s).title.text() == "Room 12" ? 1 : 0;
        EXPECT_EQ(titled, result == 0 ? 4 : 0);
        if (result != 0) EXPECT_EQ(now, before);
    }
}

TEST_F(RecordsAccessTest, RepairPutsBackAnInterruptedChangeAndDropsATornJournal) {
    // The section is full, so the next game replaces the lowest one, in slot 1 (record 2).
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(admit(10 * i), 0);
    const std::vector<std::uint8_t> before = readAll(path_);
    const std::string journal = real_.resolvedPath(path_) + "-journal";
    EXPECT_EQ(inspectRecordsJournal(real_, path_), JournalState::None);

    // Killed after the journal and the game record: the lowest game's record holds the new game.
    files_.dieAfterWrites(2);
    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(admit(55, "Interrupted"), -1);
    EXPECT_NE(readAll(path_), before);
    // With only the game record replaced and the index not yet written, fileProblems reports the
    // mismatch, and the journal on disk is whole.
    EXPECT_FALSE(fileProblems(path_).empty());
    EXPECT_EQ(inspectRecordsJournal(real_, path_), JournalState::Whole);

    RecordsAccess repairer(real_, clock_, dialogs_, busy_);
    JournalRecovery found;
    ASSERT_EQ(repairer.repairInterruptedChange(path_, &found), 0);
    EXPECT_EQ(found.outcome, JournalRecovery::Outcome::RolledBack);
    EXPECT_EQ(found.records, (std::vector<int>{2, 1}));  // the lowest game's slot, then the index
    EXPECT_EQ(readAll(path_), before);
    EXPECT_EQ(inspectRecordsJournal(real_, path_), JournalState::None);
    // A second repair finds nothing left to do.
    ASSERT_EQ(repairer.repairInterruptedChange(path_, &found), 0);
    EXPECT_EQ(found.outcome, JournalRecovery::Outcome::NoJournal);

    // A journal cut short never let a record be touched: it is dropped and the records stay.
    std::vector<std::uint8_t> torn = encodeJournal(std::vector<JournalEntry>{{2, RecordBytes{}}});
    torn.pop_back();
    writeAll(journal, torn);
    EXPECT_EQ(inspectRecordsJournal(real_, path_), JournalState::Torn);
    ASSERT_EQ(repairer.repairInterruptedChange(path_, &found), 0);
    EXPECT_EQ(found.outcome, JournalRecovery::Outcome::TornJournalRemoved);
    EXPECT_EQ(readAll(path_), before);
    EXPECT_FALSE(real_.exists(journal));

    // Longer than any journal: not one either.
    writeAll(journal, std::vector<std::uint8_t>(RecordsJournal::kMaxLength + 1, 0x51));
    EXPECT_EQ(inspectRecordsJournal(real_, path_), JournalState::Torn);
    // The oversized file is removed like a torn journal, and the records stay as they were.
    ASSERT_EQ(repairer.repairInterruptedChange(path_, &found), 0);
    EXPECT_EQ(found.outcome, JournalRecovery::Outcome::TornJournalRemoved);
    EXPECT_EQ(readAll(path_), before);
}

// The layout is an 8-byte tag and a 2-byte little-endian entry count. Each entry is a 2-byte
// record number followed by its 1024 bytes, 1026 in all, and a 4-byte CRC-32 of everything before
// it ends the journal, low byte first. Two entries give 14 + 2 × 1026 bytes, and entries keep the
// order given.
TEST(RecordsJournalTest, LayoutChecksumAndWhatIsRefused) {
    RecordBytes first{};
    first.fill(0xA5);
    RecordBytes second{};
    second[0] = 7;
    const std::vector<JournalEntry> entries{{13, first}, {12, second}};
    const std::vector<std::uint8_t> bytes = encodeJournal(entries);
    ASSERT_EQ(bytes.size(), 14u + 2 * 1026u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "QVJRNL01");
    EXPECT_EQ(bytes[8], 2);
    EXPECT_EQ(bytes[9], 0);
    EXPECT_EQ(bytes[10], 13);
    EXPECT_EQ(bytes[11], 0);
    EXPECT_EQ(bytes[12], 0xA5);
    EXPECT_EQ(bytes[10 + 1026], 12);
    EXPECT_EQ(bytes[12 + 1026], 7);
    const std::uint32_t crc = crc32Of(std::span(bytes).first(bytes.size() - 4));
    EXPECT_EQ(bytes[bytes.size() - 4], crc & 0xFF);
    EXPECT_EQ(bytes.back(), crc >> 24);
    const std::string check = "123456789";
    // "123456789" must give 0xCBF43926, the standard CRC-32 check value.
    EXPECT_EQ(crc32Of({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
    ASSERT_TRUE(decodeJournal(bytes).has_value());
    EXPECT_EQ(*decodeJournal(bytes), entries);
    EXPECT_EQ(journalPathOf("/srv/Room 4/Class 4B.zog"), "/srv/Room 4/Class 4B.zog-journal");

    // Recomputes the checksum after an edit, so the cases that use it are refused for their
    // content and not for a bad checksum.
    auto withChecksum = [](std::vector<std::uint8_t> b) {
        const std::uint32_t c = crc32Of(std::span(b).first(b.size() - 4));
        for (int k = 0; k < 4; ++k)
            b[b.size() - 4 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(c >> (8 * k));
        return b;
    };
    std::vector<std::vector<std::uint8_t>> refused;
    refused.push_back({});
    refused.push_back(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1));  // cut short
    refused.push_back(bytes);
    refused.back()[500] ^= 1;  // a changed byte
    refused.push_back(bytes);
    refused.back()[0] = 'X';  // not a journal
    refused.push_back(bytes);
    refused.back()[8] = 3;
    refused.back() = withChecksum(refused.back());  // counts more entries than it holds
    refused.push_back(bytes);
    refused.back()[10 + 1026] = 13;
    refused.back() = withChecksum(refused.back());  // a record twice
    refused.push_back(bytes);
    refused.back()[10] = 46;
    refused.back() = withChecksum(refused.back());  // no such record
    refused.push_back(bytes);
    // Record number 0 must be refused as well.
    refused.back()[10] = 0;
    refused.back() = withChecksum(refused.back());
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_FALSE(decodeJournal(refused[i]).has_value()) << "case " << i;
}

// The number passed counts ranks. In the tracker index, rank 2 is the lower score, 20, whose game
// id is 8, so id 7 is refused and id 8 passes. Rank 3 is refused because only two games are
// stored.
TEST_F(RecordsAccessTest, StoredGamesAreCheckedBeforeAReplay) {
    ASSERT_EQ(admit(50), 0);
    SectionIndex index = novice();
    GlobGameRecord stored = GlobGameRecord::fromBytes(recordOf(readAll(path_), 2));
    EXPECT_EQ(verifyStoredGame(RecordsSection::ZogletsNovice, 1, index, stored).outcome,
              StoredGameCheck::Outcome::Ok);

    GlobGameRecord changed = stored;
    changed.shot[0].set("Y=51");
    StoredGameCheck warn = verifyStoredGame(RecordsSection::ZogletsNovice, 1, index, changed);
    EXPECT_EQ(warn.outcome, StoredGameCheck::Outcome::ChangedWarning);
    EXPECT_EQ(warn.message, "Record 1 appears to have been changed since it was saved.");
    EXPECT_EQ(warn.title, "Zoglets Records");

    TrackerGameRecord tracker;
    tracker.gameId = 7;
    SectionIndex trackerIndex;
    insertGame(trackerIndex, 20, "T", "03-04-2027", 8);
    insertGame(trackerIndex, 30, "U", "03-04-2027", 9);
    StoredGameCheck refused = verifyStoredGame(RecordsSection::TrackerExpert, 2, trackerIndex, tracker);
    EXPECT_EQ(refused.outcome, StoredGameCheck::Outcome::Refused);
    EXPECT_EQ(refused.title, "Tracker Records");
    EXPECT_EQ(refused.message,
              "Record 2 has been moved to another position, deleted, or incompletely recorded.  Please "
              "select again.");
    tracker.gameId = 8;
    EXPECT_EQ(verifyStoredGame(RecordsSection::TrackerExpert, 2, trackerIndex, tracker).outcome,
              StoredGameCheck::Outcome::Ok);
    EXPECT_EQ(verifyStoredGame(RecordsSection::TrackerExpert, 3, trackerIndex, tracker).outcome,
              StoredGameCheck::Outcome::Refused);
}

// Neither the typed text nor its upper-cased form appears anywhere in the file's bytes, and
// lower-case typing still opens after normalising. A password that breaks the rules gives -1 and
// leaves the file unchanged. Storing kBlankPasswordText as the master blanks only the master.
TEST_F(RecordsAccessTest, PasswordsAreStoredAsHashesAndLoadedBack) {
    PasswordHasher hasher;
    ASSERT_EQ(storePassword(access_, hasher, path_, PasswordKind::Regular, "abc12"), 0);
    ASSERT_EQ(storePassword(access_, hasher, path_, PasswordKind::Master, "BOSS"), 0);
    std::vector<std::uint8_t> file = readAll(path_);
    for (std::string secret : {"ABC12", "abc12", "BOSS"}) {
        EXPECT_EQ(std::search(file.begin(), file.end(), secret.begin(), secret.end()), file.end()) << secret;
    }
    auto stored = loadPasswords(access_, path_);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(hasher.verify(stored->regular, "ABC12"));
    EXPECT_TRUE(checkAccess(AccessCheck::Regular, "abc12", *stored, hasher));
    EXPECT_FALSE(checkAccess(AccessCheck::Master, "abc12", *stored, hasher));
    EXPECT_TRUE(checkAccess(AccessCheck::Master, "boss", *stored, hasher));

    const std::vector<std::uint8_t> before = readAll(path_);
    EXPECT_EQ(storePassword(access_, hasher, path_, PasswordKind::Regular, "NOT OK"), -1);
    EXPECT_EQ(readAll(path_), before);

    ASSERT_EQ(storePassword(access_, hasher, path_, PasswordKind::Master, kBlankPasswordText), 0);
    stored = loadPasswords(access_, path_);
    EXPECT_TRUE(isBlankPassword(stored->master));
    EXPECT_FALSE(isBlankPassword(stored->regular));
    EXPECT_EQ(files_.openFiles(), 0);
}

// A tool that must not wait for ever bounds the wait; what ended it tells a busy file from a broken one.
TEST_F(RecordsAccessTest, ABoundedLockWaitEndsAsBusyWithoutAsking) {
    OpenResult otherStation = real_.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(otherStation.status.ok());
    const std::vector<std::uint8_t> before = readAll(path_);

    // With a 12000 ms bound, the waits are 5000, 5000 and then only the 2000 left, with a fourth
    // try at 12 seconds. It ends as Busy without any box.
    access_.setLockWaitLimit(12000);
    EXPECT_EQ(admit(50), -1);
    EXPECT_EQ(access_.lastFailure(), RecordsFailure::Busy);
    EXPECT_EQ(clock_.waits(), (std::vector<int>{5000, 5000, 2000}));
    EXPECT_EQ(files_.opens(OpenMode::ExclusiveWrite), 4);  // at 0, 5, 10 and 12 seconds
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_FALSE(busy_.showing);

    // A bound of 0 allows a single try and no wait at all.
    access_.setLockWaitLimit(0);
    EXPECT_EQ(admit(50), -1);
    EXPECT_EQ(access_.lastFailure(), RecordsFailure::Busy);
    EXPECT_EQ(files_.opens(OpenMode::ExclusiveWrite), 5);
    EXPECT_EQ(clock_.waits().size(), 3u);

    // The lock freed within the bound: the admission goes ahead.
    ReleasingClock clock;
    clock.held = std::move(otherStation.file);
    RecordsAccess bounded(files_, clock, dialogs_, busy_);
    bounded.setLockWaitLimit(60000);
    EXPECT_EQ(admit(bounded, 40, "Cy"), 0);
    EXPECT_EQ(clock.waits(), (std::vector<int>{5000}));
    EXPECT_NE(readAll(path_), before);

    // Without a bound, giving up in the Waiting for Access box is busy too.
    OpenResult again = real_.open(path_, OpenMode::ExclusiveWrite);
    // Without a bound, the Waiting for Access box appears, and Cancel there is reported as Busy.
    access_.setLockWaitLimit(std::nullopt);
    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(admit(60), -1);
    EXPECT_EQ(access_.lastFailure(), RecordsFailure::Busy);
    again.file.reset();

    // Anything else is a failure of its own kind.
    dialogs_.answerMessage(DialogAnswer::Cancel);
    std::unique_ptr<RandomAccessFile> file;
    EXPECT_EQ(access_.openRecordsExclusive(dir_.file("gone.zog"), file, AccessPurpose::Game), -1);
    EXPECT_EQ(access_.lastFailure(), RecordsFailure::Failed);
}

// A FIFO named as a Records file (or a saved game handed to admit, which is read the same way) is
// refused at once by every open, shared or exclusive, instead of blocking the station for ever.
TEST_F(RecordsAccessTest, AFifoInPlaceOfARecordsFileIsRefusedAtOnce) {
    HangGuard guard(10);
    const std::string fifo = dir_.file("pipe.zog");
    // mkfifo makes a named pipe at the path a Records file would have.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::unique_ptr<RandomAccessFile> file;
    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(access_.openRecordsShared(fifo, file), -1);
    // The shared open turns it away with "not a regular file" instead of opening it.
    EXPECT_EQ(dialogs_.shown().back().text,
              "An attempted read access for file \"" + fifo + "\" resulted in an error: not a regular file");
    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(access_.openRecordsExclusive(fifo, file, AccessPurpose::Game), -1);
    EXPECT_EQ(file, nullptr);
    dialogs_.answerMessage(DialogAnswer::Cancel);
    TitleRead title = readRecordsTitle(access_, fifo, true);
    EXPECT_FALSE(title.ok);
    EXPECT_EQ(title.failure, "Opening file " + fifo + " failed.");
    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(admit(access_, 50, "Ana"), 0);  // the real file is untouched by all this
    EXPECT_EQ(files_.openFiles(), 0);
}

}  // namespace
}  // namespace quorvane
