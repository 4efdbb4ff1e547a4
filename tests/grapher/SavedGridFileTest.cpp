// Saved grid files on disk: writing and reading them, failures with the system's reason, the kind
// of a chosen name, and the boxes of Open and Save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "SavedGridTestSupport.h"
#include "grapher/SavedGridFile.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/FaultyFileSystem.h"
#include "platform/posix/testing/HangGuard.h"
#include "platform/testing/ScriptedDialogs.h"

namespace quorvane::testing {
namespace {

// Each test gets its own temporary folder, whose paths come from dir.file, and the real POSIX file
// system.
class SavedGridFileTest : public ::testing::Test {
protected:
    SavedGridTempDir dir;
    PosixFileSystem files;
};

TEST_F(SavedGridFileTest, WrittenFileIsTheRecordAndNothingMore) {
    const std::string path = dir.file("work.zoe");
    // ZoomedGridTwo, from the test support, is the shared sample: grid 2, zoomed, with two graphs.
    ASSERT_TRUE(WriteSavedGrid(files, path, ZoomedGridTwo()).ok());
    const std::vector<unsigned char> bytes = FileBytes(path);
    const SavedGridBytes expected = EncodeSavedGrid(ZoomedGridTwo());
    // 1005 bytes is one full record, so the file holds nothing beyond EncodeSavedGrid's output.
    ASSERT_EQ(bytes.size(), 1005u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin()));

    const SavedGridReadResult read = ReadSavedGrid(files, path);
    ASSERT_TRUE(read.ok()) << read.reason;
    // Comparing re-encoded bytes checks every field at once, padded texts and the reserved tail
    // included.
    EXPECT_EQ(EncodeSavedGrid(read.record), expected);
}

TEST_F(SavedGridFileTest, SavingAgainOverwritesTheFile) {
    const std::string path = dir.file("work.zoe");
    ASSERT_TRUE(WriteSavedGrid(files, path, ZoomedGridTwo()).ok());
    // A default record apart from grid 3 and the bounds, so its graph count reads back as 0.
    SavedGridRecord second;
    second.gridNumber = 3;
    second.scale.XMin = -8, second.scale.XMax = 8, second.scale.YMin = -8, second.scale.YMax = 8;
    ASSERT_TRUE(WriteSavedGrid(files, path, second).ok());
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    ASSERT_TRUE(read.ok()) << read.reason;
    EXPECT_EQ(read.record.gridNumber, 3);
    EXPECT_EQ(read.record.graphCount, 0);
    // The second save replaces the first rather than appending; the size stays one record.
    EXPECT_EQ(FileBytes(path).size(), 1005u);
}

TEST_F(SavedGridFileTest, SavingOverALongerFileReplacesItWholeKeepingItsPermissions) {
    const std::string path = dir.file("long.zoe");
    // A 3000-byte file of 0xEE with mode 0640 sits where the save will go.
    WriteFileBytes(path, std::vector<unsigned char>(3000, 0xEE));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteSavedGrid(files, path, ZoomedGridTwo()).ok());
    const SavedGridBytes expected = EncodeSavedGrid(ZoomedGridTwo());
    // Exactly the 1005 encoded bytes remain: nothing of the longer file's tail survives.
    EXPECT_EQ(FileBytes(path), std::vector<unsigned char>(expected.begin(), expected.end()));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The save keeps the old file's permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // Saved through a link: the file it names is replaced and the link stays a link.
    const std::string link = dir.file("link.zoe");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    SavedGridRecord other;
    other.gridNumber = 3;
    // Writing through the link follows it. The target, read by its own path, shows grid 3, and
    // lstat, which does not follow links, still finds a link.
    ASSERT_TRUE(WriteSavedGrid(files, link, other).ok());
    EXPECT_EQ(ReadSavedGrid(files, path).record.gridNumber, 3);
    struct stat linkStat {};
    ASSERT_EQ(::lstat(link.c_str(), &linkStat), 0);
    EXPECT_TRUE(S_ISLNK(linkStat.st_mode));
}

TEST_F(SavedGridFileTest, AnEzoFileReadsLikeAZoeFile) {
    // Both the space in the name and the .ezo ending are accepted.
    const std::string path = dir.file("handed in.ezo");
    ASSERT_TRUE(WriteSavedGrid(files, path, ZoomedGridTwo()).ok());
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    ASSERT_TRUE(read.ok());
    // Fields read back at full width, so the blank padding is trimmed before comparing.
    EXPECT_EQ(WithoutTrailingBlanks(read.record.equationText), "Y=2X^3+\\");
    EXPECT_EQ(SavedFileTypeOf(path), SavedFileType::Grid);
}

