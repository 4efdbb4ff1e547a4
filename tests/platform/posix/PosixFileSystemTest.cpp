#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/posix/LockErrors.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/FaultyFileSystem.h"

namespace quorvane {
namespace {

class PosixFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-files-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        path_ = dir_ + "/class.zog";
        std::ofstream(path_, std::ios::binary) << std::string(2048, 'a');
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    PosixFileSystem files_;
    std::string dir_;
    std::string path_;
};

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

    OpenResult second = files_.open(path_, OpenMode::ExclusiveWrite);
    EXPECT_EQ(second.status.failure, FileFailure::LockHeld);
    EXPECT_EQ(second.file, nullptr);

    // Others may still read while the lock is held.
    OpenResult reader = files_.open(path_, OpenMode::SharedRead);
    ASSERT_TRUE(reader.status.ok());
    std::uint8_t byte = 0;
    EXPECT_TRUE(reader.file->readAt(0, {&byte, 1}).ok());
    EXPECT_EQ(byte, 'a');

    first.file->close();
    EXPECT_TRUE(files_.open(path_, OpenMode::ExclusiveWrite).status.ok());
}

TEST_F(PosixFileSystemTest, LockSurvivesClosingAnotherDescriptorOfTheSameFile) {
    OpenResult holder = files_.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(holder.status.ok());
    // Closing an unrelated descriptor of the same file drops a classic process lock; this one stays.
    files_.open(path_, OpenMode::SharedRead).file->close();
    files_.open(path_, OpenMode::PlainWrite).file->close();
    EXPECT_EQ(files_.open(path_, OpenMode::ExclusiveWrite).status.failure, FileFailure::LockHeld);
}

TEST_F(PosixFileSystemTest, LockHeldByAnotherProcessIsReportedAsHeld) {
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PosixFileSystem files;
        OpenResult held = files.open(path_, OpenMode::ExclusiveWrite);
        char c = held.status.ok() ? 'y' : 'n';
        (void)!write(toParent[1], &c, 1);
        (void)!read(toChild[0], &c, 1);  // hold the lock until the parent has looked
        _exit(held.status.ok() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(files_.open(path_, OpenMode::ExclusiveWrite).status.failure, FileFailure::LockHeld);
    (void)!write(toChild[1], &c, 1);
    int status = 0;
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
    ASSERT_TRUE(opened.file->readAt(1536, bytes).ok());
    EXPECT_EQ(bytes[0], 'a');
    EXPECT_EQ(bytes[511], 'a');
    EXPECT_EQ(bytes[512], 0);
    EXPECT_EQ(bytes[1023], 0);

    const std::uint8_t word[] = {'Z', 'O', 'G'};
    ASSERT_TRUE(opened.file->writeAt(1024, word).ok());
    ASSERT_TRUE(opened.file->close().ok());
    std::string content = slurp(path_);
    EXPECT_EQ(content.size(), 2048u);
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
    chmod(path_.c_str(), 0444);
    EXPECT_TRUE(files_.isReadOnly(path_));  // also for root, who could write it all the same
    chmod(path_.c_str(), 0644);
    EXPECT_FALSE(files_.isReadOnly(path_));
}

TEST_F(PosixFileSystemTest, CreateFileWritesItWholeAndNeverReplacesAFile) {
    const std::string fresh = dir_ + "/fresh.zog";
    std::vector<std::uint8_t> bytes(46080);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(files_.createFile(fresh, bytes).ok());
    std::string content = slurp(fresh);
    EXPECT_EQ(std::vector<std::uint8_t>(content.begin(), content.end()), bytes);

    FileStatus again = files_.createFile(path_, bytes);
    EXPECT_EQ(again.failure, FileFailure::AlreadyExists);
    EXPECT_EQ(slurp(path_), std::string(2048, 'a'));

    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 2) << "no temporary file may be left behind";
}

TEST_F(PosixFileSystemTest, TextFilesAreWrittenWithCrLfAndReadLineByLine) {
    const std::string list = dir_ + "/list.zox";
    ASSERT_TRUE(files_.writeTextFile(list, {"/a/b.zog", "Class A", "", "x"}).ok());
    EXPECT_EQ(slurp(list), "/a/b.zog\r\nClass A\r\n\r\nx\r\n");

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
    FaultyFileSystem faulty(files_);
    faulty.failWrite(2);
    OpenResult opened = faulty.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(opened.status.ok());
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
    EXPECT_EQ(content.substr(99, 6), "azzzza");
}

}  // namespace
}  // namespace quorvane
