/*
 * Exercises startUp, which turns the command-line names and the program folder into a
 * RecordsContext, the sound menu items and a list of messages, or decides to end the program. The
 * fixture makes a fresh program folder for each test and writes real Records files with
 * createRecordsFile, then patches in a chosen title and sound flags. startUp runs against a
 * RecordsAccess built from a POSIX file system, a FakeClock, ScriptedDialogs and a NoBusyPointer.
 * The tests cover a missing or non-regular default file, FIFOs, list files that make groups, the
 * eleven-file limit, names that end the program with advice, and read-only games files whose games
 * are never offered.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "RecordsTestSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/HangGuard.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/GamesRecordsFile.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFileCreation.h"
#include "records/StartUp.h"

namespace quorvane {
namespace {

using namespace testing_support;

class StartUpTest : public ::testing::Test {
protected:
    // startUp looks for its default Records file in this folder, so the folder must exist before
    // defaultFile writes into it or a test expects it to be missing.
    void SetUp() override {
        program_ = dir_.file("program");
        std::filesystem::create_directories(program_);
    }

    // Creates the parent folders first so that nested test paths work, then writes a fresh Records
    // file with the given sound flags. It overwrites the title bytes and returns the path so that
    // calls can be chained. The title must be at most 60 characters, because the blank padding is
    // 60 minus its length.
    std::string recordsFile(const std::string& path, const std::string& title, bool soundOff = false,
                            bool soundLocked = false) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        SectionIndex record1 = freshRecord1();
        record1.soundOff = soundOff ? 1 : 0;
        record1.soundLocked = soundLocked ? 1 : 0;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(createRecordsFile(files_, path, record1).ok());
        std::vector<std::uint8_t> bytes = readAll(path);
        // For example, "Our school" (10 characters) gets 50 blanks, so exactly 60 bytes are copied
        // in from offset 672.
        std::string padded = title + std::string(60 - title.size(), ' ');
        std::copy(padded.begin(), padded.end(), bytes.begin() + 672);
        writeAll(path, bytes);
        return path;
    }
    // This is the file startUp falls back to when no usable name is given, and the one
    // checkDefaultRecordsFile requires.
    std::string defaultFile(const std::string& title = "Our school") {
        return recordsFile(program_ + "/Zoglets Records.zog", title);
    }

    // Each call is independent and reads the files as they are at that moment, so one test can
    // call it several times.
    StartUpResult start(const std::vector<std::string>& args) { return startUp(access_, args, program_); }

    // Keeps only the texts, in order, so that a test can compare the whole message list in one
    // step.
    static std::vector<std::string> texts(const StartUpResult& r) {
        std::vector<std::string> t;
        for (const auto& m : r.messages)
            t.push_back(m.text);
        return t;
    }

    TempDir dir_;
    std::string program_;
    PosixFileSystem files_;
    FakeClock clock_;
    ScriptedDialogs dialogs_;
    NoBusyPointer busy_;
    // Declared last because members are initialised in declaration order, and RecordsAccess takes
    // references to the four members above it.
    RecordsAccess access_{files_, clock_, dialogs_, busy_};
};

// With no arguments and no default file, the program ends with exactly one notice, which names
// both files.
TEST_F(StartUpTest, MissingDefaultRecordsFileEndsTheProgram) {
    StartUpResult r = start({});
    EXPECT_TRUE(r.endProgram);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].title, "File not found");
    EXPECT_EQ(r.messages[0].text,
              "Please install file Zoglets Records.zog in the same folder as application file Zoglets.exe.");
}

// A directory under the default file's name gives the same "File not found" notice as a file that
// is absent.
TEST_F(StartUpTest, AFolderInPlaceOfTheDefaultFileCountsAsMissing) {
    std::filesystem::create_directories(program_ + "/Zoglets Records.zog/inside");  // a folder of that name
    std::optional<FileNotice> n = checkDefaultRecordsFile(files_, program_);
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->title, "File not found");
}

// FIFOs in place of the files start-up reads end the program with a message at once, never wait.
TEST_F(StartUpTest, FifosNamedAtStartUpAreRefusedAtOnce) {
    // Opening a FIFO for reading blocks until a writer appears, so each check below must refuse
    // the FIFO before it opens it. The guard is created first so that it covers every step of the
    // test.
    HangGuard guard(10);
    const std::string defaultPath = program_ + "/Zoglets Records.zog";
    ASSERT_EQ(mkfifo(defaultPath.c_str(), 0644), 0);
    std::optional<FileNotice> n = checkDefaultRecordsFile(files_, program_);
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->text, "Attempting to access file Zoglets Records.zog failed: not a regular file");
    // Replaces the FIFO with a real default file so that the later start calls get past the
    // default-file check and reach their named arguments.
    std::filesystem::remove(defaultPath);
    defaultFile();

    const std::string list = dir_.file("class.zox");
    const std::string records = dir_.file("class.zog");
    ASSERT_EQ(mkfifo(list.c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(records.c_str(), 0644), 0);
    // The .zox FIFO is refused as a list file with the "not a regular file" reason. The .zog FIFO
    // is refused as a Records file of the wrong length. back() takes the final message in each
    // case.
    StartUpResult r = start({list});
    EXPECT_TRUE(r.endProgram);
    EXPECT_EQ(texts(r).back(),
              "File " + list + " could not be opened for input as a text file:  not a regular file");
    r = start({records});
    EXPECT_TRUE(r.endProgram);
    EXPECT_EQ(texts(r).back(), "File " + records + " is not the correct length for a Records file.");
}

TEST_F(StartUpTest, WithoutNamesTheDefaultFileIsTheGamesFile) {
    defaultFile("Our school");
    StartUpResult r = start({});
    ASSERT_FALSE(r.endProgram) << (r.messages.empty() ? "" : r.messages[0].text);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.context.gamesFile.path, program_ + "/Zoglets Records.zog");
    EXPECT_EQ(r.context.gamesFile.title, "Our school");
    EXPECT_FALSE(r.context.gamesFile.readOnly);
    // A single games file still makes a one-entry start-up list, titled from the file.
    EXPECT_EQ(r.context.startUpList.size(), 1);
    EXPECT_EQ(r.context.startUpList.entry(0).title, "Our school");
    EXPECT_FALSE(r.context.groupsInUse);
    // A fresh file has sound on and unlocked, which gives {true, false, true}.
    EXPECT_EQ(r.soundItems, (SoundItems{true, false, true}));
}

TEST_F(StartUpTest, SoundItemsFollowTheGamesFile) {
    // From the three cases: the first item is true only while sound is on, the second is its
    // opposite, and the third is true unless sound is locked. For example, {true, true} gives
    // {false, true, false}.
    EXPECT_EQ(soundItemsFor({false, false}), (SoundItems{true, false, true}));
    EXPECT_EQ(soundItemsFor({true, false}), (SoundItems{false, true, true}));
    EXPECT_EQ(soundItemsFor({true, true}), (SoundItems{false, true, false}));

    defaultFile();
    // Naming this file on the command line makes it the games file, so its two flags, rather than
    // the default file's, decide soundItems.
    const std::string quiet = recordsFile(dir_.file("quiet.zog"), "Quiet", true, true);
    StartUpResult r = start({quiet});
    EXPECT_TRUE(r.context.gamesFile.sound.soundOff);
    EXPECT_TRUE(r.context.gamesFile.sound.soundLocked);
    EXPECT_FALSE(r.context.gamesFile.sound.soundOn());
    EXPECT_EQ(r.soundItems, (SoundItems{false, true, false}));
}

TEST_F(StartUpTest, AnArgumentWithBlanksAndDotsInItsFoldersIsOneName) {
    defaultFile();
    // The blanks and dots in the folder names must not split the argument or be taken as its
    // extension; only the final ".zog" counts.
    const std::string path = recordsFile(dir_.file("Class files.2027/Room 4.b/My Class.zog"), "Room four");
    StartUpResult r = start({path});
    ASSERT_FALSE(r.endProgram) << texts(r).front();
    EXPECT_EQ(r.context.gamesFile.path, path);
    EXPECT_EQ(r.context.gamesFile.title, "Room four");
    EXPECT_EQ(r.context.startUpList.entry(0).path, path);
}

TEST_F(StartUpTest, NamesThatEndTheProgramWithAdvice) {
    defaultFile();
    const std::string saved = dir_.file("old game.zog");
    writeAll(saved, std::vector<std::uint8_t>(1024, 0));
    const std::string odd = dir_.file("odd.ZOG");
    writeAll(odd, std::vector<std::uint8_t>(4000, 0));
    struct Case {
        std::string name;
        std::string message;
    };
    const std::vector<Case> cases = {
        {saved, "File " + saved +
                    " used a format for saved games which is no longer supported, for security reasons."},
        {odd, "File " + odd + " is not the correct length for a Records file."},
        {"/home/ana/work.zoe",
         "Please start \"Quorvane\" from the Program Manager, and then Open file /home/ana/work.zoe from "
         "there."},
        {"grid.EZO",
         "Please start \"Quorvane\" from the Program Manager, and then Open file grid.EZO from there."},
        {"game.zom",
         "Please start \"Quorvane\" from the Program Manager, and then Open file game.zom from there."},
        {"/a/old.rec",
         "Please start \"Quorvane\" from the Program Manager, select Teacher Options, and then use the "
         "option to "
         "convert to the new format file /a/old.rec."},
        {dir_.file("absent.zog"), "File " + dir_.file("absent.zog") + " was not found."},
        {dir_.file("absent.zox"), "File " + dir_.file("absent.zox") + " was not found."},
    };
    for (const Case& c : cases) {
        StartUpResult r = start({c.name});
        EXPECT_TRUE(r.endProgram) << c.name;
        EXPECT_EQ(texts(r), std::vector<std::string>{c.message});
    }
}

TEST_F(StartUpTest, AListFileOfThreeRecordsFilesMakesGroups) {
    defaultFile();
    const std::string a = recordsFile(dir_.file("groups/a.zog"), "Title in a");
    const std::string b = recordsFile(dir_.file("groups/b.zog"), "Title in b");
    const std::string c = recordsFile(dir_.file("groups/c.zog"), "Title in c");
    const std::string list = dir_.file("groups/class lists.v2/term.zox");
    std::filesystem::create_directories(std::filesystem::path(list).parent_path());
    // The list file alternates a Records file path and a group title on each line, ending lines
    // with CRLF. Its own folder name has blanks and dots.
    writeText(list, a + "\r\nGroup A\r\n" + b + "\r\nGroup B\r\n" + c + "\r\nGroup C\r\n");

    StartUpResult r = start({list});
    ASSERT_FALSE(r.endProgram) << texts(r).front();
    EXPECT_TRUE(r.context.groupsInUse);
    EXPECT_EQ(r.context.startUpList.size(), 3);
    EXPECT_EQ(r.context.startUpList.listFileName, list);
    EXPECT_EQ(r.context.gamesFile.path, a);  // games are saved into the first file of the list
    EXPECT_EQ(r.context.gamesFile.title, "Title in a");
    EXPECT_EQ(r.context.startUpList.entry(0).title, "Group A");  // the entry keeps the list's title
}

// notes.txt is skipped. The list keeps 11 entries (lastIndex 10): entry 0 is First, and entries 1
// to 10 are "Listed 0" to "Listed 9". Listed 10 and Listed 11 and the trailing g0.zog do not fit.
// The games file is the first Records file named.
TEST_F(StartUpTest, MixedNamesAreTakenInOrderUpToElevenFiles) {
    defaultFile();
    const std::string first = recordsFile(dir_.file("first.zog"), "First");
    std::string list;
    for (int i = 0; i < 12; ++i) {
        std::string p = recordsFile(dir_.file("g" + std::to_string(i) + ".zog"), "G" + std::to_string(i));
        list += p + "\r\nListed " + std::to_string(i) + "\r\n";
    }
    writeText(dir_.file("many.zox"), list);
    StartUpResult r = start({"notes.txt", first, dir_.file("many.zox"), dir_.file("g0.zog")});
    ASSERT_FALSE(r.endProgram) << texts(r).front();
    EXPECT_EQ(r.context.gamesFile.path, first);
    EXPECT_EQ(r.context.startUpList.lastIndex(), 10);
    EXPECT_EQ(r.context.startUpList.entry(0).title, "First");
    EXPECT_EQ(r.context.startUpList.entry(10).title, "Listed 9");
}

// Names without a recognised extension, including an option-like "-v", are passed over without a
// message, and the default file becomes the games file.
TEST_F(StartUpTest, OnlyUnrelatedNamesFallBackToTheDefaultFile) {
    defaultFile("Default");
    StartUpResult r = start({"-v", "notes.txt"});
    ASSERT_FALSE(r.endProgram);
    EXPECT_EQ(r.context.gamesFile.title, "Default");
}

TEST_F(StartUpTest, ReadOnlyGamesFileIsAnnouncedOnceAndNeverOffered) {
    defaultFile();
    const std::string path = recordsFile(dir_.file("locked.zog"), "Locked");
    // The mode 0444 takes away write permission, which startUp reports once and records in the
    // readOnly flag.
    chmod(path.c_str(), 0444);
    StartUpResult r = start({path});
    ASSERT_FALSE(r.endProgram);
    EXPECT_EQ(texts(r),
              std::vector<std::string>{"File " + path +
                                       " is marked \"Read Only\".  You will not be able to save record "
                                       "scoring games in it."});
    EXPECT_TRUE(r.context.gamesFile.readOnly);

    // Every program restores the start-up context; that announces nothing again and keeps the flag.
    RecordsContext restored = r.context;
    EXPECT_TRUE(restored.gamesFile.readOnly);
    // A read-only games file offers no game, whatever the score.
    for (int score : {1, 100, 30000}) {
        EXPECT_FALSE(mayOfferGame(restored.gamesFile, 0, score, false)) << score;
    }
    // A writable copy shows the other rules. The game is offered when the third argument is
    // greater than the second: 13 against 12 yes, 12 against 12 no. It is never offered when the
    // last argument is true.
    GamesRecordsFile writable = restored.gamesFile;
    writable.readOnly = false;
    EXPECT_TRUE(mayOfferGame(writable, 0, 1, false));
    EXPECT_FALSE(mayOfferGame(writable, 12, 12, false));
    EXPECT_TRUE(mayOfferGame(writable, 12, 13, false));
    EXPECT_FALSE(mayOfferGame(writable, 12, 13, true));
    chmod(path.c_str(), 0644);
}

}  // namespace
}  // namespace quorvane
