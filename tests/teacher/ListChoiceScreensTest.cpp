// Choosing the Records file Teacher Options maintains: from the working list (ChooseRecList), from the
// disk (ChooseRecDisk), as the first file of a List file (ChooseListDisk); and the two conversion screens
// (ConvertRecFile, ConvertListFile), through the main window as a teacher uses them.
#include <sys/stat.h>
#include <QLabel>
#include <filesystem>
#include <fstream>

#include "OldFormatFiles.h"
#include "RecordsFileValidity.h"
#include "TeacherScreenFixture.h"
#include "records/ListFile.h"
#include "teacher/screens/SelectableLines.h"

namespace quorvane::testing {
namespace {

class ListChoiceScreenTest : public TeacherScreenTest {
protected:
    // Two more empty Records files, room12 and room14, are made beside path for the list tests.
    void SetUp() override {
        TeacherScreenTest::SetUp();
        room12 = folder.file("room12.zog");
        room14 = folder.file("room14.zog");
        createRecords(room12);
        createRecords(room14);
    }

    // The program as started with several Records files: the working list of Teacher Options is theirs.
    void startOnList(const std::vector<RecordsList::Entry>& entries) {
        // The games file is the first entry, and the start-up list holds every entry in order. The
        // tests call this before entering Teacher Options.
        RecordsContext context;
        context.gamesFile.path = entries.front().path;
        context.gamesFile.title = entries.front().title;
        for (const auto& e : entries)
            context.startUpList.append(e.path, e.title);
        mdi->settings().records.takeStartUpContext(context);
    }

    // Into Teacher Options on files without passwords: the main screen, past the offer of a password.
    void enterToMainMenu() {
        // On files without passwords, entering shows IntroMakePasswd; Continue then Cancel
        // declines the password offer. An ASSERT failing here only returns from this helper, not
        // from the test.
        ASSERT_EQ(enter(), "IntroMakePasswd");
        click("btnContinue");
        click("btnCancel");
        ASSERT_EQ(screenName(), "OTMainMenu");
    }

    SelectableLines& lines() { return *control<SelectableLines>("picList"); }
    void clickLine(int line) {
        // The click lands at the centre of the line's text rectangle. settle() then lets the
        // selection handlers and deferred work run.
        QTest::mouseClick(&lines(), Qt::LeftButton, Qt::NoModifier, lines().textRect(line).center());
        settle();
    }
    std::vector<std::string> lineTexts() {
        std::vector<std::string> texts;
        for (const auto& l : lines().lines())
            texts.push_back(l.text.toStdString());
        return texts;
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        // Only dialogs of kind "message" are kept, in the order they were shown.
        for (const auto& s : dialogs.shown())
            if (s.kind == "message") texts.push_back(s.text);
        return texts;
    }
    std::string teacherFile() const { return mdi->settings().records.teacherFile.path; }

    static void writeText(const std::string& file, const std::string& text) {
        // Binary mode writes the "\r\n" pairs as given, without newline translation.
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string room12, room14;
};

TEST_F(ListChoiceScreenTest, TheListItemsFollowTheWorkingList) {
    // Started with one Records file: the working list is empty.
    enterToMainMenu();
    // Both list items stay disabled without a working list, while choosing from disk and creating
    // a list stay enabled.
    EXPECT_FALSE(item("mnuTOchreclist")->isEnabled());
    EXPECT_FALSE(item("mnuTOeditsave")->isEnabled());
    EXPECT_TRUE(item("mnuTOchrecdisk")->isEnabled());
    EXPECT_TRUE(item("mnuTOcreatelist")->isEnabled());
}

TEST_F(ListChoiceScreenTest, ALineIsChosenByClickOrDoubleClickAndAMissingFileKeepsTheScreen) {
    const std::string gone = folder.file("gone.zog");
    // The entry with an empty title shows as "Untitled -- file name: " plus its path. The gone
    // file is never created.
    startOnList({{path, "Period 1"}, {room12, ""}, {gone, "Old group"}, {room14, "Period 4"}});
    enterToMainMenu();
    ASSERT_TRUE(item("mnuTOchreclist")->isEnabled());
    choose("mnuTOchreclist");
    ASSERT_EQ(screenName(), "ChooseRecList");
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"Period 1", "Untitled -- file name: " + room12,
                                                     "Old group", "Period 4"}));
    EXPECT_FALSE(enabled("btnOK"));
    // The screen must be at least 21 wider than the widest line.
    EXPECT_GE(screen()->width(), lines().widestLine() + 21);

