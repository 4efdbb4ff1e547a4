/*
 * Tests reading and writing List files through readListFile and writeListFile, which move entries
 * between a file and a RecordsList. A List file holds two CRLF-ended lines per entry: a path, then
 * a title. Each test builds its input in a fresh temporary folder and reads it through the real
 * POSIX file system. The tests fix the reader's rules. The list holds at most eleven entries, a
 * pair with an empty path is skipped, and a missing final title reads as empty. Non-regular files
 * are refused when opened, file and line length are capped, and a failed read keeps the entries
 * taken before it.
 */
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

#include "RecordsTestSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/HangGuard.h"
#include "records/ListFile.h"
#include "records/RecordsList.h"

namespace quorvane {
namespace {

using namespace testing_support;

class ListFileTest : public ::testing::Test {
protected:
    // Writes a List file of the given number of entries and returns its path; 2 gives the lines
    // /srv/class0.zog, Class 0, /srv/class1.zog, Class 1.
    std::string listWith(int entries, const std::string& name = "list.zox") {
        std::string text;
        for (int i = 0; i < entries; ++i)
            text += "/srv/class" + std::to_string(i) + ".zog\r\nClass " + std::to_string(i) + "\r\n";
        writeText(dir_.file(name), text);
        return dir_.file(name);
    }

    TempDir dir_;
    PosixFileSystem files_;
    RecordsList list_;
};

// Fourteen entries are offered but the list holds only indexes 0 to 10, so the first eleven are
// kept and the read still succeeds.
TEST_F(ListFileTest, FourteenEntriesGiveEleven) {
    ListReadResult read = readListFile(files_, listWith(14), list_);
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(list_.lastIndex(), 10);
    EXPECT_EQ(list_.entry(0).path, "/srv/class0.zog");
    EXPECT_EQ(list_.entry(0).title, "Class 0");
    EXPECT_EQ(list_.entry(10).path, "/srv/class10.zog");
}

// Reading appends to what the list holds: eight old entries take indexes 0 to 7, so only class0,
// class1 and class2 fit into 8 to 10.
TEST_F(ListFileTest, AddingSixToEightStopsAtIndexTen) {
    for (int i = 0; i < 8; ++i)
        list_.append("/old/" + std::to_string(i) + ".zog", "Old");
    ASSERT_TRUE(readListFile(files_, listWith(6), list_).ok);
    EXPECT_EQ(list_.lastIndex(), 10);
    EXPECT_EQ(list_.entry(8).path, "/srv/class0.zog");
    EXPECT_EQ(list_.entry(10).path, "/srv/class2.zog");
}

// The empty third line is a path line, so it and the title line after it are both dropped.
TEST_F(ListFileTest, EmptyPathLineSkipsItsPair) {
    writeText(dir_.file("gaps.zox"), "/a.zog\r\nA\r\n\r\nTitle of nothing\r\n/b.zog\r\nB\r\n");
    ASSERT_TRUE(readListFile(files_, dir_.file("gaps.zox"), list_).ok);
    ASSERT_EQ(list_.size(), 2);
    EXPECT_EQ(list_.entry(1), (RecordsList::Entry{"/b.zog", "B"}));
}

TEST_F(ListFileTest, MissingTitleLineGivesAnEmptyTitle) {
    // The file ends on a path line with no CRLF and no title; the entry is still kept.
    writeText(dir_.file("short.zox"), "/a.zog\r\nA\r\n/home/ana/class.files/b.zog");
    ASSERT_TRUE(readListFile(files_, dir_.file("short.zox"), list_).ok);
    ASSERT_EQ(list_.size(), 2);
    EXPECT_EQ(list_.entry(1).title, "");
    // displayTitle replaces an empty title with a placeholder that carries the path, and shows a
    // real title unchanged.
    EXPECT_EQ(displayTitle(list_.entry(1)), "Untitled -- file name: /home/ana/class.files/b.zog");
    EXPECT_EQ(displayTitle(list_.entry(0)), "A");
}

TEST_F(ListFileTest, UnreadableFileIsReportedAndKeepsTheList) {
    list_.append("/kept.zog", "Kept");
    const std::string missing = dir_.file("none.zox");
    ListReadResult read = readListFile(files_, missing, list_);
    EXPECT_FALSE(read.ok);
    // The message puts the path and the system's error text together with two spaces before the
    // error.
    EXPECT_EQ(read.message, "File " + missing +
                                " could not be opened for input as a text file:  No such file or directory");
    EXPECT_EQ(list_.size(), 1);

    // A folder is not a file of lines: refused when it is opened.
    read = readListFile(files_, dir_.path(), list_);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message,
              "File " + dir_.path() + " could not be opened for input as a text file:  Is a directory");
    EXPECT_EQ(list_.size(), 1);
}

// A List file holds paths and titles; a reader fed a FIFO, a device or an endless file must neither
// wait for ever nor take all the memory.
TEST_F(ListFileTest, FifosDevicesAndEndlessFilesAreRefused) {
    HangGuard guard(10);
    const std::string fifo = dir_.file("pipe.zox");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ListReadResult read = readListFile(files_, fifo, list_);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message,
              "File " + fifo + " could not be opened for input as a text file:  not a regular file");
    // /dev/zero never ends; it is refused like the FIFO, and neither refusal adds an entry, so the
    // last index stays -1.
    EXPECT_FALSE(readListFile(files_, "/dev/zero", list_).ok);
    EXPECT_EQ(list_.lastIndex(), -1);

