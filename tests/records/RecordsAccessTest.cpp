#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/FaultyFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/SequenceRandom.h"
#include "records/PasswordStore.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFileChecks.h"
#include "records/RecordsFileCreation.h"
#include "records/SectionChange.h"
#include "records/SectionComparison.h"
#include "records/SectionEditing.h"
#include "records/StoredGameCheck.h"
#include "records/TamperCode.h"

namespace quorvane {
namespace {

using namespace testing_support;

class RecordsAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = dir_.file("Class 7b.zog");
        ASSERT_TRUE(createRecordsFile(real_, path_, freshRecord1()).ok());
    }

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

    std::int16_t admit(RecordsAccess& access, int score, const std::string& name, int* slot = nullptr) {
        return access.admitGame(path_, 1, 2, gameScoring(score), name, "03-04-2027",
                                static_cast<std::int16_t>(score), static_cast<std::int16_t>(score + 1000),
                                slot);
    }
    std::int16_t admit(int score, const std::string& name = "Ana", int* slot = nullptr) {
        return admit(access_, score, name, slot);
    }

    SectionIndex novice() { return indexOf(readAll(path_), RecordsSection::ZogletsNovice); }

    std::vector<std::string> shownTitles() const {
        std::vector<std::string> titles;
        for (const auto& s : dialogs_.shown())
            titles.push_back(s.title);
        return titles;
    }

    TempDir dir_;
    std::string path_;
    PosixFileSystem real_;
    FaultyFileSystem files_{real_};
    FakeClock clock_;
    ScriptedDialogs dialogs_;
    CountingBusyPointer busy_;
    RecordsAccess access_{files_, clock_, dialogs_, busy_};
};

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
    void wait(int ms) override {
        FakeClock::wait(ms);
        held.reset();
    }
};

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

TEST_F(RecordsAccessTest, WithoutLockingTheFileIsOpenedPlain) {
    files_.refuseExclusive(FileFailure::LockingUnsupported);
    EXPECT_EQ(admit(30), 0);
    EXPECT_EQ(files_.opens(OpenMode::PlainWrite), 1);
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(novice().count, 1);
}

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
    for (int score : {10, 20, 30, 40, 50, 60, 70, 80, 90})
        ASSERT_EQ(admit(score), 0);
    std::unique_ptr<RandomAccessFile> file;
    ASSERT_EQ(access_.openRecordsShared(path_, file), 0);
    SectionIndex seenAtGameEnd;
    ASSERT_EQ(access_.readSectionIndex(path_, *file, 1, seenAtGameEnd), 0);
    file.reset();
    ASSERT_EQ(seenAtGameEnd.minScore, 0);  // nine games: any score would do

    ASSERT_EQ(admit(35, "Other station"), 0);  // the section is now full, lowest 10
    const std::vector<std::uint8_t> before = readAll(path_);
    EXPECT_EQ(admit(5, "Late"), -2);
    EXPECT_EQ(admit(10, "Equal"), -2);
    EXPECT_EQ(readAll(path_), before);
    EXPECT_EQ(files_.openFiles(), 0);
    EXPECT_EQ(admit(11, "Better"), 0);
    EXPECT_EQ(novice().minScore, 11);
}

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
    deleteRanks(change.fresh, {true});
    ASSERT_EQ(access_.writeSectionIndex(path_, *change.file, 1, change.fresh), 0);
    change.file.reset();
    EXPECT_EQ(novice().count, 2);

    // The teacher still looks at the three games; the next change is dropped.
    change = beginSectionChange(access_, path_, 1, shown);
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

struct HalfwayCase {
    int gamesBefore;  // 10: the admission replaces the lowest game
    int failingWrite;
    int failingRecord;
};

class HalfwayWriteTest : public RecordsAccessTest, public ::testing::WithParamInterface<HalfwayCase> {};

TEST_P(HalfwayWriteTest, IsReportedAndCancelLeavesTheFileAsItWas) {
    const HalfwayCase c = GetParam();
    for (int i = 1; i <= c.gamesBefore; ++i)
        ASSERT_EQ(admit(10 * i), 0);
    const std::vector<std::uint8_t> before = readAll(path_);
    files_.failWrite(c.failingWrite);
    dialogs_.answerMessage(DialogAnswer::Cancel);

    EXPECT_EQ(admit(55, "Unlucky"), -1);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].title, "File Access Error");
    EXPECT_EQ(dialogs_.shown()[0].text, "An attempted write record " + std::to_string(c.failingRecord) +
                                            " access for file \"" + path_ +
                                            "\" resulted in an error: Input/output error");
    EXPECT_EQ(readAll(path_), before);
    EXPECT_TRUE(fileProblems(path_).empty());
    EXPECT_EQ(files_.openFiles(), 0);
}

