// The list screens of Teacher Options through the main window: making a list by the add dialog loop,
// and the list editor (selecting, moving, deleting, verifying, saving, help and leaving).
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TeacherScreenFixture.h"
#include "teacher/screens/EditSave.h"
#include "teacher/screens/SelectableLines.h"

namespace quorvane::testing {
namespace {

// Drives the Teacher Options list screens through the main window and checks both what they draw
// and what they store. The fixture enters Teacher Options on a games' file with a blank password
// to reach OTMainMenu, builds Records files in the test folder with chosen titles, and makes a
// list by queuing one file answer per file followed by a cancel. Its helpers then read the editor
// back two ways: the display lines of the active EditSave screen, and the paths of the settings'
// working list. Helpers that reach the editor need an EditSave screen to be active, so makeList
// comes before them.
class ListScreenTest : public TeacherScreenTest {
protected:
    // Teacher Options entered on the fresh games' file (blank password), at OTMainMenu.
    void toMainMenu() {
        // The fresh file opens on IntroMakePasswd, and Continue then Cancel reaches the main menu
        // without making a password.
        ASSERT_EQ(enter(), "IntroMakePasswd");
        click("btnContinue");
        click("btnCancel");
        ASSERT_EQ(screenName(), "OTMainMenu");
    }

    // A Records file in the test folder with the given title in its record 1.
    std::string recordsFile(const std::string& name, const std::string& title) {
        const std::string made = folder.file(name);
        createRecords(made);
        // An empty title leaves record 1 as createRecords made it, and the editor then shows that
        // file as "(Untitled)".
        if (!title.empty()) {
            std::unique_ptr<RandomAccessFile> file;
            // Each step expects status 0 with EXPECT rather than ASSERT, so a failure is reported
            // but the helper goes on and still returns the path.
            EXPECT_EQ(access.openRecordsExclusive(made, file, AccessPurpose::Change), 0);
            SectionIndex first;
            EXPECT_EQ(access.readSectionIndex(made, *file, 1, first), 0);
            // Only the section index read as number 1 gets the title; the editor's title for a
            // file is taken from it.
            first.title.set(title);
            EXPECT_EQ(access.writeSectionIndex(made, *file, 1, first), 0);
            file->close();
        }
        return made;
    }
    // Five Records files "f0.zog" .. "f4.zog" titled "T0" .. "T4".
    std::vector<std::string> fiveFiles() {
        std::vector<std::string> made;
        for (int i = 0; i < 5; ++i)
            made.push_back(recordsFile("f" + std::to_string(i) + ".zog", "T" + std::to_string(i)));
        return made;
    }

    // "Create a List of existing Records Files", the files chosen one by one, then Cancel.
    void makeList(const std::vector<std::string>& chosen) {
        choose("mnuTOcreatelist");
        ASSERT_EQ(screenName(), "MakeNewList");
        for (const std::string& file : chosen)
            dialogs.answerFile(file);
        // The cancelled answer ends the dialog loop. All the answers are queued before OK is
        // clicked, so they are ready when the loop asks.
        dialogs.answerFile(std::nullopt);
        click("btnOK");
        ASSERT_EQ(screenName(), "EditSave");
    }

    // This is null whenever the active screen is not an EditSave, so lines() and the helpers built
    // on it need the editor open.
    EditSave* editor() const { return qobject_cast<EditSave*>(mdi->activeScreen()); }
    SelectableLines& lines() const { return editor()->lines(); }
    std::vector<std::string> shownLines() const {
        std::vector<std::string> texts;
        for (const auto& line : lines().lines())
            texts.push_back(line.text.toStdString());
        return texts;
    }
    const RecordsList& workingList() const { return mdi->settings().records.workingList; }
    std::vector<std::string> listedPaths() const {
        std::vector<std::string> paths;
        // lastIndex is the index of the last entry itself, hence the inclusive bound: a
        // three-entry list is walked for i = 0, 1, 2.
        for (int i = 0; i <= workingList().lastIndex(); ++i)
            paths.push_back(workingList().entry(i).path);
        return paths;
    }