    // Empty pairs are skipped without limit by the rules, so the file's length is what bounds them.
    const std::string blanks = dir_.file("blanks.zox");
    // One good pair followed by 300000 bare newlines, more than the 131072-byte cap, so the read
    // fails on length after taking the first entry.
    writeText(blanks, "/srv/a.zog\r\nA\r\n" + std::string(300000, '\n'));
    read = readListFile(files_, blanks, list_);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message,
              "Line Input failed on file " + blanks + ":  the file is longer than 131072 bytes");
    EXPECT_EQ(list_.lastIndex(), 0);  // the entry read before the failure stays

    RecordsList other;
    const std::string longLine = dir_.file("long.zox");
    // A 5000-character path line is over the 4096-character cap.
    writeText(longLine, std::string(5000, 'p') + "\r\ntitle\r\n");
    read = readListFile(files_, longLine, other);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message,
              "Line Input failed on file " + longLine + ":  a line is longer than 4096 characters");

    // The longest path a line may hold still reads.
    writeText(longLine, "/" + std::string(4095, 'p') + "\r\ntitle\r\n");
    read = readListFile(files_, longLine, other);
    ASSERT_TRUE(read.ok) << read.message;
    // One slash plus 4095 characters is exactly 4096, so a line of the cap's length is accepted.
    EXPECT_EQ(other.entry(0).path.size(), 4096u);
    EXPECT_EQ(other.entry(0).title, "title");
}

TEST_F(ListFileTest, WrittenListHasTwoLinesPerEntryAndReadsBack) {
    list_.append("/srv/a b/Room 1.zog", "Room 1");
    list_.append("/srv/c.zog", "");
    const std::string path = dir_.file("saved.zox");
    ASSERT_TRUE(writeListFile(files_, path, list_).ok());
    std::vector<std::uint8_t> bytes = readAll(path);
    // The empty title becomes an empty line, and spaces inside the path are written as they are.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "/srv/a b/Room 1.zog\r\nRoom 1\r\n/srv/c.zog\r\n\r\n");

    RecordsList back;
    ASSERT_TRUE(readListFile(files_, path, back).ok);
    EXPECT_EQ(back.size(), 2);
    EXPECT_EQ(back.entry(0), list_.entry(0));
    EXPECT_EQ(back.entry(1), list_.entry(1));
}

// Two entries are the least that count as groups in use; with one entry the working list is empty,
// and otherwise it is the whole start-up list.
TEST(RecordsListTest, GroupsAndTheWorkingList) {
    RecordsList startUp;
    startUp.append("/a.zog", "A");
    EXPECT_FALSE(groupsInUse(startUp));
    EXPECT_TRUE(workingListFromStartUp(startUp).empty());  // only the games' own file
    startUp.append("/b.zog", "B");
    EXPECT_TRUE(groupsInUse(startUp));
    EXPECT_EQ(workingListFromStartUp(startUp), startUp);

    for (int i = 0; i < 20; ++i)
        startUp.append("/x.zog", "X");
    EXPECT_EQ(startUp.lastIndex(), 10);
    // Twenty appends past the cap leave the last index at 10, and one more append reports false.
    EXPECT_FALSE(startUp.append("/y.zog", "Y"));
}

}  // namespace
}  // namespace quorvane
