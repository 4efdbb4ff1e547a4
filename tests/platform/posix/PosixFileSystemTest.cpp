/*
 * Tests PosixFileSystem: exclusive write locks within one process and across a forked one, offset
 * reads and writes, queries for existence, length and the read-only bit, whole-file creation that
 * never replaces a file, CR LF text files with line and size limits, in-place durable writes that
 * refuse links and non-regular files, and removal of stale temporary files. Each test gets a fresh
 * temporary folder holding class.zog, 2048 bytes of 'a', and the offsets below are checked against
 * that content. FaultyFileSystem wraps the real one to make a chosen write fail or to stop all
 * writing after it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/time.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TemporaryFolder.h"
#include "platform/posix/LockErrors.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/FaultyFileSystem.h"
#include "platform/posix/testing/HangGuard.h"

namespace quorvane {
namespace {

class PosixFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        // The 2048 'a' bytes are the baseline that the read, write and "unchanged" checks compare
        // against.
        path_ = dir_ + "/class.zog";
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the test body runs.
        std::ofstream(path_, std::ios::binary) << std::string(2048, 'a');
    }

    std::string slurp(const std::string& path) {
        // Reads raw bytes; a file that cannot be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    PosixFileSystem files_;
    testing::TemporaryFolder folder_{"quorvane-files"};
    std::string dir_;
    std::string path_;
};

// EACCES and EAGAIN both mean another holder, since lock calls may report a conflict with either;
// ENOLCK, EOPNOTSUPP and EINVAL mean locking is unavailable, and anything else is Other.
TEST(LockErrorsTest, SortsRefusalsFromMissingLockSupport) {
    EXPECT_EQ(classifyLockError(EACCES), FileFailure::LockHeld);
    EXPECT_EQ(classifyLockError(EAGAIN), FileFailure::LockHeld);
    EXPECT_EQ(classifyLockError(ENOLCK), FileFailure::LockingUnsupported);
    EXPECT_EQ(classifyLockError(EOPNOTSUPP), FileFailure::LockingUnsupported);
    EXPECT_EQ(classifyLockError(EINVAL), FileFailure::LockingUnsupported);
    EXPECT_EQ(classifyLockError(EIO), FileFailure::Other);
}

TEST_F(PosixFileSystemTest, SecondExclusiveOpenIsRefusedUntilTheFirstCloses) {
    OpenResult first = files_.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(first.status.ok()) << first.status.text;

    // Refused even within the same process and the same PosixFileSystem, so a second writer inside
    // one program is caught as well.
    OpenResult second = files_.open(path_, OpenMode::ExclusiveWrite);
    EXPECT_EQ(second.status.failure, FileFailure::LockHeld);
    EXPECT_EQ(second.file, nullptr);

    // Others may still read while the lock is held.
    OpenResult reader = files_.open(path_, OpenMode::SharedRead);
    ASSERT_TRUE(reader.status.ok());
    std::uint8_t byte = 0;
    // A one-byte span, read while the exclusive lock is still held.
    EXPECT_TRUE(reader.file->readAt(0, {&byte, 1}).ok());
    EXPECT_EQ(byte, 'a');

    // Closing the holder releases the lock, so a new exclusive open succeeds.
    first.file->close();
    EXPECT_TRUE(files_.open(path_, OpenMode::ExclusiveWrite).status.ok());
}

TEST_F(PosixFileSystemTest, LockSurvivesClosingAnotherDescriptorOfTheSameFile) {
    OpenResult holder = files_.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(holder.status.ok());
    // Closing an unrelated descriptor of the same file drops a classic process lock; this one stays.
    files_.open(path_, OpenMode::SharedRead).file->close();
    files_.open(path_, OpenMode::PlainWrite).file->close();
    // The exclusive lock is still held after both other descriptors closed.
    EXPECT_EQ(files_.open(path_, OpenMode::ExclusiveWrite).status.failure, FileFailure::LockHeld);
}

TEST_F(PosixFileSystemTest, LockHeldByAnotherProcessIsReportedAsHeld) {
    // Two pipes form a handshake: the child reports whether it got the lock, then holds it until
    // the parent sends a byte.
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    // The child opens through its own PosixFileSystem, so this is a lock between processes.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PosixFileSystem files;
        OpenResult held = files.open(path_, OpenMode::ExclusiveWrite);
        char c = held.status.ok() ? 'y' : 'n';
        (void)!write(toParent[1], &c, 1);
        (void)!read(toChild[0], &c, 1);  // hold the lock until the parent has looked
        // _exit skips atexit handlers and stdio flushing in the child, and the exit code carries
        // the lock result.
        _exit(held.status.ok() ? 0 : 1);
    }
    char c = 0;
    // Blocks until the child holds the lock, so the parent's check does not race it.
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(files_.open(path_, OpenMode::ExclusiveWrite).status.failure, FileFailure::LockHeld);
    (void)!write(toChild[1], &c, 1);
    int status = 0;
    // Once the child has exited its lock is gone, so the exclusive open below succeeds.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(files_.open(path_, OpenMode::ExclusiveWrite).status.ok());
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        close(fd);
}

TEST_F(PosixFileSystemTest, ReadsPastTheEndAsZerosAndWritesAtOffsets) {
    OpenResult opened = files_.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(opened.status.ok());
    std::vector<std::uint8_t> bytes(1024, 0xFF);
    // 1024 bytes from offset 1536 of a 2048-byte file: 512 come from the file and the 512 past the
    // end are zeroed over the 0xFF fill.
    ASSERT_TRUE(opened.file->readAt(1536, bytes).ok());
    EXPECT_EQ(bytes[0], 'a');
    EXPECT_EQ(bytes[511], 'a');
    EXPECT_EQ(bytes[512], 0);
    EXPECT_EQ(bytes[1023], 0);

    const std::uint8_t word[] = {'Z', 'O', 'G'};
    // Three bytes written at 1024 lie inside the file, so its length stays 2048.
    ASSERT_TRUE(opened.file->writeAt(1024, word).ok());
    ASSERT_TRUE(opened.file->close().ok());
    std::string content = slurp(path_);
    EXPECT_EQ(content.size(), 2048u);
    // Bytes 1023 to 1027 are 'a', then Z O G at 1024 to 1026, then 'a' again.
    EXPECT_EQ(content.substr(1023, 5), "aZOGa");
}

TEST_F(PosixFileSystemTest, ExistenceLengthAndReadOnlyAttribute) {
    EXPECT_TRUE(files_.exists(path_));
    EXPECT_FALSE(files_.exists(dir_ + "/missing.zog"));
    EXPECT_FALSE(files_.exists(dir_));  // a folder is not a file
    EXPECT_EQ(files_.length(path_).length, 2048u);
    EXPECT_EQ(files_.length(dir_ + "/missing.zog").status.failure, FileFailure::NotFound);
    EXPECT_EQ(files_.open(dir_ + "/missing.zog", OpenMode::SharedRead).status.failure, FileFailure::NotFound);

    EXPECT_FALSE(files_.isReadOnly(path_));
    // Read-only is judged from the permission bits, restored afterwards so later checks see a
    // writable file.
    chmod(path_.c_str(), 0444);
    EXPECT_TRUE(files_.isReadOnly(path_));  // also for root, who could write it all the same
    chmod(path_.c_str(), 0644);
    EXPECT_FALSE(files_.isReadOnly(path_));
}

TEST_F(PosixFileSystemTest, CreateFileWritesItWholeAndNeverReplacesAFile) {
    const std::string fresh = dir_ + "/fresh.zog";
    // 46080 bytes following i*7 mod 256, so a dropped or misplaced chunk would change the
    // comparison.
    std::vector<std::uint8_t> bytes(46080);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(files_.createFile(fresh, bytes).ok());
    std::string content = slurp(fresh);
    EXPECT_EQ(std::vector<std::uint8_t>(content.begin(), content.end()), bytes);

    // An existing path gives AlreadyExists, and the file keeps its old content.
    FileStatus again = files_.createFile(path_, bytes);
    EXPECT_EQ(again.failure, FileFailure::AlreadyExists);
    EXPECT_EQ(slurp(path_), std::string(2048, 'a'));

    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        (void)entry;
        ++entries;
    }
    // Only class.zog and fresh.zog remain, so nothing createFile used on the way is left in the
    // folder.
    EXPECT_EQ(entries, 2) << "no temporary file may be left behind";
}

TEST_F(PosixFileSystemTest, TextFilesAreWrittenWithCrLfAndReadLineByLine) {
    const std::string list = dir_ + "/list.zox";
    // Every line gets CR LF, including the empty one and the last.
    ASSERT_TRUE(files_.writeTextFile(list, {"/a/b.zog", "Class A", "", "x"}).ok());
    EXPECT_EQ(slurp(list), "/a/b.zog\r\nClass A\r\n\r\nx\r\n");

    // The reader must accept CR LF, a bare LF, and a last line with no ending.
    std::ofstream(list, std::ios::binary | std::ios::trunc) << "one\r\ntwo\nthree";
    TextOpenResult opened = files_.openText(list);
    ASSERT_TRUE(opened.status.ok());
    std::vector<std::string> lines;
    while (!opened.reader->atEnd()) {
        std::string line;
        ASSERT_TRUE(opened.reader->readLine(line).ok());
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(files_.openText(dir_ + "/none.zox").status.failure, FileFailure::NotFound);
}

TEST_F(PosixFileSystemTest, FaultyFileSystemStopsTheChosenWriteHalfway) {
    // failWrite(2) makes the second write through the wrapper fail.
    FaultyFileSystem faulty(files_);
    faulty.failWrite(2);
    OpenResult opened = faulty.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(opened.status.ok());
    // openFiles counts files open through the wrapper; resetting the handle below brings it back
    // to 0.
    EXPECT_EQ(faulty.openFiles(), 1);
    std::vector<std::uint8_t> zs(8, 'z');
    EXPECT_TRUE(opened.file->writeAt(0, zs).ok());
    FileStatus failed = opened.file->writeAt(100, zs);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.text.empty());
    opened.file.reset();
    EXPECT_EQ(faulty.openFiles(), 0);
    std::string content = slurp(path_);
    EXPECT_EQ(content.substr(0, 9), "zzzzzzzza");
    // Only half of the failed 8-byte write at 100 landed: bytes 100 to 103 are 'z', with 'a' at 99
    // and 104.
    EXPECT_EQ(content.substr(99, 6), "azzzza");
}

// Everything a person could name instead of a file of data: each is refused at once by every way of
// opening, never waited on (a FIFO without a writer would block a plain open for ever).
TEST_F(PosixFileSystemTest, FifosDevicesAndFoldersAreRefusedAtOnce) {
    const std::string fifo = dir_ + "/pipe.zog";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Armed around the opens, since opening a FIFO with no writer could otherwise block.
    HangGuard guard(10);
    // Four non-regular paths, each tried in all three open modes.
    for (const std::string& path : {fifo, std::string("/dev/null"), std::string("/dev/zero"), dir_}) {
        for (OpenMode mode : {OpenMode::SharedRead, OpenMode::ExclusiveWrite, OpenMode::PlainWrite}) {
            OpenResult opened = files_.open(path, mode);
            EXPECT_FALSE(opened.status.ok()) << path;
            EXPECT_EQ(opened.file, nullptr) << path;
        }
        EXPECT_EQ(files_.open(path, OpenMode::SharedRead).status.failure, FileFailure::NotRegularFile)
            << path;
        EXPECT_EQ(files_.openText(path).status.failure, FileFailure::NotRegularFile) << path;
        EXPECT_EQ(files_.readFile(path, 100).status.failure, FileFailure::NotRegularFile) << path;
    }
    EXPECT_EQ(files_.open(fifo, OpenMode::SharedRead).status.text, "not a regular file");
    // Writing in place never writes into a FIFO either, whether or not someone reads from it.
    EXPECT_FALSE(files_.writeFileDurably(fifo, std::vector<std::uint8_t>(4, 'x')).ok());
    // A nonblocking reader means a writer's open of the FIFO would not block, yet writeFileDurably
    // must still refuse it as NotRegularFile.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(files_.writeFileDurably(fifo, std::vector<std::uint8_t>(4, 'x')).failure,
              FileFailure::NotRegularFile);
    char byte = 0;
    // read returns 0 or -1, so no byte reached the pipe.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

TEST_F(PosixFileSystemTest, TextReadingStopsAtItsLimits) {
    const std::string text = dir_ + "/list.zox";
    std::ofstream(text, std::ios::binary) << "abcd\r\nabcde\r\n" << std::string(200, 'x') << "\r\n";
    // TextLimits{5, 1000}: lines up to 5 characters, and at most 1000 bytes of file in all.
    TextOpenResult opened = files_.openText(text, TextLimits{5, 1000});
    ASSERT_TRUE(opened.status.ok());
    std::string line;
    ASSERT_TRUE(opened.reader->readLine(line).ok());
    EXPECT_EQ(line, "abcd");
    ASSERT_TRUE(opened.reader->readLine(line).ok());  // exactly the limit, its CR LF not counted
    EXPECT_EQ(line, "abcde");
    // The 200-character line exceeds the limit; the read fails and holds at most 5 characters.
    FileStatus tooLong = opened.reader->readLine(line);
    EXPECT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.text, "a line is longer than 5 characters");
    EXPECT_LE(line.size(), 5u);

    // Short lines without end: the whole is bounded too.
    std::ofstream(text, std::ios::binary | std::ios::trunc) << std::string(3000, '\n');
    opened = files_.openText(text, TextLimits{5, 1000});
    ASSERT_TRUE(opened.status.ok());
    int lines = 0;
    FileStatus status;
    while (status.ok() && !opened.reader->atEnd()) {
        status = opened.reader->readLine(line);
        ++lines;
    }
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.text, "the file is longer than 1000 bytes");
    // 1000 empty lines fill the first 1000 bytes, and the 1001st call is the one that fails; the
    // loop counts it too.
    EXPECT_EQ(lines, 1001);
}

TEST_F(PosixFileSystemTest, ReadFileTakesWholeFilesUpToItsLimit) {
    // A limit equal to the size is accepted; one byte less gives EFBIG and no bytes.
    ReadResult read = files_.readFile(path_, 2048);
    ASSERT_TRUE(read.status.ok());
    EXPECT_EQ(read.bytes, std::vector<std::uint8_t>(2048, 'a'));
    read = files_.readFile(path_, 2047);
    EXPECT_FALSE(read.status.ok());
    EXPECT_EQ(read.status.code, EFBIG);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_EQ(files_.readFile(dir_ + "/missing", 10).status.failure, FileFailure::NotFound);
}

TEST_F(PosixFileSystemTest, WritingInPlaceReplacesTheContentAndNeverFollowsALink) {
    const std::string journal = dir_ + "/class.zog-journal";
    ASSERT_TRUE(files_.writeFileDurably(journal, std::vector<std::uint8_t>(100, 'j')).ok());
    // The second, shorter write leaves "kkk", so the old 100 bytes do not show through.
    ASSERT_TRUE(files_.writeFileDurably(journal, std::vector<std::uint8_t>(3, 'k')).ok());
    EXPECT_EQ(slurp(journal), "kkk");
    ASSERT_TRUE(files_.removeFile(journal).ok());
    EXPECT_FALSE(files_.exists(journal));
    // Removing a file that is gone reports NotFound.
    EXPECT_EQ(files_.removeFile(journal).failure, FileFailure::NotFound);

    // A link planted where the file goes would make the write land on the file it names.
    ASSERT_EQ(symlink(path_.c_str(), journal.c_str()), 0);
    // Refused, and the file the link names keeps its 2048 'a' bytes.
    EXPECT_FALSE(files_.writeFileDurably(journal, std::vector<std::uint8_t>(3, 'k')).ok());
    EXPECT_EQ(slurp(path_), std::string(2048, 'a'));
    // resolvedPath follows the link to the canonical target, and gives a missing path back as it
    // was given.
    EXPECT_EQ(files_.resolvedPath(journal), std::filesystem::canonical(path_).string());
    EXPECT_EQ(files_.resolvedPath(dir_ + "/missing"), dir_ + "/missing");
}

// A write stopped before its rename (a process killed at its flush) leaves a hidden temporary file; the
// next write of the same name removes it once it is old, and nothing else.
TEST_F(PosixFileSystemTest, LeftOverTemporaryFilesGoWithTheNextCreate) {
    const std::string target = dir_ + "/new.zog";
    // Names follow ".<name>.tmp-" plus three numbers. Only stale is both old and a temporary of
    // new.zog; recent is young, otherTarget belongs to old.zog, and notOurs does not end in
    // numbers.
    const std::string stale = dir_ + "/.new.zog.tmp-4242-0-12345";
    const std::string recent = dir_ + "/.new.zog.tmp-4243-0-12346";
    const std::string otherTarget = dir_ + "/.old.zog.tmp-4242-0-12345";
    const std::string notOurs = dir_ + "/.new.zog.tmp-notes";
    for (const std::string& p : {stale, recent, otherTarget, notOurs})
        std::ofstream(p) << "left over";
    // An old link with a matching name must still be left alone.
    const std::string staleLink = dir_ + "/.new.zog.tmp-1-2-3";
    ASSERT_EQ(symlink(path_.c_str(), staleLink.c_str()), 0);
    // Access and modification times set twice the stale age in the past.
    const struct timeval old[2] = {{time(nullptr) - 2 * PosixFileSystem::kStaleTempSeconds, 0},
                                   {time(nullptr) - 2 * PosixFileSystem::kStaleTempSeconds, 0}};
    for (const std::string& p : {stale, otherTarget, notOurs})
        ASSERT_EQ(utimes(p.c_str(), old), 0);
    // lutimes ages the link itself rather than the file it names.
    ASSERT_EQ(lutimes(staleLink.c_str(), old), 0);

    ASSERT_TRUE(files_.createFile(target, std::vector<std::uint8_t>(10, 'n')).ok());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(recent)) << "a station may be writing it right now";
    EXPECT_TRUE(std::filesystem::exists(otherTarget));
    EXPECT_TRUE(std::filesystem::exists(notOurs));
    EXPECT_TRUE(std::filesystem::is_symlink(staleLink));
    // The file the stale link names is untouched.
    EXPECT_EQ(slurp(path_), std::string(2048, 'a'));
}

// The fault double's kill: writes up to the n-th reach the disk, the next is lost or torn, and nothing
// after it is written, flushed or removed.
TEST_F(PosixFileSystemTest, FaultyFileSystemDiesAfterTheChosenWrite) {
    // Runs once with the final write lost and once with it torn.
    for (bool tear : {false, true}) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << std::string(2048, 'a');
        const std::string side = dir_ + "/side";
        FaultyFileSystem faulty(files_);
        // The write at 0 and the side file's write both succeed and leave the wrapper alive; the
        // write at 100 is where it dies.
        faulty.dieAfterWrites(2, tear);
        OpenResult opened = faulty.open(path_, OpenMode::ExclusiveWrite);
        ASSERT_TRUE(opened.status.ok());
        std::vector<std::uint8_t> zs(8, 'z');
        EXPECT_TRUE(opened.file->writeAt(0, zs).ok());
        EXPECT_TRUE(faulty.writeFileDurably(side, zs).ok());
        EXPECT_FALSE(faulty.dead());
        EXPECT_FALSE(opened.file->writeAt(100, zs).ok());
        EXPECT_TRUE(faulty.dead());
        EXPECT_FALSE(opened.file->writeAt(200, zs).ok());
        EXPECT_FALSE(opened.file->sync().ok());
        // After death, removal fails too, and the side file stays on disk.
        EXPECT_FALSE(faulty.removeFile(side).ok());
        EXPECT_TRUE(std::filesystem::exists(side));
        opened.file.reset();
        const std::string content = slurp(path_);
        EXPECT_EQ(content.substr(0, 9), "zzzzzzzza");
        // A torn write leaves half of its bytes, 100 to 103; a lost one leaves all 'a'.
        EXPECT_EQ(content.substr(99, 6), tear ? "azzzza" : "aaaaaa");
        // The write at 200 came after death, so nothing of it reached the disk.
        EXPECT_EQ(content.substr(199, 3), "aaa");
    }
}

}  // namespace
}  // namespace quorvane
