// The file maintenance screens through the main window: NewTitle, SoundSet and CreateRecFile, the
// window buttons of the frame, and a read-only file, which offers no change anywhere.
#include <QLineEdit>
#include <filesystem>

#include "TeacherScreenFixture.h"

namespace quorvane::testing {
namespace {

using Section = RecordsSection;

// Drives the teacher maintenance screens through the main multi-document window. Each test chooses
// menu items, types into controls and clicks them, then reads the records file or the settings
// back to see what was stored. NewTitle must limit the title to sixty characters, trim it, and
// write it into each of the four section indexes and into the games' start-up context. SoundSet
// reads and writes the sound flags. CreateRecFile copies the passwords and the sound setting into
// a new file, which becomes the Teacher Options file. The remaining tests check that window
// buttons lead back to OTMainMenu and finally end the visit, and that a read-only file disables
// every control that could change it.
class MaintenanceScreenTest : public TeacherScreenTest {
protected:
    // Reads the ZogletsNovice index of a file. That index holds the sound flags and the title that
    // these tests check.
    SectionIndex record1(const std::string& file) { return indexOf(file, Section::ZogletsNovice); }
    // Closes the subwindow that holds the active screen, as its window button would. Settling,
    // waiting briefly and settling again lets the queued close event, and the screen switch it
    // causes, finish before the test looks.
    void closeActiveWindow() {
        mdi->activeScreen()->parentWidget()->close();
        settle();
        QTest::qWait(20);
        settle();
    }
};

TEST_F(MaintenanceScreenTest, ANewTitleTakesSixtyCharactersRefusesTheSixtyFirstAndReachesTheGames) {
    ASSERT_EQ(enter(), "IntroMakePasswd");
    // On a new file with no password, Continue and then Cancel on IntroMakePasswd reach the main
    // menu without setting any password.
    click("btnContinue");
    click("btnCancel");
    ASSERT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(screen()->headerTitle(), "(no title given yet)");
    choose("mnuTOnewtitle");
    ASSERT_EQ(screenName(), "NewTitle");
    EXPECT_TRUE(item("mnuTOnewtitle")->isChecked());
    EXPECT_FALSE(enabled("btnOK")) << "OK waits for a change";

    // The title is exactly sixty characters, as the next line asserts, so typing it fills the box
    // to its limit.
    const std::string sixty = "Room 12 -- Algebra I, second period, spring term 2026 -- ABC";
    ASSERT_EQ(sixty.size(), 60u);
    type(sixty.c_str());
    EXPECT_EQ(control<QLineEdit>("txtTitle")->text().toStdString(), sixty);
    // No beep yet, because all sixty characters were accepted.
    EXPECT_TRUE(tones.tones().empty());
    type("E");
    EXPECT_EQ(control<QLineEdit>("txtTitle")->text().toStdString(), sixty) << "a 61st character is refused";
    EXPECT_EQ(tones.tones(), (std::vector<RecordingToneGenerator::Tone>{{261, 160}})) << "with a beep";
    // Backspace frees one place, so the next character is accepted: the title becomes the first 59
    // characters followed by Z.
    press(Qt::Key_Backspace);
    type("Z");
    EXPECT_EQ(control<QLineEdit>("txtTitle")->text().toStdString(), sixty.substr(0, 59) + "Z");

    click("btnOK");
    ASSERT_EQ(screenName(), "OTMainMenu");
    const std::string title = sixty.substr(0, 59) + "Z";
    EXPECT_EQ(screen()->headerTitle().toStdString(), title);
    // Each section's stored title is compared after trimBlanks, because the stored field may carry
    // blanks that the typed title does not.
    for (Section s :
         {Section::ZogletsNovice, Section::ZogletsExpert, Section::TrackerNovice, Section::TrackerExpert})
        EXPECT_EQ(trimBlanks(indexOf(path, s).title.text()), title);
    EXPECT_EQ(mdi->settings().records.startUpContext().gamesFile.title, title)
        << "the games show the new title until the program ends";
    EXPECT_FALSE(item("mnuTOnewtitle")->isChecked()) << "OTMainMenu unchecks the items";
}

TEST_F(MaintenanceScreenTest, TheTitleBoxShowsTheCurrentTitleSelectedAndTypingReplacesIt) {
    setPassword(path, PasswordKind::Regular, "T1");
    enterWith("T1");
    choose("mnuTOnewtitle");
    EXPECT_FALSE(enabled("btnOK")) << "nothing changed yet";
    auto* box = control<QLineEdit>("txtTitle");
    // setText puts the blanks in directly. The later assertions show that OK stores the title
    // trimmed.
    box->setText("  Period 3  ");
    click("btnOK");
    choose("mnuTOnewtitle");
    box = control<QLineEdit>("txtTitle");
    EXPECT_EQ(box->text(), "Period 3") << "blanks trimmed";
    EXPECT_EQ(box->selectedText(), "Period 3") << "all of it selected";
    // Because the whole text was selected, typing replaces it instead of appending to it.
    type("Period 4");
    EXPECT_EQ(box->text(), "Period 4");
    // Cancel drops the typed text, so the header keeps the stored title.
    click("btnCancel");
    EXPECT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(screen()->headerTitle(), "Period 3");
}

TEST_F(MaintenanceScreenTest, SoundSettingsAreReadAndWrittenInRecordOne) {
    setPassword(path, PasswordKind::Regular, "T1");
    enterWith("T1");
    choose("mnuTOsound(0)");
    ASSERT_EQ(screenName(), "SoundSet");
    // A fresh file has sound on and switchable. The option is not bold here; in the read-only test
    // at the end it is.
    EXPECT_TRUE(control<QRadioButton>("optOn")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("optCanSwitch")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("optOn")->font().bold());
    control<QRadioButton>("optOff")->click();
    control<QRadioButton>("optCannotSwitch")->click();
    click("btnOK");
    EXPECT_EQ(screenName(), "OTMainMenu");
    // Choosing Off and Cannot Switch stores 1 in each flag.
    EXPECT_EQ(record1(path).soundOff, 1);
    EXPECT_EQ(record1(path).soundLocked, 1);

    choose("mnuTOsound(0)");
    EXPECT_TRUE(control<QRadioButton>("optOff")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("optCannotSwitch")->isChecked());
    control<QRadioButton>("optOn")->click();
    click("btnCancel");
    EXPECT_EQ(record1(path).soundOff, 1) << "Cancel writes nothing";
}

// Gives the source two passwords and writes sound off and a title straight into the first section
// index. The test can then see which of these the new file copies (the passwords and the sound)
// and which it leaves out (the title).
TEST_F(MaintenanceScreenTest, ACreatedFileHasTheSourcesPasswordsAndSoundAndBecomesTheTeacherOptionsFile) {
    setPassword(path, PasswordKind::Regular, "T1");
    setPassword(path, PasswordKind::Master, "M1");
    {
        std::unique_ptr<RandomAccessFile> file;
        ASSERT_EQ(access.openRecordsExclusive(path, file, AccessPurpose::Change), 0);
        SectionIndex first;
        ASSERT_EQ(access.readSectionIndex(path, *file, 1, first), 0);
        first.soundOff = 1;
        first.title.set("Old class");
        ASSERT_EQ(access.writeSectionIndex(path, *file, 1, first), 0);
        file->close();
    }
    enterWith("T1");
    choose("mnuTOcreaterecfile");
    ASSERT_EQ(screenName(), "CreateRecFile");
    // Answering the file dialog with nullopt acts as cancelling it.
    dialogs.answerFile(std::nullopt);
    click("btnOK");
    EXPECT_EQ(screenName(), "OTMainMenu") << "a cancelled dialog leads back";

    const std::string made = folder.file("new class.zog");
    choose("mnuTOcreaterecfile");
    dialogs.answerFile(made);
    click("btnOK");
    // After a successful create, the screen stays on CreateRecFile to show its report.
    ASSERT_EQ(screenName(), "CreateRecFile");
    EXPECT_EQ(dialogs.shown().back().title, "Create a New Records File");
    EXPECT_EQ(dialogs.shown().back().startPath, folder.path())
        << "the dialog opens in the file's folder without naming the file, which Enter would replace";
    // This is the size of a freshly created records file.
    EXPECT_EQ(std::filesystem::file_size(made), 46080u);
    EXPECT_TRUE(passwordIs(made, PasswordKind::Regular, "T1"));
    EXPECT_TRUE(passwordIs(made, PasswordKind::Master, "M1"));
    EXPECT_EQ(record1(made).soundOff, 1);
    EXPECT_EQ(trimBlanks(record1(made).title.text()), "") << "the new file has no title";
    EXPECT_TRUE(
        label("lblCreated").startsWith(QString::fromStdString("File \"" + made + "\" has been created.  ")));
    EXPECT_TRUE(
        label("lblCreated").contains(QString::fromStdString("were copied from file \"" + path + "\".")));
    EXPECT_EQ(control<QLabel>("lblProgress")->text(), " 45 of 45");
    EXPECT_FALSE(shown("lblWait"));
    // The new file becomes the open Teacher Options file: the header shows its path and no title,
    // and the settings point teacherFile at it.
    EXPECT_EQ(screen()->headerPath(), QString::fromStdString(made));
    EXPECT_EQ(screen()->headerTitle(), "(no title given yet)");
    EXPECT_EQ(mdi->settings().records.teacherFile.path, made);

    closeActiveWindow();
    EXPECT_EQ(screenName(), "OTMainMenu") << "a maintenance screen's window button leads to OTMainMenu";
}

// Closing OTSeeRecs returns to OTMainMenu and unchecks its menu item. Closing OTMainMenu then
// leaves no screen open and hides and disables the teacher menu.
TEST_F(MaintenanceScreenTest, ClosingTheMainScreenEndsTheVisitAndHidesTheMenu) {
    ASSERT_EQ(enter(), "IntroMakePasswd");
    click("btnContinue");
    click("btnCancel");
    choose("mnuTOzoNovice(0)");
    ASSERT_EQ(screenName(), "OTSeeRecs");
    closeActiveWindow();
    ASSERT_EQ(screenName(), "OTMainMenu");
    EXPECT_FALSE(item("mnuTOzoNovice(0)")->isChecked());
    closeActiveWindow();
    EXPECT_EQ(mdi->openScreenCount(), 0);
    EXPECT_FALSE(teacherMenu()->isVisible());
    EXPECT_FALSE(teacherMenu()->isEnabled());
    EXPECT_FALSE(item("mnuPTO")->isChecked());
}

TEST_F(MaintenanceScreenTest, AReadOnlyFileOffersNoChangeAnywhere) {
    // The two admitted games give ranks to select. Admitting games and setting the password write
    // to the file, so both happen before it is made read-only.
    admit(path, Section::ZogletsNovice, 30, "Ann");
    admit(path, Section::ZogletsNovice, 20, "Bo");
    setPassword(path, PasswordKind::Regular, "T1");
    makeReadOnly(path);
    enterWith("T1");
    EXPECT_FALSE(item("mnuTOnewtitle")->isEnabled());
    EXPECT_FALSE(item("mnuTOpasswords")->isEnabled());
    // The records item at index 0 is hidden for this file, so the one at index 1 is chosen below.
    EXPECT_FALSE(item("mnuTOzoNovice(0)")->isVisible());

    choose("mnuTOzoNovice(1)");
    ASSERT_NE(records(), nullptr);
    clickRank(1);
    EXPECT_TRUE(enabled("btnReplay"));
    EXPECT_TRUE(enabled("btnCopy"));
    EXPECT_FALSE(enabled("btnChange"));
    EXPECT_FALSE(enabled("btnDelete"));
    // Copy fills the holding area with a ZogletsNovice record, yet Paste stays disabled on that
    // same section of the read-only file.
    click("btnCopy");
    clickRank(1);
    EXPECT_FALSE(enabled("btnPaste")) << "not even with the same kind of section held";

    choose("mnuTOsound(1)");
    ASSERT_EQ(screenName(), "SoundSet");
    // Every control of SoundSet is disabled, OK and Cancel included, so the screen only shows the
    // stored settings.
    for (const char* name : {"optOn", "optOff", "optCanSwitch", "optCannotSwitch", "btnOK", "btnCancel"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    EXPECT_TRUE(control<QRadioButton>("optOn")->font().bold()) << "the settings shown in bold";
    EXPECT_TRUE(control<QRadioButton>("optOn")->isChecked());
}

}  // namespace
}  // namespace quorvane::testing