    // A click on a display line (two per entry: the path, then the title), near its left end.
    void clickLine(int line) {
        const QRect r = lines().lineRect(line);
        // The click lands 8 pixels in from the line's left edge, at its vertical middle.
        QTest::mouseClick(&lines(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 8, r.center().y()));
        // Runs pending events so the click's effects are visible before the next check.
        settle();
    }
    void clickPath(int entry) { clickLine(2 * entry); }
    void clickTitle(int entry) { clickLine(2 * entry + 1); }
    // A click beside the lines at the height of the given point.
    void clickBackground(int y) {
        // The click lands 3 pixels from the right edge of the lines widget, at the given height,
        // which the tests expect to hit no line.
        QTest::mouseClick(&lines(), Qt::LeftButton, Qt::NoModifier, QPoint(lines().width() - 3, y));
        settle();
    }
    void closeActiveWindow() {
        // Closes the window frame around the active screen, as its window button would, instead of
        // going through the screen's Exit button.
        mdi->activeScreen()->parentWidget()->close();
        settle();
        // The short wait between two settles lets events that the close posts later be handled
        // before the test looks at the screen.
        QTest::qWait(20);
        settle();
    }

    static std::string contentOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // A missing or unreadable file gives an empty string, because both iterators then start at
        // end of stream.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeText(const std::string& file, const std::string& text) {
        // Binary mode keeps the "\r\n" pairs exactly as written, with no newline translation.
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
};

TEST_F(ListScreenTest, TheDialogLoopOfRecordsAndListFilesMakesTheListShownInTheEditor) {
    const std::string p1 = recordsFile("p1.zog", "Period 1");
    const std::string p2 = recordsFile("p2.zog", "Period 2");
    // p3 has no title, so the editor is expected to show it as "(Untitled)".
    const std::string p3 = recordsFile("p3.zog", "");
    const std::string p4 = recordsFile("p4.zog", "Period 4");
    const std::string p5 = recordsFile("p5.zog", "Period 5");
    const std::string listed = folder.file("others.zox");
    // A list file holds two CRLF-terminated lines per entry, the path and then the title; choosing
    // it in the loop adds both of its entries.
    writeText(listed, p4 + "\r\nPeriod 4\r\n" + p5 + "\r\nPeriod 5\r\n");
    toMainMenu();

    makeList({p1, p2, p3, listed});
    std::vector<std::string> titles;
    for (const auto& s : dialogs.shown())
        if (s.kind == "open") titles.push_back(s.title);
    // Each later dialog title names the last file chosen and the running count. After p1, p2 and
    // p3 the count is 3, and the list file brings two more, so the last title reads "Last of 5
    // files" with p5.
    EXPECT_EQ(titles, (std::vector<std::string>{"Select a Records File or List File", "Last file:  " + p1,
                                                "Last of 2 files:  " + p2, "Last of 3 files:  " + p3,
                                                "Last of 5 files:  " + p5}));
    EXPECT_EQ(shownLines(), (std::vector<std::string>{p1, "Period 1", p2, "Period 2", p3, "(Untitled)", p4,
                                                      "Period 4", p5, "Period 5"}));
    for (std::size_t i = 0; i < lines().lines().size(); ++i)
        EXPECT_EQ(lines().lines()[i].underlined, i % 2 == 1) << "titles underlined, paths not: line " << i;
    // The list keeps the name of the list file read during the loop, yet it still counts as
    // changed because it was never saved.
    EXPECT_EQ(workingList().listFileName, listed);
    EXPECT_TRUE(workingList().changed);
    EXPECT_EQ(label("lblHeading"), "List of Records Files");

    for (const char* b : {"btnExit", "btnHelp", "btnSave", "btnVerify", "btnAdd"})
        EXPECT_TRUE(enabled(b)) << b;
    // Replace, Move and Delete are present but disabled until an entry is selected.
    for (const char* b : {"btnReplace", "btnMove", "btnDelete"}) {
        EXPECT_TRUE(shown(b)) << b;
        EXPECT_FALSE(enabled(b)) << b << " waits for a selection";
    }
    EXPECT_FALSE(teacherMenu()->isEnabled()) << "the Teacher Options menu is disabled in the editor";
}

TEST_F(ListScreenTest, MakingAListThatStaysEmptyOrIsCancelledLeadsBackToTheMainMenu) {
    toMainMenu();
    const std::size_t before = dialogs.shown().size();
    choose("mnuTOcreatelist");
    // Cancel at MakeNewList returns before any file dialog, so the count of shown dialogs is
    // unchanged.
    click("btnCancel");
    EXPECT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(dialogs.shown().size(), before) << "Cancel asks for no file";

    choose("mnuTOcreatelist");
    // Cancelling the very first file dialog leaves the list empty. An empty list leads back to the
    // main menu with editing unavailable.
    dialogs.answerFile(std::nullopt);
    click("btnOK");
    EXPECT_EQ(screenName(), "OTMainMenu");
    EXPECT_TRUE(workingList().empty());
    EXPECT_FALSE(item("mnuTOeditsave")->isEnabled()) << "no list to edit";
}

TEST_F(ListScreenTest, AClickOnEitherLineSelectsTheEntryAndTheBackgroundClearsIt) {
    const auto files = fiveFiles();
    toMainMenu();
    makeList({files[0], files[1], files[2]});

    clickTitle(1);
    EXPECT_EQ(lines().selectedEntry(), 1) << "path and title of the entry drawn selected";
    EXPECT_EQ(editor()->editor().selected(), 1);
    for (const char* b : {"btnReplace", "btnMove", "btnDelete"})
        EXPECT_TRUE(enabled(b)) << b;

    clickPath(2);
    EXPECT_EQ(lines().selectedEntry(), 2) << "the previous selection is cleared";

    clickBackground(lines().lineRect(1).center().y());
    EXPECT_EQ(lines().selectedEntry(), -1);
    for (const char* b : {"btnReplace", "btnMove", "btnDelete"})
        EXPECT_FALSE(enabled(b)) << b;

    // Entry 0 is selected first, so that the check shows Verify dropping an existing selection.
    clickTitle(0);
    click("btnVerify");
    EXPECT_EQ(lines().selectedEntry(), -1) << "Verify clears the selection first";
}

// One move scenario: the entry selected, where the second click lands and on which entry, and the
// expected list order given as fiveFiles numbers.
struct MoveCase {
    const char* name;
    int selected;
    // clickedEntry is used only for Path and Title; BelowLast and AboveFirst ignore it.
    enum { Path, Title, BelowLast, AboveFirst } click;
    int clickedEntry;
    std::vector<int> order;  // the files' numbers in list order afterwards
};

class ListMoveTest : public ListScreenTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ListMoveTest, TheSelectedFileGoesWhereTheClickSaysAndTheOthersMakeRoom) {
    const MoveCase& c = GetParam();
    const auto files = fiveFiles();
    toMainMenu();
    makeList(files);
    // Saved first, so that the move alone marks the list changed.
    dialogs.answerFile(folder.file("five.zox"));
    click("btnSave");
    ASSERT_FALSE(workingList().changed);

