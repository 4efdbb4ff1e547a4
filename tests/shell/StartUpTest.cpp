// Start-up with real files: the default Records file beside the program, the names on the command
// line, the sound items, and the start-up Records context that every program choice brings back.
#include <QGuiApplication>
#include <QStringList>
#include <set>

#include "ShellFixture.h"
#include "records/GamesRecordsFile.h"
#include "shell/ProgramArguments.h"

namespace quorvane::testing {
namespace {

// This fixture adds helpers that read the message log, the session's Records state and the menu
// items that start-up sets.
class ShellStartUp : public ShellFixture {
protected:
    // The messages shown since the given count.
    std::vector<ScriptedDialogs::Shown> shownSince(std::size_t before) const {
        // The dialog log keeps growing across windows made within one test, so callers take its
        // size first and look only at what came after.
        return {dialogs.shown().begin() + static_cast<std::ptrdiff_t>(before), dialogs.shown().end()};
    }
    static std::vector<std::string> texts(const std::vector<ScriptedDialogs::Shown>& shown) {
        std::vector<std::string> t;
        for (const auto& s : shown)
            t.push_back(s.text);
        return t;
    }
    // records is the Records part of the session settings; the start-up context and the games file
    // are read through it.
    const SessionRecords& records() const { return mdi->settings().records; }