TEST_F(SavedGridFileTest, ReservedBytesOfAReadFileAreWrittenBack) {
    SavedGridBytes bytes = EncodeSavedGrid(ZoomedGridTwo());
    // Bytes 885 to 1004 are the record's reserved tail. Each gets a distinct value, so any byte
    // that is lost or moved shows up.
    for (int i = 885; i < 1005; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    const std::string path = dir.file("old.zoe");
    WriteFileBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    ASSERT_TRUE(read.ok());
    const std::string copy = dir.file("copy.zoe");
    ASSERT_TRUE(WriteSavedGrid(files, copy, read.record).ok());
    // The reserved bytes travel in the read record, so a copy written from it matches the original
    // file byte for byte.
    EXPECT_EQ(FileBytes(copy), FileBytes(path));
}

TEST_F(SavedGridFileTest, ShortAndForeignFilesAreNotSavedGrids) {
    const SavedGridBytes good = EncodeSavedGrid(ZoomedGridTwo());
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        SavedGridReadStatus status;
    };
    SavedGridBytes wrongMark = good;
    wrongMark[0] = 0x3E;  // -18882, the saved game's mark
    // Files lacking the two-byte mark are NotSavedGrid. Files with the mark but content a window
    // cannot use are Damaged. A cut that keeps every bound still opens.
    const Case cases[] = {
        {"empty.zoe", {}, SavedGridReadStatus::NotSavedGrid},
        {"one byte.zoe", {0x3D}, SavedGridReadStatus::NotSavedGrid},
        {"text.zoe", {'h', 'e', 'l', 'l', 'o', '\n'}, SavedGridReadStatus::NotSavedGrid},
        {"wrong mark.zoe", std::vector<unsigned char>(wrongMark.begin(), wrongMark.end()),
         SavedGridReadStatus::NotSavedGrid},
        // The mark alone: the rest reads as zeros, grid 0, which no window can show.
        {"mark only.zoe", {0x3D, 0xB6}, SavedGridReadStatus::Damaged},
        {"cut short.zoe", std::vector<unsigned char>(good.begin(), good.begin() + 40),
         SavedGridReadStatus::Damaged},
        // Cut inside the row texts: the bounds are all there, so the window opens with what is left.
        {"cut in the rows.zoe", std::vector<unsigned char>(good.begin(), good.begin() + 400),
         SavedGridReadStatus::Ok},
    };
    // Each case writes its bytes under its own name and reads them back; the reason is printed on
    // a mismatch.
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        WriteFileBytes(path, c.bytes);
        const SavedGridReadResult read = ReadSavedGrid(files, path);
        EXPECT_EQ(read.status, c.status) << c.name << ": " << read.reason;
    }
}

TEST_F(SavedGridFileTest, ALongerFileIsReadFromItsFirstRecord) {
    const SavedGridBytes good = EncodeSavedGrid(ZoomedGridTwo());
    std::vector<unsigned char> bytes(good.begin(), good.end());
    // Padding to 1024 with 0xEE puts 19 extra bytes after a full record, and reading uses only the
    // first 1005.
    bytes.resize(1024, 0xEE);
    const std::string path = dir.file("padded.zoe");
    WriteFileBytes(path, bytes);
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(EncodeSavedGrid(read.record), good);
}

TEST_F(SavedGridFileTest, FailuresCarryTheSystemsReason) {
    // A missing file reads as Unreadable, with the operating system's error text as its reason.
    const SavedGridReadResult missing = ReadSavedGrid(files, dir.file("nowhere.zoe"));
    EXPECT_EQ(missing.status, SavedGridReadStatus::Unreadable);
    EXPECT_EQ(missing.reason, "No such file or directory");

    // dir.file("") names the temporary folder itself.
    const SavedGridReadResult folder = ReadSavedGrid(files, dir.file(""));
    EXPECT_EQ(folder.status, SavedGridReadStatus::Unreadable);
    EXPECT_EQ(folder.reason, "Is a directory");

    // A write fails the same way when its folder is missing or its name is a folder. FileStatus
    // carries the text in text, where a read result uses reason.
    const FileStatus noFolder = WriteSavedGrid(files, dir.file("missing/work.zoe"), ZoomedGridTwo());
    EXPECT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.text, "No such file or directory");

    ASSERT_EQ(::mkdir(dir.file("taken.zoe").c_str(), 0755), 0);
    const FileStatus onFolder = WriteSavedGrid(files, dir.file("taken.zoe"), ZoomedGridTwo());
    EXPECT_FALSE(onFolder.ok());
    EXPECT_EQ(onFolder.text, "Is a directory");
}