    clickTitle(c.selected);
    click("btnMove");
    EXPECT_TRUE(editor()->editor().moving());
    // Moving mode hides every usual button and text label, leaving only the move prompts and
    // Cancel Move.
    for (const char* hidden : {"btnExit", "btnHelp", "btnSave", "btnVerify", "btnAdd", "btnReplace",
                               "btnMove", "btnDelete", "lblText1", "lblText2"})
        EXPECT_FALSE(shown(hidden)) << hidden << " hidden while moving";
    EXPECT_EQ(label("lblMove1"), "Now click where you want the selected file moved to.");
    EXPECT_EQ(label("lblMove2"), "(Click on a file name, or above the first, or below the last.)");
    EXPECT_TRUE(enabled("btnCancelMove"));

    switch (c.click) {
        case MoveCase::Path:
            clickPath(c.clickedEntry);
            break;
        case MoveCase::Title:
            clickTitle(c.clickedEntry);
            break;
        case MoveCase::BelowLast:
            clickBackground(lines().lineRect(9).bottom() + 2);
            break;
        case MoveCase::AboveFirst:
            // A click at y = 1 is expected to count as above the first entry.
            clickBackground(1);
            break;
    }
    std::vector<std::string> expected;
    for (int i : c.order)
        expected.push_back(files[static_cast<std::size_t>(i)]);
    EXPECT_EQ(listedPaths(), expected);
    EXPECT_EQ(shownLines()[0], expected[0]) << "the display follows";
    // Entry 4 must carry the title of the file that ended up last, which shows that titles move
    // together with their paths.
    EXPECT_EQ(workingList().entry(4).title, "T" + std::to_string(c.order[4]));
    EXPECT_TRUE(workingList().changed);
    EXPECT_FALSE(editor()->editor().moving());
    EXPECT_EQ(lines().selectedEntry(), -1);
    EXPECT_FALSE(shown("btnCancelMove"));
    for (const char* back : {"btnExit", "btnSave", "btnAdd", "lblText1", "lblText2"})
        EXPECT_TRUE(shown(back)) << back;
}

// In these cases a path click puts the file before that entry and a title click puts it after.
// Dropping entry 3 on entry 0's path gives 3,0,1,2,4; dropping entry 4 on entry 1's title gives
// 0,1,4,2,3; dropping entry 0 on entry 1's title gives 1,0,2,3,4.
INSTANTIATE_TEST_SUITE_P(
    Moves, ListMoveTest,
    ::testing::Values(MoveCase{"FirstBelowTheLast", 0, MoveCase::BelowLast, 0, {1, 2, 3, 4, 0}},
                      MoveCase{"FourthOntoTheFirstsPath", 3, MoveCase::Path, 0, {3, 0, 1, 2, 4}},
                      MoveCase{"LastOntoTheSecondsTitle", 4, MoveCase::Title, 1, {0, 1, 4, 2, 3}},
                      MoveCase{"FirstDownOntoTheSecondsTitle", 0, MoveCase::Title, 1, {1, 0, 2, 3, 4}},
                      MoveCase{"ThirdAboveTheFirst", 2, MoveCase::AboveFirst, 0, {2, 0, 1, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListScreenTest, CancelMoveAndAClickOnTheFilesOwnPlaceChangeNothing) {
    const auto files = fiveFiles();
    toMainMenu();
    makeList({files[0], files[1], files[2]});
    dialogs.answerFile(folder.file("three.zox"));
    click("btnSave");

    clickPath(1);
    click("btnMove");
    // Cancel Move leaves moving mode but keeps entry 1 selected, so Move is enabled again at once.
    click("btnCancelMove");
    EXPECT_FALSE(editor()->editor().moving());
    EXPECT_TRUE(enabled("btnMove")) << "the selection is kept";
    EXPECT_EQ(listedPaths(), (std::vector<std::string>{files[0], files[1], files[2]}));

    // Dropping entry 1 on its own path leaves both the order and the unchanged state as saved, so
    // Exit afterwards has no question to ask.
    click("btnMove");
    clickPath(1);
    EXPECT_EQ(listedPaths(), (std::vector<std::string>{files[0], files[1], files[2]}));
    EXPECT_FALSE(workingList().changed) << "moved to its own place";
    click("btnExit");
    EXPECT_EQ(screenName(), "OTMainMenu") << "nothing to ask about";
}

TEST_F(ListScreenTest, BackspaceAndDeleteRemoveTheSelectedEntryAndAnEmptyListCannotBeSavedOrVerified) {
    const auto files = fiveFiles();
    toMainMenu();
    makeList({files[0], files[1]});

    clickTitle(0);
    // Backspace acts on the selected entry, as Delete does.
    press(Qt::Key_Backspace);
    EXPECT_EQ(listedPaths(), (std::vector<std::string>{files[1]}));
    EXPECT_EQ(shownLines(), (std::vector<std::string>{files[1], "T1"}));
    EXPECT_FALSE(enabled("btnDelete")) << "the selection went with the entry";

    // The previous delete took the selection with it, so this Backspace has no entry to act on.
    press(Qt::Key_Backspace);
    EXPECT_EQ(listedPaths().size(), 1u) << "Backspace without a selection deletes nothing";

    clickPath(0);
    // Deleting the only entry empties the list. Save and Verify are then disabled, while Add and
    // Exit stay usable.
    click("btnDelete");
    EXPECT_TRUE(workingList().empty());
    EXPECT_TRUE(shownLines().empty());
    EXPECT_FALSE(enabled("btnSave"));
    EXPECT_FALSE(enabled("btnVerify"));
    EXPECT_TRUE(enabled("btnAdd"));
    EXPECT_TRUE(enabled("btnExit"));

    // Leaving with the empty list: the question about the changes, then the games' file.
    answer(DialogAnswer::Ok);
    // Leaving an empty, changed list asks about the changes, answered OK, and the main menu
    // returns to the games' file the fixture entered with.
    click("btnExit");
    ASSERT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(screen()->headerPath().toStdString(), path);
    EXPECT_EQ(mdi->settings().records.teacherFile.path, path);
}

TEST_F(ListScreenTest, AddAndReplaceTakeTheChosenFilesWithTheirTitles) {
    const auto files = fiveFiles();
    toMainMenu();
    makeList({files[0], files[1]});

    dialogs.answerFile(files[2]);
    // Add opens one dialog per click. Its title names the current last file and the count, here 2
    // files ending in files[1].
    click("btnAdd");
    EXPECT_EQ(dialogs.shown().back().title, "Last of 2 files:  " + files[1]);
    EXPECT_EQ(listedPaths(), (std::vector<std::string>{files[0], files[1], files[2]})) << "one file a click";

    clickTitle(1);
    dialogs.answerFile(files[4]);
    click("btnReplace");
    EXPECT_EQ(dialogs.shown().back().title, "Select a Replacement Records File");
    EXPECT_EQ(listedPaths(), (std::vector<std::string>{files[0], files[4], files[2]}));
    EXPECT_EQ(shownLines()[3], "T4");

    clickTitle(1);
    // Cancelling the Replace dialog leaves entry 1 as it was.
    dialogs.answerFile(std::nullopt);
    click("btnReplace");
    EXPECT_EQ(listedPaths(), (std::vector<std::string>{files[0], files[4], files[2]})) << "Cancel keeps it";
}

TEST_F(ListScreenTest, VerifyReportsEachMissingFileAndMarksItsLines) {
    const auto files = fiveFiles();
    toMainMenu();
    makeList({files[0], files[1], files[2]});

    click("btnVerify");
    EXPECT_EQ(messages().back(), "All files named in this list were found.");
    for (const auto& line : lines().lines())
        EXPECT_EQ(line.colour, QColor(Qt::black));

    // Removing files[1] makes list entry #2 missing; the message counts entries from 1.
    std::filesystem::remove(files[1]);
    const std::size_t before = dialogs.shown().size();
    click("btnVerify");
    const std::vector<std::string> all = messages();
    EXPECT_EQ(
        std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
        (std::vector<std::string>{"List entry #2 is incorrect:  file " + files[1] + " was not found."}));
    const auto& shown = lines().lines();
    EXPECT_NE(shown[2].colour, QColor(Qt::black)) << "the missing file's path stands out";
    EXPECT_NE(shown[3].colour, QColor(Qt::black)) << "and its title";
    EXPECT_EQ(shown[0].colour, QColor(Qt::black));
    EXPECT_EQ(shown[4].colour, QColor(Qt::black));

    clickTitle(1);
    // Deleting an entry is a change, and every line returns to black after it, so the Verify marks
    // are cleared.
    click("btnDelete");
    for (const auto& line : lines().lines())
        EXPECT_EQ(line.colour, QColor(Qt::black)) << "marks go with any change";
}

TEST_F(ListScreenTest, SaveWritesTwoLinesAFileAndExitThenTakesTheFirstFileWithoutAsking) {
    const auto files = fiveFiles();
    // An untitled file in the list shows how an empty title is saved and read back.
    const std::string untitled = recordsFile("untitled.zog", "");
    toMainMenu();
    makeList({files[2], untitled, files[0]});
    const std::string saved = folder.file("class list.zox");

    dialogs.answerFile(saved);
    click("btnSave");
    // The Save dialog is second from last, because the confirmation message is shown after it.
    EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 2].title, "Save List in File");
    EXPECT_EQ(messages().back(), "Your list has been saved in file \"" + saved + "\".");
    // Each entry is saved as path CRLF title CRLF. The untitled file gets an empty title line, not
    // "(Untitled)".
    EXPECT_EQ(contentOf(saved), files[2] + "\r\nT2\r\n" + untitled + "\r\n\r\n" + files[0] + "\r\nT0\r\n");
    EXPECT_FALSE(workingList().changed);
    EXPECT_EQ(workingList().listFileName, saved);

    const std::size_t before = dialogs.shown().size();
    // Nothing is asked after a save. The main menu then takes the list's first entry, files[2]
    // titled "T2", as its current file.
    click("btnExit");
    ASSERT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(dialogs.shown().size(), before) << "nothing asked";
    EXPECT_EQ(screen()->headerPath().toStdString(), files[2]);
    EXPECT_EQ(screen()->headerTitle(), "T2");
    EXPECT_TRUE(teacherMenu()->isEnabled()) << "the menu comes back with OTMainMenu";
    EXPECT_TRUE(item("mnuTOeditsave")->isEnabled());

    // The saved list read again from the disk opens the editor with the same lines.
    choose("mnuTOchlistfile");
    dialogs.answerFile(saved);
    click("btnOK");
    ASSERT_EQ(screenName(), "EditSave");
    EXPECT_EQ(shownLines(),
              (std::vector<std::string>{files[2], "T2", untitled, "(Untitled)", files[0], "T0"}));
    EXPECT_FALSE(teacherMenu()->isEnabled());
}

TEST_F(ListScreenTest, ExitAsksAboutUnsavedChangesAndStaysWhenTheFirstFileIsGone) {
    const auto files = fiveFiles();
    toMainMenu();
    makeList({files[1], files[3]});

    // The queued Cancel answers the "Changes Not Saved" question, so the editor stays open with
    // all four lines.
    answer(DialogAnswer::Cancel);
    click("btnExit");
    EXPECT_EQ(screenName(), "EditSave") << "Cancel stays";
    EXPECT_EQ(dialogs.shown().back().title, "Changes Not Saved");
    EXPECT_EQ(dialogs.shown().back().text,
              "Changes to your list have not been saved on disk.  Do you want to exit anyway?");
    EXPECT_EQ(shownLines().size(), 4u);

    // With the first entry's file gone, Exit reports the missing file and stays, without asking
    // about the changes.
    std::filesystem::remove(files[1]);
    click("btnExit");
    EXPECT_EQ(screenName(), "EditSave");
    EXPECT_EQ(messages().back(), "File " + files[1] + " was not found.") << "asked before the changes";

    // The copy makes the first entry's file exist again with title "T3" inside it, yet the
    // expected title afterwards is "T1", the one kept in the list.
    std::filesystem::copy_file(files[3], files[1]);
    answer(DialogAnswer::Ok);
    click("btnExit");
    ASSERT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(dialogs.shown().back().title, "Changes Not Saved");
    EXPECT_EQ(mdi->settings().records.teacherFile.path, files[1]);
    EXPECT_EQ(mdi->settings().records.teacherFile.title, "T1");
}

TEST_F(ListScreenTest, TheWindowButtonLeadsToTheMainMenuWithoutTheChecks) {
    const auto files = fiveFiles();
    toMainMenu();
    makeList({files[0]});
    // The only listed file is removed and the list is unsaved, yet closing the window asks about
    // neither.
    std::filesystem::remove(files[0]);
    const std::size_t before = dialogs.shown().size();
    closeActiveWindow();
    EXPECT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(dialogs.shown().size(), before) << "neither the missing file nor the changes are mentioned";
    EXPECT_TRUE(teacherMenu()->isEnabled());
}

TEST_F(ListScreenTest, HelpTakesThePlaceOfTheListUntilItsOK) {
    const auto files = fiveFiles();
    toMainMenu();
    makeList({files[0], files[1]});
    // Entry 1 is selected before Help, to show that Help clears the selection.
    clickTitle(1);

    click("btnHelp");
    EXPECT_EQ(label("lblHelpHeading"), "Help for Editing a List of Records Files");
    EXPECT_EQ(label("lblHelp1"),
              "A List file is a convenient way to offer users the opportunity to see "
              "several Records files.  A list can have up to 11 files.");
    EXPECT_TRUE(label("lblHelp2").contains("starts \"Quorvane\" with a List file"));
    EXPECT_TRUE(label("lblHelp5").startsWith("To verify the existence of files on the list"));
    for (const char* hidden : {"picList", "btnExit", "btnSave", "btnDelete", "lblText1", "lblText2"})
        EXPECT_FALSE(shown(hidden)) << hidden;

    // Backspace does nothing while Help is shown, even though an entry was selected before.
    press(Qt::Key_Backspace);
    EXPECT_EQ(listedPaths().size(), 2u) << "Backspace deletes nothing behind the help";

    click("btnHelpOK");
    EXPECT_TRUE(shown("picList"));
    EXPECT_FALSE(shown("lblHelpHeading"));
    EXPECT_TRUE(enabled("btnSave"));
    EXPECT_EQ(lines().selectedEntry(), -1) << "Help cleared the selection";
    EXPECT_EQ(shownLines().size(), 4u);
}

TEST_F(ListScreenTest, TheScreenWidensForALongPathAndKeepsItsNormalWidthOtherwise) {
    const auto files = fiveFiles();
    // A 90-character file name makes a path wider than the normal 600-pixel list.
    const std::string longName = std::string(90, 'n') + ".zog";
    const std::string longPath = recordsFile(longName, "Long");
    toMainMenu();
    makeList({files[0]});
    EXPECT_EQ(lines().width(), 600) << "short paths: the normal width";
    const int normal = editor()->width();

    closeActiveWindow();
    makeList({files[0], longPath});
    const int widest = lines().widestLine();
    // Checks that the long path really needs more than 600 pixels. The widget must then be at
    // least as wide as the widest line plus 21, or as the main window's width less 80 if that is
    // smaller.
    ASSERT_GT(widest + 21, 600);
    EXPECT_GE(lines().width(), std::min(widest + 21, mdi->width() - 80));
    EXPECT_GT(editor()->width(), normal);
}

}  // namespace
}  // namespace quorvane::testing