    void expectSoundItems(bool onChecked, bool offChecked, bool shown) {
        EXPECT_EQ(checked("mnuZOSoundOn"), onChecked);
        EXPECT_EQ(checked("mnuZOSoundOff"), offChecked);
        EXPECT_EQ(visible("mnuZOSoundOn"), shown);
        EXPECT_EQ(visible("mnuZOSoundOff"), shown);
        // The Sound On item must have an item before it, and that item is a separator that is
        // shown or hidden together with the two sound items.
        const QList<QAction*> items = mdi->menu("mnuZOMenu")->actions();
        const qsizetype at = items.indexOf(item("mnuZOSoundOn"));
        ASSERT_GT(at, 0);
        ASSERT_TRUE(items[at - 1]->isSeparator());
        EXPECT_EQ(items[at - 1]->isVisible(), shown);
    }
    // Each records item has a plain form, shown when groups are not in use, and "Your" and
    // "Others" forms, shown only when they are.
    void expectGroupItems(bool inUse) {
        for (const char* plain :
             {"mnuZONoviceRecs", "mnuZOExpertRecs", "mnuTRNoviceRecs", "mnuTRExpertRecs"}) {
            const QString name = QString::fromLatin1(plain);
            EXPECT_EQ(visible(name), !inUse) << plain;
            EXPECT_EQ(visible(name + "Your"), inUse) << plain;
            EXPECT_EQ(visible(name + "Others"), inUse) << plain;
        }
    }
};

// Start-up needs the Records file beside the program, even when the command line names another
// good Records file.
TEST_F(ShellStartUp, WithoutTheDefaultRecordsFileTheProgramEndsAfterItsMessage) {
    // Also when a good Records file is named: nothing goes on without the one beside the program.
    const std::string named = startUpFiles.recordsFile(folder.file("class/a.zog"), "Class A");
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{}, std::vector<std::string>{named}}) {
        SCOPED_TRACE(names.size());
        // Each pass makes a fresh main window, so the start is tried from the beginning every
        // time.
        makeWindow(DisplayMetrics{1280, 1024, 15, 15});
        const std::size_t before = dialogs.shown().size();
        EXPECT_FALSE(startWith(names));
        const auto shown = shownSince(before);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(
            shown[0].text,
            "Please install file Zoglets Records.zog in the same folder as application file Zoglets.exe.");
        EXPECT_EQ(shown[0].title, "File not found");
        // The welcome screen showed before the check; the pointer is normal again; no context was taken.
        EXPECT_NE(mdi->findScreen("frmHello"), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(records().started());
        // Failing this check does not create the missing default file.
        EXPECT_FALSE(std::filesystem::exists(programFolder() + "/Zoglets Records.zog"));
    }
}

// With no names, the default file becomes the games file and the only entry in the start-up list,
// and no message is shown.
TEST_F(ShellStartUp, WithoutNamesTheDefaultFileIsTheGamesFile) {
    const std::string path = defaultRecordsFile("Room 12 Algebra");
    ASSERT_TRUE(startWith({}));
    EXPECT_TRUE(dialogs.shown().empty());
    const RecordsContext& games = records().games;
    EXPECT_EQ(games.gamesFile.path, path);
    EXPECT_EQ(games.gamesFile.title, "Room 12 Algebra");
    EXPECT_FALSE(games.gamesFile.readOnly);
    ASSERT_EQ(games.startUpList.size(), 1);
    EXPECT_EQ(games.startUpList.entry(0), (RecordsList::Entry{path, "Room 12 Algebra"}));
    EXPECT_EQ(records().startUpContext(), games);
    expectGroupItems(false);
    EXPECT_NE(mdi->findScreen("frmHello"), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The path has blanks, an apostrophe and dots in its folder names, yet it stays one name.
// startUpCommandFrom drops only the first argument, which is the program's own name.
TEST_F(ShellStartUp, OneArgumentWithBlanksAndDotsInItsFoldersIsOneRecordsFile) {
    defaultRecordsFile();
    const std::string path =
        startUpFiles.recordsFile(folder.file("Mrs Ana's class.files/v1.2 term/group b.zog"), "Group B");
    // As the program gets it: the program's own name first, then the one argument.
    const StartUpCommand command = startUpCommandFrom(
        QStringList{QStringLiteral("/opt/quorvane/quorvane"), QString::fromStdString(path)},
        QString::fromStdString(programFolder()));
    ASSERT_EQ(command.names, std::vector<std::string>{path});
    EXPECT_EQ(command.programFolder, programFolder());

    // Starting from the parsed command works the same as startWith: the named file becomes the
    // games file.
    ASSERT_TRUE(mdi->start(command));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(records().games.gamesFile.path, path);
    EXPECT_EQ(records().games.gamesFile.title, "Group B");
    ASSERT_EQ(records().games.startUpList.size(), 1);
    expectGroupItems(false);
}

// Each name on the command line that start-up refuses gives exactly one message titled "Quorvane",
// and the start fails. GAME.ZOM, missingList and missingRecords are never created, so some
// messages come from the name alone.
TEST_F(ShellStartUp, NamesThatEndTheProgramWithTheirMessage) {
    const std::string savedGrid = StartUpFiles::bytesFile(folder.file("work/parabola.zoe"), 1024);
    // The two .zog files below differ only in folder and length, and the length leads to different
    // messages.
    const std::string oldGame = StartUpFiles::bytesFile(folder.file("old games/best.zog"), 1024);
    const std::string shortFile = StartUpFiles::bytesFile(folder.file("short.zog"), 45000);
    const std::string oldRecords = StartUpFiles::bytesFile(folder.file("class A.rec"), 512);
    const std::string missingList = folder.file("lists/none.zox");
    const std::string missingRecords = folder.file("gone.zog");
    struct Case {
        std::vector<std::string> names;
        std::string message;
    };
    const Case cases[] = {
        {{savedGrid},
         "Please start \"Quorvane\" from the Program Manager, and then Open file " + savedGrid +
             " from there."},
        {{folder.file("GAME.ZOM")},
         "Please start \"Quorvane\" from the Program Manager, and then Open file " + folder.file("GAME.ZOM") +
             " from there."},
        {{oldGame},
         "File " + oldGame +
             " used a format for saved games which is no longer supported, for security reasons."},
        {{shortFile}, "File " + shortFile + " is not the correct length for a Records file."},
        {{oldRecords},
         "Please start \"Quorvane\" from the Program Manager, select Teacher Options, and then "
         "use the option to convert to the new format file " +
             oldRecords + "."},
        {{missingList}, "File " + missingList + " was not found."},
        {{missingRecords}, "File " + missingRecords + " was not found."},
        // A later name ends the program all the same, after the good ones before it.
        {{programFolder() + "/Zoglets Records.zog", oldRecords},
         "Please start \"Quorvane\" from the Program Manager, select Teacher Options, and then use the "
         "option to convert to the new format file " +
             oldRecords + "."},
    };
    // The default file is made once, so every case gets past the first check and fails only on its
    // own names.
    defaultRecordsFile();
    for (const Case& c : cases) {
        // The trace shows the last name, which is the one that ends the start.
        SCOPED_TRACE(c.names.back());
        makeWindow(DisplayMetrics{1280, 1024, 15, 15});
        const std::size_t before = dialogs.shown().size();
        EXPECT_FALSE(startWith(c.names));
        const auto shown = shownSince(before);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].title, "Quorvane");
        EXPECT_FALSE(records().started());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // Nothing was written on the way out.
    EXPECT_EQ(std::filesystem::file_size(oldGame), 1024u);
    EXPECT_EQ(std::filesystem::file_size(shortFile), 45000u);
}

// A read-only games file is accepted with a single warning. It stays marked read-only each time a
// program is chosen, and mayOfferGame then refuses to offer it.
TEST_F(ShellStartUp, ReadOnlyGamesFileIsAnnouncedOnceAndNeverOffered) {
    defaultRecordsFile();
    const std::string path = startUpFiles.recordsFile(folder.file("shared/locked.zog"), "Locked");
    StartUpFiles::makeReadOnly(path);
    ASSERT_TRUE(startWith({path}));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              "File " + path +
                  " is marked \"Read Only\".  You will not be able to save record scoring games in it.");
    EXPECT_EQ(dialogs.shown()[0].title, "Quorvane");
    // mnuPZO appears twice, so choosing a program again also leaves the warning unrepeated.
    for (const char* program : {"mnuPZO", "mnuPTR", "mnuPTO", "mnuPEG", "mnuPZO"}) {
        item(program)->trigger();
        EXPECT_TRUE(records().games.gamesFile.readOnly) << program;
        EXPECT_FALSE(mayOfferGame(records().games.gamesFile, 0, 500, false)) << program;
    }
    EXPECT_EQ(dialogs.shown().size(), 1u) << "announced at start-up only";
    // The teacher's file, taken from the same games file, is read-only as well.
    EXPECT_TRUE(records().teacherFile.readOnly);
}

// The read-only warning for the first name comes before the refusal of the second name, and that
// refusal still ends the program. So records() is never started, even though the first name was
// good.
TEST_F(ShellStartUp, MessagesComeInOrderAndTheLastOneEndsTheProgram) {
    defaultRecordsFile();
    const std::string locked = startUpFiles.recordsFile(folder.file("locked.zog"), "Locked");
    StartUpFiles::makeReadOnly(locked);
    const std::string grid = folder.file("graphs.ezo");
    EXPECT_FALSE(startWith({locked, grid}));
    EXPECT_EQ(texts(dialogs.shown()),
              (std::vector<std::string>{
                  "File " + locked +
                      " is marked \"Read Only\".  You will not be able to save record scoring games in it.",
                  "Please start \"Quorvane\" from the Program Manager, and then Open file " + grid +
                      " from there."}));
    EXPECT_FALSE(records().started());
}

// The list file holds path and title lines in turn, ending with CRLF. The first entry becomes the
// games file, and its sound-off setting makes Sound Off checked and the items shown.
TEST_F(ShellStartUp, EveryProgramItemRestoresTheStartUpContext) {
    defaultRecordsFile();
    const std::string a = startUpFiles.recordsFile(folder.file("groups/a.zog"), "Group A", {true, false});
    const std::string b = startUpFiles.recordsFile(folder.file("groups/b.zog"), "Group B");
    const std::string c = startUpFiles.recordsFile(folder.file("groups/c.zog"), "Group C");
    const std::string list =
        StartUpFiles::textFile(folder.file("lists/school.zox"), {a, "Group A", b, "Group B", c, "Group C"});
    ASSERT_TRUE(startWith({list}));
    EXPECT_TRUE(dialogs.shown().empty());
    const RecordsContext startUp = records().startUpContext();
    EXPECT_EQ(startUp.gamesFile.path, a);
    EXPECT_TRUE(startUp.gamesFile.sound.soundOff);
    EXPECT_EQ(startUp.startUpList.size(), 3);
    EXPECT_EQ(startUp.startUpList.listFileName, list);
    EXPECT_TRUE(startUp.groupsInUse);
    expectGroupItems(true);
    expectSoundItems(false, true, true);

    // The hook records the games context at the moment each program is chosen, so the test can
    // check it runs after the restore.
    std::vector<RecordsContext> seenByHook;
    mdi->setBeforeProgramChosen([&](Program) { seenByHook.push_back(records().games); });
    int recordsScreens = 0;
    // The opener counts how often the Zoglets novice records screen is reached.
    mdi->setItemOpener(MenuItemId::ZONoviceRecs, [&](const MenuChoice&) { ++recordsScreens; });

    for (const char* program : {"mnuPEG", "mnuPLQ", "mnuPZO", "mnuPTR", "mnuPTO"}) {
        SCOPED_TRACE(program);
        // What Teacher Options or a student may have changed meanwhile.
        SessionRecords& r = mdi->settings().records;
        r.games.gamesFile = {b, "Group B", false, {false, true}};
        r.games.startUpList.clear();
        r.games.groupsInUse = false;
        PasswordField matched{};
        matched.fill(7);
        r.teacherVisit.enteredMatches = {matched};
        r.teacherVisit.homeMatches = {matched};
        r.teacherVisit.pendingMasterAction = 2;
        mdi->setGroupsInUse(false);
        item("mnuZOSoundOn")->trigger();

        // Choosing any program puts back the start-up games context, clears the teacher visit, and
        // sets the sound and group items from the start-up file again.
        item(program)->trigger();
        EXPECT_EQ(records().games, startUp);
        EXPECT_EQ(seenByHook.back(), startUp) << "the hook runs after the restore";
        EXPECT_EQ(records().teacherVisit, TeacherVisit{});
        EXPECT_FALSE(mdi->settings().soundOn);
        expectSoundItems(false, true, true);
        expectGroupItems(true);
    }
    // Teacher Options starts on the games' Records file with the start-up list, at its last entry.
    EXPECT_EQ(records().teacherFile, (NamedRecordsFile{a, "Group A", false}));
    EXPECT_EQ(records().shownFile, records().teacherFile);
    EXPECT_EQ(records().workingList, startUp.startUpList);
    EXPECT_EQ(records().listPosition, 2);

    // A records item of a game shows the games' Records file.
    mdi->settings().records.shownFile = {c, "Group C", false};
    item("mnuPZO")->trigger();
    // The "Your" form of the Zoglets novice records item reaches the opener registered for
    // ZONoviceRecs once, and it sets the shown file to the games file a.
    item("mnuZONoviceRecsYour")->trigger();
    EXPECT_EQ(recordsScreens, 1);
    EXPECT_EQ(records().shownFile, (NamedRecordsFile{a, "Group A", false}));
}

// With no list, Teacher Options empties any working list, sets the position to -1 and opens on the
// default file.
TEST_F(ShellStartUp, TeacherOptionsWithOnlyTheDefaultFileHasNoList) {
    const std::string path = defaultRecordsFile("Main");
    ASSERT_TRUE(startWith({}));
    mdi->settings().records.workingList.append("/elsewhere/x.zog", "X");
    item("mnuPTO")->trigger();
    EXPECT_TRUE(records().workingList.empty());
    EXPECT_EQ(records().listPosition, -1);
    EXPECT_EQ(records().teacherFile, (NamedRecordsFile{path, "Main", false}));
}

TEST_F(ShellStartUp, SoundItemsFollowTheGamesFileAndItsLock) {
    struct Case {
        bool off, locked;
        bool onChecked, offChecked, shown;
    };
    // Sound Off follows the file's off flag, and the lock hides both sound items and their
    // separator.
    const Case cases[] = {
        {false, false, true, false, true},
        {true, false, false, true, true},
        {false, true, true, false, false},
        {true, true, false, true, false},
    };
    // n gives each case its own file name.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.off) + std::to_string(c.locked));
        makeWindow(DisplayMetrics{1280, 1024, 15, 15});
        // Each case names its own file: the default one stays as it is.
        defaultRecordsFile();
        const std::string path = startUpFiles.recordsFile(
            folder.file("sound/" + std::to_string(n++) + ".zog"), "Sound", {c.off, c.locked});
        ASSERT_TRUE(startWith({path}));
        EXPECT_EQ(mdi->settings().soundOn, !c.off);
        expectSoundItems(c.onChecked, c.offChecked, c.shown);

        // A student's choice lasts until a program is chosen; then the file's setting is back.
        item("mnuPZO")->trigger();
        // When the sound items are shown, the student picks the opposite setting, which lasts only
        // until the next program is chosen.
        if (c.shown) {
            item(c.off ? "mnuZOSoundOn" : "mnuZOSoundOff")->trigger();
            EXPECT_EQ(mdi->settings().soundOn, c.off);
        }
        // Leaving Zoglets and coming back restores the file's sound setting and the item states.
        item("mnuPTR")->trigger();
        item("mnuPZO")->trigger();
        EXPECT_EQ(mdi->settings().soundOn, !c.off);
        expectSoundItems(c.onChecked, c.offChecked, c.shown);
        // Removing the default file lets the next case create it from scratch.
        std::filesystem::remove(programFolder() + "/Zoglets Records.zog");
    }
}