// A FIFO or a device named as saved work would block a plain open or read for ever.
TEST_F(SavedGridFileTest, AFifoOrADeviceIsRefusedAtOnce) {
    // The guard is built first, so it spans every read and write below.
    HangGuard guard(10);
    const std::string fifo = dir.file("pipe.zoe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // None of these three is a regular file. Each is refused with the same fixed reason rather
    // than an error text from the system.
    for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
        const SavedGridReadResult read = ReadSavedGrid(files, path);
        EXPECT_EQ(read.status, SavedGridReadStatus::Unreadable) << path;
        EXPECT_EQ(read.reason, "not a regular file") << path;
    }
    ScriptedDialogs dialogs;
    SavedGridRecord record;
    // The opening check turns the refusal into one Failed box, whose text OpenFailedMessage builds
    // from the path and the reason.
    EXPECT_EQ(CheckSavedGridForOpening(files, dialogs, fifo, record), SavedGridOpenCheck::Failed);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, OpenFailedMessage(fifo, "not a regular file"));
    // Saving over it neither waits nor writes into it.
    EXPECT_FALSE(WriteSavedGrid(files, fifo, ZoomedGridTwo()).ok());
}

TEST_F(SavedGridFileTest, AWriteThatFailsIsReportedAndLeavesTheOldFileWhole) {
    const std::string path = dir.file("work.zoe");
    // The first save, of a default record, gives the bytes that must survive the failing save.
    ASSERT_TRUE(WriteSavedGrid(files, path, SavedGridRecord{}).ok());
    const std::vector<unsigned char> before = FileBytes(path);
    // FaultyFileSystem passes calls through to the real one. failWrite(1) makes a write fail with
    // the text "Input/output error".
    FaultyFileSystem faulty(files);
    faulty.failWrite(1);
    const FileStatus status = WriteSavedGrid(faulty, path, ZoomedGridTwo());
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.text, "Input/output error");
    // No file stays open after the failure, and the file still holds the earlier record's bytes.
    EXPECT_EQ(faulty.openFiles(), 0);
    EXPECT_EQ(FileBytes(path), before);

    FaultyFileSystem failingRead(files);
    // A failing read reports Unreadable with the same text and also leaves nothing open.
    failingRead.failRead(1);
    const SavedGridReadResult read = ReadSavedGrid(failingRead, path);
    EXPECT_EQ(read.status, SavedGridReadStatus::Unreadable);
    EXPECT_EQ(read.reason, "Input/output error");
    EXPECT_EQ(failingRead.openFiles(), 0);
}

TEST_F(SavedGridFileTest, ASaveOnAShareWithoutLocksStillWrites) {
    const std::string path = dir.file("work.zoe");
    ASSERT_TRUE(WriteSavedGrid(files, path, SavedGridRecord{}).ok());
    FaultyFileSystem noLocks(files);
    // When the exclusive lock is refused as unsupported, the save still goes ahead, and the file
    // then holds grid 2.
    noLocks.refuseExclusive(FileFailure::LockingUnsupported);
    ASSERT_TRUE(WriteSavedGrid(noLocks, path, ZoomedGridTwo()).ok());
    EXPECT_EQ(ReadSavedGrid(files, path).record.gridNumber, 2);

    FaultyFileSystem locked(files);
    locked.refuseExclusive(FileFailure::LockHeld);
    // A lock that is already held does stop the save: that failure kind is returned and the file
    // keeps grid 2.
    EXPECT_EQ(WriteSavedGrid(locked, path, SavedGridRecord{}).failure, FileFailure::LockHeld);
    EXPECT_EQ(ReadSavedGrid(files, path).record.gridNumber, 2);
}

