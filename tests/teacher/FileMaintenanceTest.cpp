// CreateRecFile, NewTitle and SoundSet through their models, and the read-only forms of the screens.
#include <sys/stat.h>

#include "TeacherTestSupport.h"
#include "records/RecordsFile.h"
#include "teacher/CreateRecFileModel.h"
#include "teacher/NewTitleModel.h"
#include "teacher/PasswdsModel.h"
#include "teacher/SoundSetModel.h"
#include "teacher/TeacherHeader.h"

namespace quorvane {
namespace {

using namespace teacher_testing;
using testing_support::readAll;

// enterWith gives the Records file at path a regular password and records it as both the entered
// and home matches, as if the teacher had come in with that password.
class FileMaintenanceTest : public TeacherFixture {
protected:
    void enterWith(const std::string& password) {
        setPassword(path, PasswordKind::Regular, password);
        records.teacherVisit.enteredMatches = {passwordsOf(path).regular};
        records.teacherVisit.homeMatches = records.teacherVisit.enteredMatches;
    }
};

TEST_F(FileMaintenanceTest, CreatedFileIsWholeWithTheSourcesPasswordsAndSoundSettings) {
    enterWith("ABC");
    setPassword(path, PasswordKind::Master, "MASTER1");
    ASSERT_EQ(storeSoundSettings(access, path, true, true), 0);
    ASSERT_EQ(storeTitle(access, path, "Room 12"), 0);
    admit(path, RecordsSection::ZogletsNovice, 30, "Ann");
    records.teacherVisit.enteredMatches = records.teacherVisit.homeMatches;

    const std::string made = dir.file("new class.zog");
    dialogs.answerFile(made);
    std::vector<std::string> shown;
    // The callbacks turn each progress step into text. The trace expects 46 entries: "started", 44
    // record texts running from " 2 of 45" to " 45 of 45", then "finished". Record 1 produces no
    // recordDone text.
    CreateRecFileModel::Progress progress;
    progress.started = [&] { shown.push_back("started"); };
    progress.recordDone = [&](int n) { shown.push_back(CreateRecFileModel::progressText(n)); };
    progress.finished = [&] { shown.push_back("finished"); };
    CreateRecFileModel model(context);
    EXPECT_EQ(model.ok(progress).next, TeacherScreen::Stay);
    ASSERT_TRUE(model.created());

    ASSERT_EQ(shown.size(), 46u);
    EXPECT_EQ(shown.front(), "started");
    EXPECT_EQ(shown[1], " 2 of 45");
    EXPECT_EQ(shown[44], " 45 of 45");
    EXPECT_EQ(shown.back(), "finished");
    // Creation must make exactly one wait on the fake clock, of 1000.
    EXPECT_EQ(clock.waits(), std::vector<int>{1000});

    const std::vector<std::uint8_t> bytes = readAll(made);
    // 46080 bytes is the expected size of any newly made Records file; the other creation tests
    // check it too.
    ASSERT_EQ(bytes.size(), 46080u);
    const SectionIndex source = indexOf(path, RecordsSection::ZogletsNovice);
    const SectionIndex record1 = indexOf(made, RecordsSection::ZogletsNovice);
    // The new file takes both passwords and both sound settings from the source's ZogletsNovice
    // index record, but not its title (empty) and not its students (count 0).
    EXPECT_EQ(record1.regularPassword, source.regularPassword);
    EXPECT_EQ(record1.masterPassword, source.masterPassword);
    EXPECT_TRUE(record1.soundInitiallyOff());
    EXPECT_TRUE(record1.soundIsLocked());
    EXPECT_EQ(record1.title.text(), "");
    EXPECT_EQ(record1.count, 0);

    // The made file becomes the teacher file, with an empty title and not read-only. Its header
    // then shows the placeholder title.
    EXPECT_EQ(records.teacherFile, (NamedRecordsFile{made, "", false}));
    EXPECT_EQ(teacherHeader(records.teacherFile).title, "(no title given yet)");
    const std::string start = "File \"" + made + "\" has been created.  \n\nYou can give";
    // Only the start of createdText is compared exactly; the source file is then looked for
    // anywhere in the rest.
    EXPECT_EQ(model.createdText().substr(0, start.size()), start);
    EXPECT_NE(model.createdText().find("were copied from file \"" + path + "\"."), std::string::npos);
    EXPECT_EQ(dialogs.shown().at(0).kind, "save");
    EXPECT_EQ(dialogs.shown().at(0).title, "Create a New Records File");
}

// Even though the existing file holds a student, it is rewritten whole. Its bytes must equal
// initialFileBytes built from the source's index record, and its TrackerNovice count returns to 0.
TEST_F(FileMaintenanceTest, CreatingOverAnExistingRecordsFileReplacesItWholeUnderItsLock) {
    const std::string existing = dir.file("old.zog");
    createRecords(existing);
    admit(existing, RecordsSection::TrackerNovice, 12, "Tia");
    dialogs.answerFile(existing);
    CreateRecFileModel model(context);
    EXPECT_EQ(model.ok().next, TeacherScreen::Stay);
    const std::vector<std::uint8_t> bytes = readAll(existing);
    ASSERT_EQ(bytes.size(), 46080u);
    EXPECT_EQ(indexOf(existing, RecordsSection::TrackerNovice).count, 0);
    EXPECT_EQ(bytes, RecordsFile::initialFileBytes(indexOf(path, RecordsSection::ZogletsNovice)));
}

TEST_F(FileMaintenanceTest, CreateRecFileNeedsTheHomePasswordAndStopsAtACancelledDialog) {
    dialogs.answerFile(std::nullopt);
    // A cancelled save dialog goes straight back to the main menu.
    EXPECT_EQ(CreateRecFileModel(context).ok().next, TeacherScreen::MainMenu);

    // The teacher came in with another file's password: the games' Records file asks for its own.
    setPassword(path, PasswordKind::Regular, "ABC");
    const std::string made = dir.file("made.zog");
    dialogs.answerFile(made);
    // The regular password changed after entry, so the entered matches no longer fit the home
    // file. The model sends the teacher to the gateway and no file is made.
    EXPECT_EQ(CreateRecFileModel(context).ok().next, TeacherScreen::Gateway);
    EXPECT_FALSE(files.exists(made));
}

TEST_F(FileMaintenanceTest, TitleTakesSixtyCharactersAndRefusesTheSixtyFirstWithABeep) {
    ASSERT_EQ(storeTitle(access, path, "  Old title "), 0);
    NewTitleModel model(context);
    // The title stored with spaces around it is read back trimmed. OK stays disabled until the
    // text differs.
    ASSERT_EQ(model.open().next, TeacherScreen::Stay);
    EXPECT_EQ(model.text(), "Old title");
    EXPECT_FALSE(model.okEnabled());
    model.setText("");
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(model.type('A' + i % 26)) << i;
    EXPECT_TRUE(tones.tones().empty());
    EXPECT_FALSE(model.type('Z'));
    // A refused character records exactly one tone and leaves the text at 60 characters.
    EXPECT_EQ(tones.tones(), (std::vector<RecordingToneGenerator::Tone>{{261, 160}}));
    EXPECT_EQ(model.text().size(), 60u);
    // A selected character is replaced, and keys that are not characters always go to the box.
    EXPECT_TRUE(model.keyAllowed('Z', 60, 1));
    EXPECT_TRUE(model.keyAllowed(8, 60, 0));
    // setText keeps only the first 60 characters of longer text.
    model.setText(std::string(70, 'x'));
    EXPECT_EQ(model.text(), std::string(60, 'x'));
}

TEST_F(FileMaintenanceTest, NewTitleGoesIntoEveryIndexRecordAndTheGamesTitleUntilTheProgramEnds) {
    // The start-up list has the games file as entry 0 and another file as entry 1. newVisit starts
    // a fresh visit on that context.
    RecordsContext context0;
    context0.gamesFile.path = path;
    context0.startUpList.append(path, "");
    context0.startUpList.append(dir.file("b.zog"), "Group B");
    records.takeStartUpContext(context0);
    newVisit();

    NewTitleModel model(context);
    ASSERT_EQ(model.open().next, TeacherScreen::Stay);
    model.setText("  Algebra 7B  ");
    ASSERT_TRUE(model.okEnabled());
    // The trimmed title is written into every section's index record. It also replaces the teacher
    // file's title, the start-up games file title and list entry 0, but not entry 1. After
    // restoreStartUpContext the games file carries it too.
    EXPECT_EQ(model.ok().next, TeacherScreen::MainMenu);
    for (RecordsSection section : kAllSections)
        EXPECT_EQ(indexOf(path, section).title.text(), "Algebra 7B") << shortNameOf(section);
    EXPECT_EQ(records.teacherFile.title, "Algebra 7B");
    EXPECT_EQ(records.startUpContext().gamesFile.title, "Algebra 7B");
    EXPECT_EQ(records.startUpContext().startUpList.entry(0).title, "Algebra 7B");
    EXPECT_EQ(records.startUpContext().startUpList.entry(1).title, "Group B");
    records.restoreStartUpContext();
    EXPECT_EQ(records.games.gamesFile.title, "Algebra 7B");
}

TEST_F(FileMaintenanceTest, SoundSettingsAreWrittenToRecordOne) {
    SoundSetModel model(context);
    ASSERT_EQ(model.open().next, TeacherScreen::Stay);
    // A fresh file opens with both sound options off and the controls enabled, not bold.
    EXPECT_EQ(model.settings(), (SoundSettings{false, false}));
    EXPECT_TRUE(model.controlsEnabled());
    EXPECT_FALSE(model.optionsBold());
    model.chooseSoundOff(true);
    model.chooseLocked(true);
    EXPECT_EQ(model.ok().next, TeacherScreen::MainMenu);
    const SectionIndex record1 = indexOf(path, RecordsSection::ZogletsNovice);
    // OK writes 1 into both fields of record one. A second model reads them back as true, true.
    EXPECT_EQ(record1.soundOff, 1);
    EXPECT_EQ(record1.soundLocked, 1);

    SoundSetModel again(context);
    ASSERT_EQ(again.open().next, TeacherScreen::Stay);
    EXPECT_EQ(again.settings(), (SoundSettings{true, true}));
}

TEST_F(FileMaintenanceTest, AReadOnlyFileOffersNoChangeOnAnyMaintenanceScreen) {
    ASSERT_EQ(storeSoundSettings(access, path, true, false), 0);
    // The file is made read-only on disk and marked read-only in the records state. Each model
    // must still open, but none may write or show a dialog.
    chmod(path.c_str(), 0444);
    records.teacherFile.readOnly = true;
    const std::vector<std::uint8_t> before = readAll(path);

    SoundSetModel sound(context);
    ASSERT_EQ(sound.open().next, TeacherScreen::Stay);
    EXPECT_EQ(sound.settings(), (SoundSettings{true, false}));
    EXPECT_FALSE(sound.controlsEnabled());
    EXPECT_TRUE(sound.optionsBold());
    // With the controls disabled, choosing an option leaves the settings unchanged, and OK stays
    // on the screen.
    sound.chooseSoundOff(false);
    EXPECT_EQ(sound.settings(), (SoundSettings{true, false}));
    EXPECT_EQ(sound.ok().next, TeacherScreen::Stay);

    NewTitleModel title(context);
    ASSERT_EQ(title.open().next, TeacherScreen::Stay);
    title.setText("Changed");
    EXPECT_FALSE(title.okEnabled());
    EXPECT_EQ(title.ok().next, TeacherScreen::Stay);

    PasswdsModel passwords(context);
    ASSERT_EQ(passwords.open().next, TeacherScreen::Stay);
    passwords.choose(PasswdsModel::Option::SetPassword);
    EXPECT_FALSE(passwords.okEnabled());
    EXPECT_EQ(passwords.ok().next, TeacherScreen::Stay);

    EXPECT_EQ(readAll(path), before);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FileMaintenanceTest, AnUnreadableFileBringsBackTheWelcomeScreen) {
    records.teacherFile.path = dir.file("missing.zog");
    // A Cancel answer is queued for each open, because each model reports the unreadable file in a
    // message box before going to the welcome screen.
    dialogs.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(NewTitleModel(context).open().next, TeacherScreen::Welcome);
    dialogs.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(SoundSetModel(context).open().next, TeacherScreen::Welcome);
}

TEST(TeacherHeaderTest, LongPathsAreLeftAligned) {
    // The path is centred at 80 characters and left-aligned from 81.
    EXPECT_TRUE(teacherHeader({std::string(80, 'p'), "T", false}).pathCentred);
    EXPECT_FALSE(teacherHeader({std::string(81, 'p'), "T", false}).pathCentred);
    EXPECT_EQ(teacherHeader({"a.zog", "T", false}).title, "T");
}

}  // namespace
}  // namespace quorvane