    clickLine(1);
    EXPECT_EQ(lines().selectedEntry(), 1);
    EXPECT_TRUE(enabled("btnOK"));
    // A click beside the lines clears the choice.
    QTest::mouseClick(&lines(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(lines().width() - 2, lines().lineRect(1).center().y()));
    settle();
    EXPECT_EQ(lines().selectedEntry(), -1);
    EXPECT_FALSE(enabled("btnOK"));

    clickLine(2);
    // Choosing the missing file shows the message and keeps the screen; the teacher file stays
    // path.
    click("btnOK");
    EXPECT_EQ(screenName(), "ChooseRecList") << "a file that has gone keeps the screen";
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back(),
              "File " + gone +
                  " was not found.  To verify or correct the file names on your list, choose \"Edit or Save "
                  "your current list of files\" from the Teacher Options menu, then click the Verify button "
                  "or the Replace button.");
    EXPECT_EQ(teacherFile(), path);

    QTest::mouseDClick(&lines(), Qt::LeftButton, Qt::NoModifier, lines().textRect(3).center());
    settle();
    ASSERT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(teacherFile(), room14);
    EXPECT_EQ(screen()->headerPath().toStdString(), room14);
    EXPECT_EQ(screen()->headerTitle().toStdString(), "Period 4");
}

TEST_F(ListChoiceScreenTest, AFileWithAnotherPasswordLeadsToTheGateway) {
    // room12 has a regular password that was not entered, so choosing it leads to the FriendorFoe
    // gateway. The teacher file is already room12 there, and typing the password with Return
    // reaches the main screen.
    setPassword(room12, PasswordKind::Regular, "R12");
    startOnList({{path, "Period 1"}, {room12, "Room 12"}});
    enterToMainMenu();
    choose("mnuTOchreclist");
    clickLine(1);
    click("btnOK");
    ASSERT_TRUE(waitFor("FriendorFoe")) << screenName().toStdString();
    EXPECT_EQ(teacherFile(), room12);
    type("R12");
    press(Qt::Key_Return);
    ASSERT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(screen()->headerPath().toStdString(), room12);
}

TEST_F(ListChoiceScreenTest, ARecordsFileFromTheDiskBecomesTheTeacherOptionsFile) {
    enterToMainMenu();
    // Cancel goes back to the main screen with the file unchanged.
    dialogs.answerFile(std::nullopt);
    choose("mnuTOchrecdisk");
    ASSERT_TRUE(waitFor("OTMainMenu"));
    EXPECT_EQ(teacherFile(), path);

    // A file whose title cannot be read (a pipe, here) is reported and the dialog comes again.
    const std::string pipe = folder.file("pipe.zog");
    // The queued answers are the pipe, OK to the error box, then room12. With the earlier
    // cancelled dialog, three open dialogs are expected in all.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    dialogs.answerFile(pipe);
    dialogs.answerMessage(DialogAnswer::Ok);
    dialogs.answerFile(room12);
    choose("mnuTOchrecdisk");
    ASSERT_EQ(screenName(), "ChooseRecDisk");
    ASSERT_TRUE(waitFor("OTMainMenu"));
    EXPECT_EQ(teacherFile(), room12);
    std::vector<std::string> opened;
    for (const auto& s : dialogs.shown())
        if (s.kind == "open") opened.push_back(s.title + " | " + s.text);
    EXPECT_EQ(opened, std::vector<std::string>(3, "Select a Records File | Records Files (*.zog)"));
}

TEST_F(ListChoiceScreenTest, AListFileFromTheDiskIsTheWorkingListAndItsFirstFileIsMaintained) {
    enterToMainMenu();
    const std::string list = folder.file("rooms.zox");
    // The list file alternates a path line and a title line, with CRLF endings. It is made
    // read-only for the notice checked at the end.
    writeText(list, room14 + "\r\nPeriod 4\r\n" + room12 + "\r\nRoom 12\r\n");
    chmod(list.c_str(), 0444);

    choose("mnuTOchlistfile");
    ASSERT_EQ(screenName(), "ChooseListDisk");
    EXPECT_TRUE(label("lblText1").startsWith("A List file holds a list of Records files."));
    // Cancel on ChooseListDisk returns to the main screen without asking for a file.
    click("btnCancel");
    ASSERT_EQ(screenName(), "OTMainMenu");

    choose("mnuTOchlistfile");
    dialogs.answerFile(list);
    click("btnOK");
    // OK with the list opens EditSave. The working list matches the file in order, remembers the
    // list file, is not marked changed, and its first file becomes the teacher file.
    ASSERT_EQ(screenName(), "EditSave");
    const RecordsList& working = mdi->settings().records.workingList;
    ASSERT_EQ(working.size(), 2);
    EXPECT_EQ(working.entry(0), (RecordsList::Entry{room14, "Period 4"}));
    EXPECT_EQ(working.entry(1), (RecordsList::Entry{room12, "Room 12"}));
    EXPECT_EQ(working.listFileName, list);
    EXPECT_FALSE(working.changed);
    EXPECT_EQ(teacherFile(), room14);
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().front(), "File " + list +
                                   " is marked \"Read Only\" (but that does not mean the Records files on "
                                   "the list are marked \"Read Only\").");
}

