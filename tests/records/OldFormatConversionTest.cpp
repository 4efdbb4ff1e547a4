/*
 * Tests the conversion of old format Records and List files into the new formats, and the dialog
 * flows that drive those conversions. An old Records file is built with OldRecordsFileBuilder and
 * converted by convertRecordsFile. The result is then checked record by record, replayed through
 * the Zoglets loader, and opened with its stored passwords. Other tests fix the refusals: a target
 * that already exists, a write that fails partway, sources that are missing, not regular or of the
 * wrong length, and a source that cannot be read. The List tests cover splitting old lines, the
 * entry and line limits, and reading back the converted file. ConversionFlowTest scripts the open,
 * save and message dialogs and checks what was shown, in order.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OldFormatFiles.h"
#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "games/zoglets/StoredGameLoad.h"
#include "games/zoglets/ZogletsReplay.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/HangGuard.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/ListFile.h"
#include "records/OldFormatConversion.h"
#include "records/OldListFile.h"
#include "records/PasswordRules.h"
#include "records/PasswordStore.h"
#include "records/RecordsAccess.h"

namespace quorvane {
namespace {

using namespace testing_support;

// A cheap hash for tests: the format is the same, only the work is small.
PasswordHasher testHasher() {
    return PasswordHasher({1, 8192});
}

// Returns the plain names in the folder, sorted, so a listing compares equal to a fixed vector
// whatever order the directory yields.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One game as the converted index should hold it: section, score, player name, date text and game
// id.
struct StoredGameRow {
    RecordsSection section;
    std::int16_t score;
    std::string name;
    std::string date;
    std::int16_t gameId;
};

class OldRecordsConversionTest : public ::testing::Test {
protected:
    // Builds one old Records file with a title, two passwords, sound settings and six games in
    // three sections, and writes it to source_. target_ is a name in the same folder that does not
    // exist yet.
    void SetUp() override {
        old_.setTitle("Room 12 Algebra");
        old_.setPasswords("ABC12", "BOSS7");
        old_.setSound(1, 1);
        // A whole Novice game of 69 points and an Expert one behind five absorbers, both replayable,
        // among games whose shots only fill the table.
        old_.addZogletsGame(RecordsSection::ZogletsNovice,
                            oldZogletsGame(threeRowGlobs(), {}, threeRowShots()), 69, "Ana Lima",
                            "03-14-1999", 4711);
        old_.addZogletsGame(RecordsSection::ZogletsNovice,
                            oldZogletsGame(threeRowGlobs(), {}, {"Y=-6", "Y=2"}), 62, "Bo Chen", "04-01-1999",
                            17);
        old_.addZogletsGame(RecordsSection::ZogletsNovice, oldZogletsGame(threeRowGlobs(), {}, {"Y=-6"}), 31,
                            "Cy Diaz", "12-22-2000", 9000);
        old_.addZogletsGame(
            RecordsSection::ZogletsExpert,
            oldZogletsGame(threeRowGlobs(), {{-8, 7}, {-4, 7}, {0, 7}, {4, 7}, {8, 7}}, threeRowShots()), 69,
            "Di Evans", "05-05-2001", 3);
        // This lower-scoring Tracker game is added before the 42-point one, yet storedGames
        // expects the 42 game at rank 1, so the converted index must rank by score.
        old_.addTrackerGame(RecordsSection::TrackerNovice,
                            oldTrackerGame("Y=X,Y=X^2,Y=-X", "H1,V2,Y=X,Y=X^2,Y=-X", 5), 30, "Ed Fox",
                            "06-06-2001", 55);
        old_.addTrackerGame(RecordsSection::TrackerNovice,
                            oldTrackerGame("Y=2X,Y=X^2+1,Y=3", "V0,Y=2X,Y=X^2+1,Y=3", 4), 42, "Flo Gray",
                            "06-07-2001", 56);
        source_ = dir_.file("Room 12.rec");
        target_ = dir_.file("Room 12.zog");
        old_.write(source_);
    }

    // Expected index rows in rank order within each section; the checking loop derives each rank
    // from a row's position and restarts at 1 when the section changes.
    std::vector<StoredGameRow> storedGames() const {
        return {{RecordsSection::ZogletsNovice, 69, "Ana Lima", "03-14-1999", 4711},
                {RecordsSection::ZogletsNovice, 62, "Bo Chen", "04-01-1999", 17},
                {RecordsSection::ZogletsNovice, 31, "Cy Diaz", "12-22-2000", 9000},
                {RecordsSection::ZogletsExpert, 69, "Di Evans", "05-05-2001", 3},
                {RecordsSection::TrackerNovice, 42, "Flo Gray", "06-07-2001", 56},
                {RecordsSection::TrackerNovice, 30, "Ed Fox", "06-06-2001", 55}};
    }

    TempDir dir_;
    PosixFileSystem files_;
    // A fixed sequence handed to the conversion wherever it draws random values, so the draws are
    // the same on every run.
    SequenceRandom random_{{0.12, 0.58, 0.33, 0.97, 0.71}};
    PasswordHasher hasher_ = testHasher();
    OldRecordsFileBuilder old_;
    std::string source_, target_;
};

TEST_F(OldRecordsConversionTest, ConvertedFileHoldsEveryGameAndVerifies) {
    const std::vector<std::uint8_t> before = readAll(source_);
    // Fixes the builder's output size, the length the converter accepts as old format; one byte
    // more or 804 fewer is refused in RefusedSourcesAreReportedWithoutATarget.
    ASSERT_EQ(before.size(), 35376u);
    const RecordsConversion conversion = convertRecordsFile(files_, random_, hasher_, source_, target_);
    ASSERT_TRUE(conversion.result.ok()) << conversion.result.message;
    EXPECT_EQ(readAll(source_), before);  // the source is only read

    const std::vector<std::uint8_t> file = readAll(target_);
    // The converted size, which is also the length of the zero-filled file that the source checks
    // refuse as not old format.
    ASSERT_EQ(file.size(), 46080u);
    EXPECT_EQ(fileProblems(target_), std::vector<std::string>{});
    EXPECT_TRUE(conversion.verifies);
    EXPECT_EQ(conversion.title, "Room 12 Algebra");
    // The counts match the games added per section, and the fourth section, which has no games,
    // reports 0.
    ASSERT_EQ(conversion.sections.size(), 4u);
    EXPECT_EQ(conversion.sections[0].count, 3);
    EXPECT_EQ(conversion.sections[1].count, 1);
    EXPECT_EQ(conversion.sections[2].count, 2);
    EXPECT_EQ(conversion.sections[3].count, 0);

    // Ranks, scores, names, dates and ids as they were; each game record kept byte for byte up to its
    // last shot (or shot list), the Zoglets ones sealed with a tamper code, nothing else added.
    int rank = 0;
    // Starts as a section no row uses, so the first row always begins at rank 1.
    RecordsSection last = RecordsSection::TrackerExpert;
    for (const StoredGameRow& row : storedGames()) {
        // Worked ranks: the three Zoglets Novice rows get 1, 2 and 3, Zoglets Expert resets to 1,
        // and Tracker Novice gives 1 then 2.
        rank = row.section == last ? rank + 1 : 1;
        last = row.section;
        const SectionIndex index = indexOf(file, row.section);
        const int slot = index.slotAtRank(rank);
        EXPECT_EQ(index.scoreOfSlot(slot), row.score) << row.name;
        EXPECT_EQ(index.nameOfSlot(slot), row.name);
        EXPECT_EQ(index.dateOfSlot(slot), row.date);
        EXPECT_EQ(index.gameIdOfSlot(slot), row.gameId);
        // Game records are numbered from the section's first game record, with slot 1 at
        // firstGameRecordOf, and the old file's record with the same number is compared with it.
        const int number = firstGameRecordOf(row.section) + slot - 1;
        const RecordBytes converted = recordOf(file, number);
        const RecordBytes original = old_.record(number);
        EXPECT_TRUE(std::equal(original.begin(), original.begin() + 804, converted.begin())) << row.name;
        if (isZogletsSection(row.section)) {
            const GlobGameRecord game = GlobGameRecord::fromBytes(converted);
            EXPECT_TRUE(passesTamperTest(game)) << row.name;
            EXPECT_TRUE(std::all_of(converted.begin() + GlobGameRecord::kReserved, converted.end(),
                                    [](auto b) { return b == 0; }));
            EXPECT_EQ(game.addedFlag, 0);
            EXPECT_EQ(game.saveMark, 0);
        } else {
            EXPECT_TRUE(std::all_of(converted.begin() + 804, converted.end(), [](auto b) { return b == 0; }));
        }
    }
    // Every Zoglets game record, used or not, carries its tamper code; record 45 stays zero bytes.
    for (RecordsSection s : {RecordsSection::ZogletsNovice, RecordsSection::ZogletsExpert}) {
        for (int slot = 1; slot <= 10; ++slot) {
            EXPECT_TRUE(
                passesTamperTest(GlobGameRecord::fromBytes(recordOf(file, firstGameRecordOf(s) + slot - 1))))
                << shortNameOf(s) << " slot " << slot;
        }
    }
    const RecordBytes reserved = recordOf(file, 45);
    EXPECT_TRUE(std::all_of(reserved.begin(), reserved.end(), [](auto b) { return b == 0; }));
}

TEST_F(OldRecordsConversionTest, TitleSoundAndPasswordsStillHold) {
    ASSERT_TRUE(convertRecordsFile(files_, random_, hasher_, source_, target_).result.ok());
    const std::vector<std::uint8_t> file = readAll(target_);
    for (RecordsSection s : kAllSections)
        EXPECT_EQ(indexOf(file, s).title.text(), "Room 12 Algebra") << shortNameOf(s);
    const SectionIndex record1 = indexOf(file, RecordsSection::ZogletsNovice);
    // setSound(1, 1) in SetUp comes out as sound initially off and locked in record 1.
    EXPECT_TRUE(record1.soundInitiallyOff());
    EXPECT_TRUE(record1.soundIsLocked());

    // The passwords that opened the old file open the new one, typed in either case; others do not.
    FakeClock clock;
    ScriptedDialogs dialogs;
    NoBusyPointer busy;
    // A fake clock, scripted dialogs and no busy pointer let the passwords load without a user or
    // real time.
    RecordsAccess access(files_, clock, dialogs, busy);
    const std::optional<StoredPasswords> stored = loadPasswords(access, target_);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(isBlankPassword(stored->regular));
    EXPECT_FALSE(isBlankPassword(stored->master));
    // Case is ignored, and the regular check also accepts the master password, while the master
    // check accepts only the master one.
    EXPECT_TRUE(checkAccess(AccessCheck::Regular, "abc12", *stored, hasher_));
    EXPECT_TRUE(checkAccess(AccessCheck::Regular, "BOSS7", *stored, hasher_));
    EXPECT_TRUE(checkAccess(AccessCheck::Master, "boss7", *stored, hasher_));
    EXPECT_FALSE(checkAccess(AccessCheck::Master, "ABC12", *stored, hasher_));
    // A prefix of the regular password is refused.
    EXPECT_FALSE(checkAccess(AccessCheck::Regular, "ABC1", *stored, hasher_));
    // No scrambled password is left in any index record: record 1 holds hashes, the other indexes the
    // blank password they held (the earlier program kept only a blank master password there), and the
    // index never used stays zero bytes.
    EXPECT_EQ(record1.regularPassword[1], password_field::kKindArgon2id);
    // Element 1 of each password field in record 1 is its kind tag, here the Argon2id one.
    EXPECT_EQ(record1.masterPassword[1], password_field::kKindArgon2id);
    for (RecordsSection s : {RecordsSection::ZogletsExpert, RecordsSection::TrackerNovice}) {
        const SectionIndex index = indexOf(file, s);
        EXPECT_EQ(index.masterPassword, blankPasswordField()) << shortNameOf(s);
        EXPECT_EQ(index.regularPassword, PasswordField{}) << shortNameOf(s);
    }
}

// This builder sets only blank passwords and is written over source_; the converted file must
// still show no problems.
TEST_F(OldRecordsConversionTest, BlankOldPasswordsStayBlank) {
    OldRecordsFileBuilder blank;
    blank.setPasswords("", "");
    blank.write(source_);
    ASSERT_TRUE(convertRecordsFile(files_, random_, hasher_, source_, target_).result.ok());
    const SectionIndex record1 = indexOf(readAll(target_), RecordsSection::ZogletsNovice);
    EXPECT_TRUE(isBlankPassword(record1.regularPassword));
    EXPECT_TRUE(isBlankPassword(record1.masterPassword));
    EXPECT_TRUE(fileProblems(target_).empty());
    // The indexes the earlier program never wrote stay zero bytes, as a new file's do.
    for (RecordsSection s :
         {RecordsSection::ZogletsExpert, RecordsSection::TrackerNovice, RecordsSection::TrackerExpert}) {
        // Each of these index records must be zero from its first byte to its last.
        const RecordBytes index = recordOf(readAll(target_), indexRecordOf(s));
        EXPECT_TRUE(std::all_of(index.begin(), index.end(), [](auto b) { return b == 0; })) << shortNameOf(s);
    }
}

TEST_F(OldRecordsConversionTest, ConvertedGamesReplayToTheirScores) {
    ASSERT_TRUE(convertRecordsFile(files_, random_, hasher_, source_, target_).result.ok());
    FakeClock clock;
    ScriptedDialogs dialogs;
    NoBusyPointer busy;
    RecordsAccess access(files_, clock, dialogs, busy);
    // Rank 1 in each Zoglets level is the 69-point game; its three shots must replay to the scores
    // stored with them, ending at 69.
    for (GameLevel level : {GameLevel::Novice, GameLevel::Expert}) {
        const StoredGameLoad load = LoadStoredGame(access, target_, level, 1);
        ASSERT_EQ(load.status, StoredGameLoad::Status::Ok) << load.message;
        EXPECT_EQ(load.storedScore, 69);
        const std::vector<ReplayedShot> shots = ReplayAllShots(load.record, level);
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_TRUE(ShotsReplayAsStored(shots));
        EXPECT_EQ(shots.back().score, 69);
    }
    // Lower ranks replay to what their shots take.
    const StoredGameLoad second = LoadStoredGame(access, target_, GameLevel::Novice, 2);
    ASSERT_EQ(second.status, StoredGameLoad::Status::Ok);
    EXPECT_EQ(ReplayAllShots(second.record, GameLevel::Novice).back().score, 62);
}

TEST_F(OldRecordsConversionTest, AnExistingTargetIsNeverReplaced) {
    // The target holds unrelated text; it must be refused at the Target stage and left byte for
    // byte.
    writeText(target_, "a teacher's other file");
    const RecordsConversion conversion = convertRecordsFile(files_, random_, hasher_, source_, target_);
    EXPECT_FALSE(conversion.result.ok());
    EXPECT_EQ(conversion.result.stage, ConversionResult::Stage::Target);
    EXPECT_EQ(conversion.result.message,
              "File " + target_ + " already exists; a converted file never replaces another file.");
    const auto kept = readAll(target_);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "a teacher's other file");

    // Converting a file onto itself is the same case.
    EXPECT_FALSE(convertRecordsFile(files_, random_, hasher_, source_, source_).result.ok());
    EXPECT_EQ(readAll(source_), old_.bytes());
}

// A write that fails halfway (the disk full, here a file size limit) leaves no target and no temporary
// file behind.
TEST_F(OldRecordsConversionTest, AConversionThatFailsMidwayLeavesNoTarget) {
    // SIGXFSZ is ignored while the size limit is lowered, so a write past the limit fails with an
    // error instead of killing the test process.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    // 20000 bytes is below the converted file's 46080, so the write stops partway.
    limit.rlim_cur = 20000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const RecordsConversion conversion = convertRecordsFile(files_, random_, hasher_, source_, target_);
    // The limit and the handler are put back before any EXPECT, so later tests run with the normal
    // settings.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(conversion.result.ok());
    EXPECT_EQ(conversion.result.stage, ConversionResult::Stage::Target);
    EXPECT_EQ(conversion.result.message, "Error number File too large");
    EXPECT_FALSE(std::filesystem::exists(target_));
    // Only the source remains in the folder: there is no target and no leftover temporary file.
    EXPECT_EQ(filesIn(dir_.path()), std::vector<std::string>{"Room 12.rec"});
}

TEST_F(OldRecordsConversionTest, RefusedSourcesAreReportedWithoutATarget) {
    HangGuard guard(10);
    const std::string fifo = dir_.file("pipe.rec");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string current = dir_.file("current.rec");
    // A zero-filled file with the new format's length, which is not the old length.
    writeAll(current, std::vector<std::uint8_t>(46080, 0));
    const std::string shortFile = dir_.file("short.rec");
    const std::vector<std::uint8_t> whole = old_.bytes();
    // shortFile is 804 bytes shorter than the builder's output; longFile is one byte longer.
    writeAll(shortFile, std::vector<std::uint8_t>(whole.begin(), whole.end() - 804));
    const std::string longFile = dir_.file("long.rec");
    auto longer = whole;
    longer.push_back(0);
    writeAll(longFile, longer);
    const std::string folder = dir_.file("folder.rec");
    std::filesystem::create_directory(folder);

    // Open failures are reported as "Error number" plus the system's text; length failures name
    // the file instead.
    const struct {
        std::string path;
        std::string message;
    } rows[] = {
        {dir_.file("none.rec"), "Error number No such file or directory"},
        {fifo, "Error number not a regular file"},
        {"/dev/zero", "Error number not a regular file"},
        {folder, "Error number Is a directory"},
        {current, "File " + current + " is not the correct length for an old format Records file."},
        {shortFile, "File " + shortFile + " is not the correct length for an old format Records file."},
        {longFile, "File " + longFile + " is not the correct length for an old format Records file."},
    };
    for (const auto& row : rows) {
        const RecordsConversion conversion = convertRecordsFile(files_, random_, hasher_, row.path, target_);
        EXPECT_EQ(conversion.result.stage, ConversionResult::Stage::Source) << row.path;
        EXPECT_EQ(conversion.result.message, row.message);
        EXPECT_FALSE(std::filesystem::exists(target_)) << row.path;
    }
}

TEST_F(OldRecordsConversionTest, AnUnreadableSourceIsPermissionDenied) {
    // Root is not stopped by permission bits, so the refusal cannot happen and the test is
    // skipped.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    ASSERT_EQ(chmod(source_.c_str(), 0), 0);
    const RecordsConversion conversion = convertRecordsFile(files_, random_, hasher_, source_, target_);
    // A permission failure has its own message, without the "Error number" prefix.
    EXPECT_EQ(conversion.result.message, "Permission Denied");
    EXPECT_FALSE(std::filesystem::exists(target_));
}

// Each result is the path without its last four characters plus the new extension; "a.r" is
// shorter than four, so only the extension remains.
TEST(ConvertedNames, TheOldExtensionGivesWayToTheNewOne) {
    EXPECT_EQ(proposedConvertedName("/srv/room.4/Class 4B.rec", ".zog"), "/srv/room.4/Class 4B.zog");
    EXPECT_EQ(proposedConvertedName("/srv/lists/all.rex", ".zox"), "/srv/lists/all.zox");
    EXPECT_EQ(proposedConvertedName("a.r", ".zog"), ".zog");
}

// The old List line: the path ends at the first blank after the first dot of the line.
TEST(OldListLines, PathEndsAtTheFirstBlankAfterTheFirstDot) {
    // Worked cases: in "/srv/room 4/a.rec Title" the blank comes before the first dot, so it stays
    // in the path. Blanks between path and title are skipped, and trailing blanks are trimmed.
    // Inner double blanks in a title are kept. With no dot, the path ends at the first blank.
    const struct {
        std::string line, path, title;
    } rows[] = {
        {"/srv/class.files/room4.rec Period 3  Algebra   ", "/srv/class.files/room4.rec",
         "Period 3  Algebra"},
        {"c:\\zog.data\\grp1.rec    Mrs. Smith's class", "c:\\zog.data\\grp1.rec", "Mrs. Smith's class"},
        {"/srv/room 4/a.rec Title", "/srv/room 4/a.rec", "Title"},
        {"/srv/a.rec", "/srv/a.rec", ""},
        {"/srv/a.rec     ", "/srv/a.rec", ""},
        {"noext Title here", "noext", "Title here"},
    };
    for (const auto& row : rows) {
        const RecordsList::Entry entry = splitOldListLine(row.line);
        EXPECT_EQ(entry.path, row.path) << row.line;
        EXPECT_EQ(entry.title, row.title) << row.line;
    }
}

class OldListConversionTest : public ::testing::Test {
protected:
    TempDir dir_;
    PosixFileSystem files_;
};

TEST_F(OldListConversionTest, FifteenLinesGiveElevenEntriesAndEmptyLinesAreSkipped) {
    // Fifteen group lines follow an empty line and an all-blank line, and one more empty line is
    // put in at position 5. Blank lines are skipped and only g0 to g10 become entries.
    std::vector<std::string> lines = {"", "   "};
    for (int i = 0; i < 15; ++i)
        lines.push_back("/srv/g" + std::to_string(i) + ".rec Group " + std::to_string(i));
    lines.insert(lines.begin() + 5, "");
    const std::string source = dir_.file("old.rex");
    writeText(source, oldListText(lines));
    const OldListRead read = readOldListFile(files_, source);
    ASSERT_TRUE(read.ok) << read.message;
    ASSERT_EQ(read.entries.size(), 11u);
    EXPECT_EQ(read.entries[0], (RecordsList::Entry{"/srv/g0.rec", "Group 0"}));
    EXPECT_EQ(read.entries[10], (RecordsList::Entry{"/srv/g10.rec", "Group 10"}));
}

TEST_F(OldListConversionTest, ConvertedListReadsBackWithTheSameEntries) {
    // The folder name has its own dot, yet the converted name changes only the file's extension,
    // giving lists.v1/old.zox.
    const std::string source = dir_.file("lists.v1/old.rex");
    std::filesystem::create_directories(dir_.file("lists.v1"));
    writeText(source, oldListText({"/srv/class.files/room4.rec Period 3  Algebra  ", "", "/srv/b.rec",
                                   "/srv/room 4/c.rec   Third"}));
    const std::vector<std::uint8_t> before = readAll(source);
    const std::string target = proposedConvertedName(source, ".zox");
    const ListConversion conversion = convertListFile(files_, source, target);
    ASSERT_TRUE(conversion.result.ok()) << conversion.result.message;
    EXPECT_EQ(readAll(source), before);
    const auto written = readAll(target);
    // The empty old line is dropped, the path with no title gets an empty title line, and the
    // title's trailing blanks are gone.
    EXPECT_EQ(std::string(written.begin(), written.end()),
              "/srv/class.files/room4.rec\r\nPeriod 3  Algebra\r\n/srv/b.rec\r\n\r\n/srv/room "
              "4/c.rec\r\nThird\r\n");
    RecordsList back;
    ASSERT_TRUE(readListFile(files_, target, back).ok);
    ASSERT_EQ(back.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.entry(i), conversion.entries[static_cast<std::size_t>(i)]);

    // Never over an existing file.
    writeText(source, oldListText({"/srv/other.rec Other"}));
    const ListConversion again = convertListFile(files_, source, target);
    EXPECT_EQ(again.result.stage, ConversionResult::Stage::Target);
    EXPECT_EQ(readAll(target), written);
}

TEST_F(OldListConversionTest, FifosAndOverlongLinesAreRefusedAtOnce) {
    HangGuard guard(10);
    const std::string fifo = dir_.file("pipe.rex");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    OldListRead read = readOldListFile(files_, fifo);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message,
              "File " + fifo + " could not be opened for input as a text file:  not a regular file");
    EXPECT_FALSE(readOldListFile(files_, "/dev/zero").ok);

    const std::string longLine = dir_.file("long.rex");
    // The second line's path is over 4096 characters. The first line is read before the failure
    // and kept in entries, but convertListFile writes no target.
    writeText(longLine, oldListText({"/srv/a.rec A", "/srv/" + std::string(5000, 'b') + ".rec B"}));
    read = readOldListFile(files_, longLine);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message,
              "Line Input failed on file " + longLine + ":  a line is longer than 4096 characters");
    EXPECT_EQ(read.entries.size(), 1u);
    EXPECT_FALSE(convertListFile(files_, longLine, dir_.file("long.zox")).result.ok());
    EXPECT_FALSE(std::filesystem::exists(dir_.file("long.zox")));
}

// The screens' dialog flows, answered from a script.
class ConversionFlowTest : public OldRecordsConversionTest {
protected:
    ScriptedDialogs dialogs_;
    NoBusyPointer busy_;
    // Declared after dialogs_ and busy_, so those members and the base fixture's files_, random_
    // and hasher_ already exist when services_ is built from them.
    ConversionServices services_{files_, dialogs_, random_, hasher_, busy_};
};

// Answers are used in order. Each refusal shows a message and then the same dialog again. After
// the success message, Ok starts another round and the empty file answer ends the flow, which
// returns 1 after the one conversion.
TEST_F(ConversionFlowTest, RecordsFileFlowReportsAndAsksAgainUntilCancelled) {
    writeText(dir_.file("taken.zog"), "taken");
    dialogs_.answerFile(dir_.file("missing.rec"));  // refused: the open dialog comes back
    dialogs_.answerMessage(DialogAnswer::Ok);
    dialogs_.answerFile(source_);
    dialogs_.answerFile(dir_.file("taken.zog"));  // exists: the save dialog comes back
    dialogs_.answerMessage(DialogAnswer::Ok);
    dialogs_.answerFile(target_);
    dialogs_.answerMessage(DialogAnswer::Ok);  // convert another
    dialogs_.answerFile(std::nullopt);         // Cancel: back to the main screen
    EXPECT_EQ(runConvertRecFile(services_), 1);
    EXPECT_TRUE(fileProblems(target_).empty());

    std::vector<std::string> seen;
    for (const auto& s : dialogs_.shown())
        seen.push_back(s.kind + ": " + (s.kind == "message" ? s.text : s.title));
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "open: Select an old format Records File to convert to the new format",
                        "message: Error number No such file or directory",
                        "open: Select an old format Records File to convert to the new format",
                        "save: Enter the file name for the converted new format Records File",
                        "message: File " + dir_.file("taken.zog") +
                            " already exists; a converted file never replaces another file.",
                        "save: Enter the file name for the converted new format Records File",
                        "message: Conversion completed. Click OK to convert another file, or Cancel to exit.",
                        "open: Select an old format Records File to convert to the new format"}));
    // Index 6 is the success message, whose title is kept apart from its text; indexes 0 and 3
    // carry the file filters of the open and save dialogs.
    EXPECT_EQ(dialogs_.shown()[6].title, "Conversion successful");
    EXPECT_EQ(dialogs_.shown()[0].text, "Old Format Records Files (*.rec)");
    EXPECT_EQ(dialogs_.shown()[3].text, "New Format Records Files (*.zog)");
}

// Unlike the Records flow, an unreadable List file ends the flow after its one message, without a
// second open dialog, and the flow returns 0.
TEST_F(ConversionFlowTest, ListFileFlowStopsAtAnUnreadableList) {
    dialogs_.answerFile(dir_.file("missing.rex"));
    EXPECT_EQ(runConvertListFile(services_), 0);
    ASSERT_EQ(dialogs_.shown().size(), 2u);
    EXPECT_EQ(dialogs_.shown()[1].text, "File " + dir_.file("missing.rex") +
                                            " could not be opened for input as a text file:  No such file or "
                                            "directory");

    const std::string list = dir_.file("old.rex");
    writeText(list, oldListText({"/srv/a.rec First", "/srv/b.rec Second"}));
    dialogs_.answerFile(list);
    dialogs_.answerFile(dir_.file("old.zox"));
    // Cancel on the completion message ends the flow after one conversion.
    dialogs_.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(runConvertListFile(services_), 1);
    EXPECT_EQ(dialogs_.shown().back().text,
              "Conversion completed. Click OK to convert another file, or Cancel to exit.");
    RecordsList back;
    ASSERT_TRUE(readListFile(files_, dir_.file("old.zox"), back).ok);
    EXPECT_EQ(back.entry(1), (RecordsList::Entry{"/srv/b.rec", "Second"}));
}

}  // namespace
}  // namespace quorvane