TEST(SavedFileTypeTest, TheLastFourCharactersDecideInAnyCase) {
    // Only the last four characters count, in any letter case. .zoe and .ezo are grids and .zom is
    // a saved game; "zoe" has only three characters, and "workzoe" ends in "kzoe".
    const std::pair<const char*, SavedFileType> cases[] = {
        {"/home/ana/work.zoe", SavedFileType::Grid},
        {"WORK.ZOE", SavedFileType::Grid},
        {"work.Ezo", SavedFileType::Grid},
        {".zoe", SavedFileType::Grid},
        {"game.zom", SavedFileType::Game},
        {"work.txt", SavedFileType::NotSavedWork},
        {"work.zoe.txt", SavedFileType::NotSavedWork},
        {"zoe", SavedFileType::NotSavedWork},
        {"workzoe", SavedFileType::NotSavedWork},
        {"", SavedFileType::NotSavedWork},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(SavedFileTypeOf(path), type) << path;
    // The message puts two spaces after the full stop.
    EXPECT_EQ(NotSavedWorkMessage("/tmp/work.txt"),
              "File /tmp/work.txt is not saved work.  Try another file.");
}

TEST_F(SavedGridFileTest, OpeningShowsTheMismatchBoxOrTheReason) {
    const std::string good = dir.file("good.zoe");
    ASSERT_TRUE(WriteSavedGrid(files, good, ZoomedGridTwo()).ok());
    const std::string foreign = dir.file("foreign.zoe");
    WriteFileBytes(foreign, {'P', 'K', 3, 4});
    const std::string damaged = dir.file("damaged.ezo");
    WriteFileBytes(damaged, {0x3D, 0xB6});

    ScriptedDialogs dialogs;
    SavedGridRecord record;
    // An accepted file fills the record and shows no box.
    EXPECT_EQ(CheckSavedGridForOpening(files, dialogs, good, record), SavedGridOpenCheck::Accepted);
    EXPECT_EQ(record.graphCount, 2);
    EXPECT_TRUE(dialogs.shown().empty());

    // A foreign file and a damaged one get the same answer, WrongKind, and the same File Type
    // Mismatch box. Only a file that cannot be read is Failed, with the system's reason.
    EXPECT_EQ(CheckSavedGridForOpening(files, dialogs, foreign, record), SavedGridOpenCheck::WrongKind);
    EXPECT_EQ(CheckSavedGridForOpening(files, dialogs, damaged, record), SavedGridOpenCheck::WrongKind);
    EXPECT_EQ(CheckSavedGridForOpening(files, dialogs, dir.file("gone.zoe"), record),
              SavedGridOpenCheck::Failed);
    // One box for each refusal, in call order.
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].text,
              "File " + foreign + " is not a saved Vivadada Derared grid.  Try another file.");
    EXPECT_EQ(dialogs.shown()[0].title, "File Type Mismatch");
    EXPECT_EQ(dialogs.shown()[1].text,
              "File " + damaged + " is not a saved Vivadada Derared grid.  Try another file.");
    EXPECT_EQ(dialogs.shown()[2].text,
              "File " + dir.file("gone.zoe") + " could not be read: No such file or directory.");
}

TEST_F(SavedGridFileTest, SavingAsksWithTheFilterAndSaysHowItWent) {
    ScriptedDialogs dialogs;
    // answerFile sets what the file box answers. Here nullopt is a cancelled box, and
    // AskSavedGridPath passes it on.
    dialogs.answerFile(std::nullopt);
    EXPECT_EQ(AskSavedGridPath(dialogs, ""), std::nullopt);
    dialogs.answerFile(dir.file("mine.zoe"));
    EXPECT_EQ(AskSavedGridPath(dialogs, ""), dir.file("mine.zoe"));
    // Both asks show a save box titled Save, with the file-type filter as its text.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].kind, "save");
    EXPECT_EQ(dialogs.shown()[0].title, "Save");
    EXPECT_EQ(dialogs.shown()[0].text, "Vivadada Derared (*.zoe)");

    const std::string path = dir.file("mine.zoe");
    // The report adds one box after the two asks: an untitled "Saving completed." on success.
    ReportSavedGridWrite(dialogs, path, WriteSavedGrid(files, path, ZoomedGridTwo()));
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].text, "Saving completed.");
    EXPECT_EQ(dialogs.shown()[2].title, "");

    const std::string bad = dir.file("no/such/folder.zoe");
    // A failed save names the path and the system's reason.
    ReportSavedGridWrite(dialogs, bad, WriteSavedGrid(files, bad, ZoomedGridTwo()));
    EXPECT_EQ(dialogs.shown()[3].text, "File " + bad + " could not be saved: No such file or directory.");
}

}  // namespace
}  // namespace quorvane::testing