TEST_F(ListChoiceScreenTest, AnUnreadableListFileIsReportedAndTheDialogComesAgain) {
    enterToMainMenu();
    choose("mnuTOchlistfile");
    // The answers are a file that does not exist, OK to the error box, then a cancelled dialog,
    // which returns to the main screen.
    dialogs.answerFile(folder.file("none.zox"));
    dialogs.answerMessage(DialogAnswer::Ok);
    dialogs.answerFile(std::nullopt);
    click("btnOK");
    ASSERT_EQ(screenName(), "OTMainMenu");
    ASSERT_EQ(boxes().size(), 1u);
    // rfind at position 0 checks only that the message starts with this text; the reason that
    // follows is not compared.
    EXPECT_EQ(boxes()[0].rfind(
                  "File " + folder.file("none.zox") + " could not be opened for input as a text file:  ", 0),
              0u)
        << boxes()[0];
}

TEST_F(ListChoiceScreenTest, AnOldRecordsFileIsConvertedAndItsGamesKept) {
    testing_support::OldRecordsFileBuilder old;
    old.setTitle("Room 9");
    old.addZogletsGame(RecordsSection::ZogletsNovice,
                       testing_support::oldZogletsGame(testing_support::threeRowGlobs(), {},
                                                       testing_support::threeRowShots()),
                       69, "Ana Lima", "03-14-1999", 4711);
    const std::string source = folder.file("Room 9.rec");
    const std::string target = folder.file("Room 9.zog");
    old.write(source);
    const auto before = std::filesystem::last_write_time(source);

    enterToMainMenu();
    // The queued answers are the old file, the new file, then Cancel to the box offering another
    // conversion.
    dialogs.answerFile(source);
    dialogs.answerFile(target);
    dialogs.answerMessage(DialogAnswer::Cancel);  // no other file
    choose("mnuTOconvertrecfile");
    ASSERT_EQ(screenName(), "ConvertRecFile");
    ASSERT_TRUE(waitFor("OTMainMenu"));
    // The converted file must pass the validity checks, have the 46080-byte size and keep the
    // student. The old file's write time must be unchanged.
    EXPECT_TRUE(testing_support::fileProblems(target).empty());
    EXPECT_EQ(std::filesystem::file_size(target), 46080u);
    EXPECT_EQ(namesOf(target, RecordsSection::ZogletsNovice), std::vector<std::string>{"Ana Lima"});
    EXPECT_EQ(std::filesystem::last_write_time(source), before) << "the old file is only read";
    EXPECT_EQ(teacherFile(), path) << "converting does not change the file maintained";
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back(), "Conversion completed. Click OK to convert another file, or Cancel to exit.");
}

TEST_F(ListChoiceScreenTest, AnOldListFileIsConvertedUntilCancel) {
    const std::string source = folder.file("groups.rex");
    // Each old list line has a path, then its title with spaces after it. The converted list must
    // hold the titles trimmed, as "Room 12".
    writeText(source, testing_support::oldListText({room12 + " Room 12  ", room14 + " Period 4"}));
    enterToMainMenu();
    dialogs.answerFile(source);
    dialogs.answerFile(folder.file("groups.zox"));
    // The answers convert one file, agree to convert another, then cancel at the next source
    // dialog.
    dialogs.answerMessage(DialogAnswer::Ok);  // another
    dialogs.answerFile(std::nullopt);
    choose("mnuTOconvertlistfile");
    ASSERT_TRUE(waitFor("OTMainMenu"));
    RecordsList read;
    ASSERT_TRUE(readListFile(files, folder.file("groups.zox"), read).ok);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.entry(0), (RecordsList::Entry{room12, "Room 12"}));
    EXPECT_EQ(read.entry(1), (RecordsList::Entry{room14, "Period 4"}));
}

}  // namespace
}  // namespace quorvane::testing