// The session generator's seed comes from the clock, which is set before each main window is made.
// Five draws each fall in [0, 1) and are all different.
TEST_F(ShellStartUp, TheSessionGeneratorIsSeededFromTheClock) {
    auto draws = [this] {
        std::vector<double> values;
        for (int i = 0; i < 5; ++i) {
            values.push_back(mdi->settings().random().next());
            EXPECT_GE(values.back(), 0.0);
            EXPECT_LT(values.back(), 1.0);
        }
        return values;
    };
    clock.setNow(1'790'000'000'000);
    makeWindow(DisplayMetrics{1280, 1024, 15, 15});
    const std::vector<double> first = draws();
    makeWindow(DisplayMetrics{1280, 1024, 15, 15});
    // The same clock reading gives the same five values in a fresh window.
    EXPECT_EQ(draws(), first) << "the same time gives the same sequence";
    // A reading one unit later gives a different sequence.
    clock.setNow(1'790'000'000'001);
    makeWindow(DisplayMetrics{1280, 1024, 15, 15});
    EXPECT_NE(draws(), first);
    EXPECT_EQ(std::set<double>(first.begin(), first.end()).size(), first.size());
}

// Only the first argument is dropped. Blanks, quotes and non-ASCII letters are kept as they are,
// with the last coming back as UTF-8 bytes in a std::string.
TEST_F(ShellStartUp, OnlyTheProgramsOwnNameIsLeftOut) {
    const StartUpCommand none =
        startUpCommandFrom(QStringList{QStringLiteral("quorvane")}, QStringLiteral("/opt/q"));
    EXPECT_TRUE(none.names.empty());
    EXPECT_EQ(none.programFolder, "/opt/q");
    const StartUpCommand several =
        startUpCommandFrom(QStringList{QStringLiteral("quorvane"), QStringLiteral("a b.zog"),
                                       QStringLiteral("\"x.zox\""), QStringLiteral("Zoë's.zog")},
                           QStringLiteral("/opt/q"));
    EXPECT_EQ(several.names, (std::vector<std::string>{"a b.zog", "\"x.zox\"", "Zo\xc3\xab's.zog"}));
}

}  // namespace
}  // namespace quorvane::testing