TEST_P(HalfwayWriteTest, RetryCompletesTheAdmission) {
    const HalfwayCase c = GetParam();
    for (int i = 1; i <= c.gamesBefore; ++i)
        ASSERT_EQ(admit(10 * i), 0);
    files_.failWrite(c.failingWrite);
    dialogs_.answerMessage(DialogAnswer::Retry);

    ASSERT_EQ(admit(55, "Lucky"), 0);
    EXPECT_TRUE(fileProblems(path_).empty());
    SectionIndex index = novice();
    EXPECT_EQ(index.count, std::min(c.gamesBefore + 1, 10));
    bool found = false;
    for (int r = 1; r <= index.count; ++r)
        found = found || index.nameOfSlot(index.slotAtRank(r)) == "Lucky";
    EXPECT_TRUE(found);
}

// The game record (record 2 + slot - 1) is written before the index (record 1); a full section first
// writes its index without the game being replaced.
INSTANTIATE_TEST_SUITE_P(Writes, HalfwayWriteTest,
                         ::testing::Values(HalfwayCase{0, 1, 2}, HalfwayCase{0, 2, 1}, HalfwayCase{4, 1, 6},
                                           HalfwayCase{4, 2, 1}, HalfwayCase{10, 1, 1}, HalfwayCase{10, 2, 2},
                                           HalfwayCase{10, 3, 1}));

// A station that dies during an admission stops between two writes. This file system takes a copy of
// the file just before the chosen write, as the dead station would have left it, and fails that write.
class StoppingFileSystem : public FileSystem {
public:
    StoppingFileSystem(FileSystem& real, int stopBeforeWrite) : real_(real), stopAt_(stopBeforeWrite) {}
    std::vector<std::uint8_t> leftBehind;

    bool exists(const std::string& p) override { return real_.exists(p); }
    LengthResult length(const std::string& p) override { return real_.length(p); }
    bool isReadOnly(const std::string& p) override { return real_.isReadOnly(p); }
    FileStatus createFile(const std::string& p, std::span<const std::uint8_t> b) override {
        return real_.createFile(p, b);
    }
    TextOpenResult openText(const std::string& p) override { return real_.openText(p); }
    FileStatus writeTextFile(const std::string& p, const std::vector<std::string>& l) override {
        return real_.writeTextFile(p, l);
    }
    OpenResult open(const std::string& p, OpenMode mode) override {
        OpenResult result = real_.open(p, mode);
        if (result.status.ok()) result.file = std::make_unique<File>(*this, p, std::move(result.file));
        return result;
    }

private:
    class File : public RandomAccessFile {
    public:
        File(StoppingFileSystem& owner, std::string path, std::unique_ptr<RandomAccessFile> real)
            : owner_(owner), path_(std::move(path)), real_(std::move(real)) {}
        FileStatus readAt(std::uint64_t o, std::span<std::uint8_t> b) override { return real_->readAt(o, b); }
        FileStatus writeAt(std::uint64_t o, std::span<const std::uint8_t> b) override {
            if (++owner_.writes_ == owner_.stopAt_) {
                owner_.leftBehind = readAll(path_);
                return FileStatus::fromErrno(EIO);
            }
            return real_->writeAt(o, b);
        }
        FileStatus sync() override { return real_->sync(); }
        FileStatus close() override { return real_->close(); }

    private:
        StoppingFileSystem& owner_;
        std::string path_;
        std::unique_ptr<RandomAccessFile> real_;
    };

    FileSystem& real_;
    int stopAt_;
    int writes_ = 0;
};

TEST_F(RecordsAccessTest, AStationStoppingBetweenWritesLeavesASoundFile) {
    for (int gamesBefore : {3, 10}) {
        const int writes = gamesBefore == 10 ? 3 : 2;
        for (int stopBefore = 2; stopBefore <= writes; ++stopBefore) {
            TempDir copyDir;
            const std::string copy = copyDir.file("copy.zog");
            ASSERT_TRUE(createRecordsFile(real_, copy, freshRecord1()).ok());
            path_ = copy;
            for (int i = 1; i <= gamesBefore; ++i)
                ASSERT_EQ(admit(10 * i), 0);
            StoppingFileSystem files(real_, stopBefore);
            dialogs_.answerMessage(DialogAnswer::Cancel);
            RecordsAccess access(files, clock_, dialogs_, busy_);
            EXPECT_EQ(admit(access, 55, "Interrupted"), -1);

            ASSERT_EQ(files.leftBehind.size(), 46080u);
            const std::string crashed = copyDir.file("crashed.zog");
            writeAll(crashed, files.leftBehind);
            std::vector<std::string> problems = fileProblems(crashed);
            EXPECT_TRUE(problems.empty()) << gamesBefore << " games, stopped before write " << stopBefore
                                          << ": " << (problems.empty() ? "" : problems.front());
            SectionIndex index = indexOf(files.leftBehind, RecordsSection::ZogletsNovice);
            EXPECT_GE(index.count, gamesBefore - 1);
        }
    }
}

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

}  // namespace
}  // namespace quorvane
