/*
 * Drives list building and list editing on a RecordsList, using a real POSIX file system, a fake
 * clock, and scripted dialogs that hand out queued files and answers in order and log every dialog
 * shown. makeNewList keeps asking for files until it is cancelled or the list is full. A Records
 * file adds one entry titled from its record 1, and a list file adds its path/title pairs.
 * ListEditor then selects, moves, deletes, replaces, verifies and saves entries, and decides
 * whether leaving is allowed. Most tests check both the resulting entries and the exact messages,
 * which messages() filters out of the dialog log.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/ListEditing.h"
#include "records/ListFile.h"
#include "records/RecordsFile.h"
#include "records/RecordsFileCreation.h"

namespace quorvane {
namespace {

using namespace testing_support;

class ListEditingTest : public ::testing::Test {
protected:
    // A Records file with the title in its record 1.
    std::string recordsFile(const std::string& name, const std::string& title) {
        const std::string path = dir_.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Only the first kRecordLength bytes are decoded and re-encoded with the new title; the
        // rest of the fresh file stays as initialFileBytes made it.
        std::vector<std::uint8_t> bytes = RecordsFile::initialFileBytes(freshRecord1());
        RecordBytes first{};
        std::copy_n(bytes.begin(), kRecordLength, first.begin());
        SectionIndex record1 = SectionIndex::fromBytes(first);
        record1.title.set(title);
        first = record1.toBytes();
        std::copy(first.begin(), first.end(), bytes.begin());
        writeAll(path, bytes);
        return path;
    }

    // A list of entries named A, B, C, ... (paths /srv/A.zog and titles "Title A").
    void fillList(int entries) {
        for (int i = 0; i < entries; ++i) {
            // One capital letter per entry, 'A' + i, so the eleven-entry maximum uses A to K.
            const std::string name(1, static_cast<char>('A' + i));
            list_.append("/srv/" + name + ".zog", "Title " + name);
        }
    }
    std::string order() const {
        std::string names;
        // substr(5, 1) takes the character just after "/srv/", so order() only reads lists built
        // by fillList.
        for (int i = 0; i <= list_.lastIndex(); ++i)
            names += list_.entry(i).path.substr(5, 1);
        return names;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& s : dialogs_.shown())
            if (s.kind == "message") texts.push_back(s.text);
        return texts;
    }

    TempDir dir_;
    PosixFileSystem files_;
    FakeClock clock_;
    ScriptedDialogs dialogs_;
    NoBusyPointer busy_;
    // Members initialise in declaration order, so access_ must stay declared after the four
    // objects it is built from.
    RecordsAccess access_{files_, clock_, dialogs_, busy_};
    RecordsList list_;
};

TEST_F(ListEditingTest, AddingAListOfFourteenTakesElevenAndSaysTheListIsFull) {
    std::string text;
    // Fourteen path/title pairs, three more than the list can hold.
    for (int i = 0; i < 14; ++i)
        text += "/srv/class" + std::to_string(i) + ".zog\r\nClass " + std::to_string(i) + "\r\n";
    writeText(dir_.file("big.zox"), text);
    dialogs_.answerFile(dir_.file("big.zox"));
    EXPECT_EQ(makeNewList(list_, access_), MakeNewListNext::EditSave);
    // Only the first eleven pairs fit: the last index 10 holds class10, and class11 to class13 are
    // dropped.
    EXPECT_EQ(list_.lastIndex(), 10);
    EXPECT_EQ(list_.entry(10).path, "/srv/class10.zog");
    EXPECT_EQ(list_.listFileName, dir_.file("big.zox"));
    EXPECT_TRUE(list_.changed);
    EXPECT_EQ(messages(), std::vector<std::string>{"Your list has the maximum number (11) of files on it."});
    // The full list asks for no further file.
    EXPECT_EQ(dialogs_.shown().size(), 2u);
}

TEST_F(ListEditingTest, AnEmptyPathLineSkipsItsPairAndOtherFilesAreRefused) {
    const std::string first = recordsFile("Room 4/Class.4B.zog", "Class 4B");
    writeText(dir_.file("gaps.zox"), "/srv/a.zog\r\nA\r\n\r\nTitle of nothing\r\n/srv/b.zog\r\nB\r\n");
    writeText(dir_.file("notes.txt"), "not a list");
    // The answers are used in order: a Records file, a file that is neither kind (refused with a
    // message), a list with an empty path line, then cancel.
    dialogs_.answerFile(first);
    dialogs_.answerFile(dir_.file("notes.txt"));
    dialogs_.answerFile(dir_.file("gaps.zox"));
    dialogs_.answerFile(std::nullopt);
    EXPECT_EQ(makeNewList(list_, access_), MakeNewListNext::EditSave);
    ASSERT_EQ(list_.size(), 3);
    // The path is kept as chosen: names differ by case on this system.
    EXPECT_EQ(list_.entry(0), (RecordsList::Entry{first, "Class 4B"}));
    EXPECT_EQ(list_.entry(1), (RecordsList::Entry{"/srv/a.zog", "A"}));
    EXPECT_EQ(list_.entry(2), (RecordsList::Entry{"/srv/b.zog", "B"}));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"File " + dir_.file("notes.txt") +
                                       " is neither a Records file (.zog) nor a List file (.zox)."});
    // The dialog's title names the last file added.
    std::vector<std::string> titles;
    for (const auto& s : dialogs_.shown())
        if (s.kind == "open") titles.push_back(s.title);
    // The title stays unchanged after the refused notes.txt, and after a list file it counts the
    // entries: 1 + 2 = 3.
    EXPECT_EQ(titles, (std::vector<std::string>{"Select a Records File or List File", "Last file:  " + first,
                                                "Last file:  " + first, "Last of 3 files:  /srv/b.zog"}));
}

TEST_F(ListEditingTest, CancellingAnEmptyListGoesBackToTheMainScreen) {
    list_.append("/srv/old.zog", "Old");
    list_.listFileName = "/srv/old.zox";
    dialogs_.answerFile(std::nullopt);
    EXPECT_EQ(makeNewList(list_, access_), MakeNewListNext::MainMenu);
    // Cancelling the first dialog leaves the list empty, even though it held an old entry, and
    // changed stays false.
    EXPECT_TRUE(list_.empty());
    EXPECT_FALSE(list_.changed);
}

// Moving: a path click targets that entry's place, a title click the place just below that title, a
// click on the background the entry whose path line is nearest; a target beyond the last is the last
// place.
TEST_F(ListEditingTest, MovingAnEntryToTheTopTheBottomAndBetweenOthers) {
    const std::vector<int> pathY = {10, 50, 90, 130, 170};  // the editor's path lines, 40 pixels apart
    // Each row chooses its target through the editor. A title click depends on the direction of
    // the move: from E (index 4), B's title gives place 2 (ABECD), while from A (index 0) it gives
    // place 1 (BACDE). A background click at 400 lies past the last path line (170), so the target
    // is the last place.
    const struct {
        const char* what;
        int from;
        std::function<int(const ListEditor&)> target;
        const char* order;
        bool changed;
    } rows[] = {
        {"fourth to the first path: the top", 3, [](auto&) { return ListEditor::targetOfPathClick(0); },
         "DABCE", true},
        {"first below the last: the bottom", 0,
         [&](auto&) { return ListEditor::targetOfBackgroundClick(pathY, 400); }, "BCDEA", true},
        {"first to the last title: the bottom", 0, [](auto& e) { return e.targetOfTitleClick(4); }, "BCDEA",
         true},
        {"above the first: the top", 4,
         [&](auto&) { return ListEditor::targetOfBackgroundClick(pathY, -30); }, "EABCD", true},
        {"last between B and C (C's path)", 4, [](auto&) { return ListEditor::targetOfPathClick(2); },
         "ABECD", true},
        {"last between B and C (B's title)", 4, [](auto& e) { return e.targetOfTitleClick(1); }, "ABECD",
         true},
        {"first down onto C's path", 0, [](auto&) { return ListEditor::targetOfPathClick(2); }, "BCADE",
         true},
        {"first down below B (B's title)", 0, [](auto& e) { return e.targetOfTitleClick(1); }, "BACDE", true},
        {"its own title: its own place", 2, [](auto& e) { return e.targetOfTitleClick(2); }, "ABCDE", false},
        {"B nearest C's path line", 1, [&](auto&) { return ListEditor::targetOfBackgroundClick(pathY, 95); },
         "ACBDE", true},
        {"onto its own place", 2, [](auto&) { return ListEditor::targetOfPathClick(2); }, "ABCDE", false},
    };
    for (const auto& row : rows) {
        // The list is rebuilt for each row, because every row edits it.
        list_.clear();
        list_.changed = false;
        fillList(5);
        ListEditor editor(list_, access_);
        editor.select(row.from);
        editor.startMove();
        EXPECT_TRUE(editor.moving());
        editor.moveSelectedTo(row.target(editor));
        EXPECT_EQ(order(), row.order) << row.what;
        EXPECT_EQ(list_.changed, row.changed) << row.what;
        EXPECT_FALSE(editor.moving());
        EXPECT_EQ(editor.selected(), -1);
        // The last entry's title follows the last letter of the expected order, so each path moved
        // together with its title.
        EXPECT_EQ(list_.entry(list_.lastIndex()).title, "Title " + std::string(1, row.order[4]));
    }
}

TEST_F(ListEditingTest, BackgroundClicksSearchFromTheTopWhileTheDistanceFalls) {
    const std::vector<int> pathY = {10, 50, 90, 130};
    // At 29 the distances are 19 and 21, so the search stops at entry 0; at 31 they are 21 and 19,
    // so it goes on to entry 1.
    EXPECT_EQ(ListEditor::targetOfBackgroundClick(pathY, 29), 0);
    EXPECT_EQ(ListEditor::targetOfBackgroundClick(pathY, 31), 1);
    EXPECT_EQ(ListEditor::targetOfBackgroundClick(pathY, 70), 1);  // equally near: the upper one
    // At 125 the distances 115, 75, 35 and 5 keep falling, so the search ends at the last line;
    // with no lines the target is 0.
    EXPECT_EQ(ListEditor::targetOfBackgroundClick(pathY, 125), 3);
    EXPECT_EQ(ListEditor::targetOfBackgroundClick({}, 125), 0);
}

TEST_F(ListEditingTest, CancelMoveLeavesTheListAsItWas) {
    fillList(3);
    ListEditor editor(list_, access_);
    editor.select(1);
    editor.startMove();
    // Delete is disabled while a move is under way.
    EXPECT_FALSE(editor.deleteEnabled());
    editor.cancelMove();
    EXPECT_FALSE(editor.moving());
    EXPECT_EQ(order(), "ABC");
    EXPECT_FALSE(list_.changed);
}

TEST_F(ListEditingTest, DeletingMovesTheRestUpAndTheButtonsFollow) {
    fillList(3);
    ListEditor editor(list_, access_);
    EXPECT_TRUE(editor.saveEnabled());
    EXPECT_TRUE(editor.addEnabled());
    EXPECT_FALSE(editor.deleteEnabled());
    editor.select(0);
    EXPECT_TRUE(editor.deleteEnabled() && editor.moveEnabled() && editor.replaceEnabled());
    editor.deleteSelected();
    EXPECT_EQ(order(), "BC");
    EXPECT_TRUE(list_.changed);
    // The vacated place past the end reads as an empty Entry.
    EXPECT_EQ(list_.entry(2), (RecordsList::Entry{}));
    EXPECT_FALSE(editor.deleteEnabled());
    editor.select(1);
    // Backspace returns true because it deleted the selected entry; on an empty list it returns
    // false.
    EXPECT_TRUE(editor.backspace());  // Backspace presses Delete
    editor.select(0);
    editor.deleteSelected();
    EXPECT_TRUE(list_.empty());
    EXPECT_FALSE(editor.saveEnabled());
    EXPECT_FALSE(editor.verifyEnabled());
    EXPECT_FALSE(editor.backspace());

    fillList(11);
    // Eleven entries fill the list, so Add turns off.
    EXPECT_FALSE(editor.addEnabled());
}

TEST_F(ListEditingTest, TheDisplayShowsEachPathWithItsTitleUnderIt) {
    list_.append("/srv/a.zog", "Class A");
    list_.append("/srv/b.zog", "");
    ListEditor editor(list_, access_);
    const std::vector<ListDisplayLine> lines = editor.displayLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "/srv/a.zog");
    EXPECT_FALSE(lines[0].isTitle);
    EXPECT_EQ(lines[1].text, "Class A");
    EXPECT_TRUE(lines[1].isTitle);
    // Each entry takes two lines, path then title, and an empty title is shown as "(Untitled)";
    // lines[3] belongs to entry 1.
    EXPECT_EQ(lines[3].text, "(Untitled)");
    EXPECT_EQ(lines[3].entry, 1);
    // An index past the list selects nothing.
    editor.select(7);
    EXPECT_EQ(editor.selected(), -1);
}

TEST_F(ListEditingTest, VerifyMarksAMissingFileAndAnnouncesAReadOnlyFirstFile) {
    const std::string first = recordsFile("first.zog", "First");
    const std::string third = recordsFile("third.zog", "Third");
    list_.append(first, "First");
    list_.append(dir_.file("gone.zog"), "Gone");
    list_.append(third, "Third");
    // Mode 0444 makes the first file read-only, which verify announces but does not count as a
    // failure.
    ASSERT_EQ(chmod(first.c_str(), 0444), 0);
    ListEditor editor(list_, access_);
    editor.select(2);
    EXPECT_EQ(editor.verify(),
              (std::vector<EntryCheck>{EntryCheck::Found, EntryCheck::Missing, EntryCheck::Found}));
    EXPECT_EQ(editor.marks()[1], EntryCheck::Missing);
    // Verifying clears the selection.
    EXPECT_EQ(editor.selected(), -1);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "File " + first +
                      " is marked \"Read Only\".  You will not be able to save record scoring games in it.",
                  "List entry #2 is incorrect:  file " + dir_.file("gone.zog") + " was not found."}));

    // Replacing the missing entry: the chosen file with the title of its record 1.
    const std::string moved = recordsFile("Moved/Second.zog", "Second, moved");
    editor.select(1);
    dialogs_.answerFile(moved);
    EXPECT_TRUE(editor.replaceSelected());
    EXPECT_EQ(list_.entry(1), (RecordsList::Entry{moved, "Second, moved"}));
    // The replaced entry takes the chosen file with the title from its record 1, and its mark
    // resets to NotChecked.
    EXPECT_EQ(editor.marks()[1], EntryCheck::NotChecked);
    dialogs_.answerFile(std::nullopt);
    // Cancelling the file dialog leaves the entry as it was and returns false.
    EXPECT_FALSE(editor.replaceSelected());
    EXPECT_EQ(list_.entry(1).path, moved);

    EXPECT_EQ(editor.verify(), std::vector<EntryCheck>(3, EntryCheck::Found));
    EXPECT_EQ(messages().back(), "All files named in this list were found.");
}

TEST_F(ListEditingTest, VerifyReportsATestThatCannotBeMade) {
    if (geteuid() == 0) GTEST_SKIP() << "root looks into every folder";
    std::filesystem::create_directories(dir_.file("closed"));
    list_.append(dir_.file("closed/a.zog"), "A");
    list_.append(dir_.file("b.zog"), "B");
    // A folder with no permissions makes the check itself fail, so verify reports an error instead
    // of a missing file; root is skipped because it could still read the folder.
    ASSERT_EQ(chmod(dir_.file("closed").c_str(), 0), 0);
    ListEditor editor(list_, access_);
    // Verification stops at the failed entry, so the one after it stays NotChecked.
    EXPECT_EQ(editor.verify(), (std::vector<EntryCheck>{EntryCheck::CheckFailed, EntryCheck::NotChecked}));
    // The permissions are restored so that the temporary folder can be removed.
    chmod(dir_.file("closed").c_str(), 0755);
    EXPECT_EQ(messages(), std::vector<std::string>{"An error occurred while attempting to verify file " +
                                                   dir_.file("closed/a.zog") + ":  Permission denied"});
}

TEST_F(ListEditingTest, SaveWritesTwoLinesAnEntryAndReplacesTheFileWhole) {
    list_.append("/srv/room 4/a.zog", "Room 4");
    list_.append("/srv/b.zog", "");
    list_.listFileName = dir_.file("old name.zox");
    list_.changed = true;
    const std::string path = dir_.file("saved.zox");
    // The 500-byte older file must vanish entirely, not just be overwritten at its start.
    writeText(path, std::string(500, 'x'));  // an older, longer file
    ListEditor editor(list_, access_);
    dialogs_.answerFile(path);
    EXPECT_TRUE(editor.save());
    const auto bytes = readAll(path);
    // Two CRLF lines per entry; the empty title still takes its line.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "/srv/room 4/a.zog\r\nRoom 4\r\n/srv/b.zog\r\n\r\n");
    EXPECT_FALSE(list_.changed);
    // A successful save clears changed and makes the saved path the list's file name.
    EXPECT_EQ(list_.listFileName, path);
    EXPECT_EQ(messages(), std::vector<std::string>{"Your list has been saved in file \"" + path + "\"."});
    EXPECT_EQ(dialogs_.shown()[0].title, "Save List in File");
    EXPECT_EQ(dialogs_.shown()[0].text, "List Files (*.zox)");

    RecordsList back;
    // Reading the saved file back gives the same entries.
    ASSERT_TRUE(readListFile(files_, path, back).ok);
    EXPECT_EQ(back.entry(0), list_.entry(0));
    EXPECT_EQ(back.entry(1), list_.entry(1));

    // Cancel does nothing.
    list_.changed = true;
    dialogs_.answerFile(std::nullopt);
    EXPECT_FALSE(editor.save());
    EXPECT_TRUE(list_.changed);

    // A folder that does not exist cannot take the file.
    dialogs_.answerFile(dir_.file("no folder/list.zox"));
    // A failed write shows the system error and leaves changed set.
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(messages().back(), "File " + dir_.file("no folder/list.zox") +
                                     " could not be written:  No such file or directory");
    EXPECT_TRUE(list_.changed);
}

TEST_F(ListEditingTest, SaveRefusesAReadOnlyFileAndLeavesIt) {
    // Root could write the 0444 file, so the refusal could not be tested as root.
    if (geteuid() == 0) GTEST_SKIP() << "root writes every file";
    fillList(2);
    const std::string path = dir_.file("locked.zox");
    writeText(path, "kept\r\nas it was\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ListEditor editor(list_, access_);
    dialogs_.answerFile(path);
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(messages().back(), "File " + path + " could not be opened:  Permission denied");
    const auto bytes = readAll(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "kept\r\nas it was\r\n");
}

TEST_F(ListEditingTest, LeavingWithUnsavedChangesAsksFirst) {
    const std::string first = recordsFile("first.zog", "First");
    list_.append(first, "First");
    list_.append("/srv/b.zog", "B");
    ListEditor editor(list_, access_);
    editor.select(1);
    editor.deleteSelected();

    dialogs_.answerMessage(DialogAnswer::Cancel);
    // The deletion set changed, so exit asks first; Cancel keeps the editor open.
    ListExitDecision decision = editor.exit("/games.zog", "Games");
    EXPECT_FALSE(decision.leave);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].text,
              "Changes to your list have not been saved on disk.  Do you want to exit anyway?");
    EXPECT_EQ(dialogs_.shown()[0].title, "Changes Not Saved");

    dialogs_.answerMessage(DialogAnswer::Ok);
    decision = editor.exit("/games.zog", "Games");
    EXPECT_TRUE(decision.leave);
    // Leaving takes the list's first entry as the Records file to use, not the paths passed to
    // exit.
    EXPECT_EQ(decision.recordsPath, first);
    EXPECT_EQ(decision.recordsTitle, "First");

    // Saved: no question.
    dialogs_.answerFile(dir_.file("list.zox"));
    ASSERT_TRUE(editor.save());
    const std::size_t shown = dialogs_.shown().size();
    // After a save nothing is unsaved, so exit shows no dialog.
    EXPECT_TRUE(editor.exit("/games.zog", "Games").leave);
    EXPECT_EQ(dialogs_.shown().size(), shown);
}

TEST_F(ListEditingTest, LeavingIsRefusedWhileTheFirstFileIsMissing) {
    list_.append(dir_.file("gone.zog"), "Gone");
    list_.changed = true;
    ListEditor editor(list_, access_);
    // A first entry whose file does not exist blocks leaving, whatever changed says.
    EXPECT_FALSE(editor.exit("/games.zog", "Games").leave);
    EXPECT_EQ(messages(), std::vector<std::string>{"File " + dir_.file("gone.zog") + " was not found."});

    // An empty list leaves for the games' Records file.
    editor.select(0);
    editor.deleteSelected();
    // changed is still set, so this Ok answers the unsaved-changes question.
    dialogs_.answerMessage(DialogAnswer::Ok);
    const ListExitDecision decision = editor.exit("/games.zog", "Games");
    EXPECT_TRUE(decision.leave);
    // With no entries, exit falls back to the Records path and title it was given.
    EXPECT_EQ(decision.recordsPath, "/games.zog");
    EXPECT_EQ(decision.recordsTitle, "Games");
}

TEST_F(ListEditingTest, AddTakesOneFileAndHelpTakesThePlaceOfTheList) {
    fillList(2);
    const std::string added = recordsFile("added.zog", "Added");
    ListEditor editor(list_, access_);
    editor.select(0);
    dialogs_.answerFile(added);
    editor.add();
    EXPECT_EQ(list_.size(), 3);
    // Add appends at the end even while an entry is selected, then clears the selection.
    EXPECT_EQ(list_.entry(2), (RecordsList::Entry{added, "Added"}));
    EXPECT_TRUE(list_.changed);
    EXPECT_EQ(editor.selected(), -1);
    EXPECT_EQ(dialogs_.shown().size(), 1u);  // one file only

    editor.select(1);
    editor.showHelp();
    EXPECT_TRUE(editor.helpShown());
    // Opening help also clears the selection.
    EXPECT_EQ(editor.selected(), -1);
    editor.closeHelp();
    EXPECT_FALSE(editor.helpShown());
    EXPECT_EQ(std::size(list_texts::kHelpTexts), 5u);
}

}  // namespace
}  // namespace quorvane
