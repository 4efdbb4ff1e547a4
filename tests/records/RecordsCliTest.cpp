/*
 * Runs the records command-line tool end to end through runTool, which takes the argument words
 * and optional standard input and returns the exit status, standard output and standard error.
 * SetUp creates a fresh Records file in a temporary folder, and each test then drives create,
 * show, admit, verify and set-password against it. The tests check the JSON on standard output and
 * the messages on standard error, and they read the raw bytes back to prove that refused or
 * failing commands leave the file as it was. The statuses seen here are 0 for success, 1 for
 * refused or invalid input, 2 for a usage error, 3 for an admission that does not qualify and 4
 * for a busy file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <regex>
#include <string>

#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "SavedGameFiles.h"
#include "ToolRunner.h"
#include "platform/posix/PosixFileSystem.h"
#include "records/PasswordHasher.h"
#include "records/RecordsSection.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {
namespace {

using namespace testing_support;

// A plain substring test: most checks match exact JSON fragments, so they depend on the order in
// which the tool prints its fields.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class RecordsCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path holds spaces and a nested folder, so every command is exercised with such a
        // path. The folders are made here before create is run on it.
        path_ = dir_.file("Room 4/class.files/Class 4.zog");
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
        ToolRun created = runTool({"create", path_});
        // An ASSERT in SetUp stops the test body, so no test runs against a file that was never
        // created.
        ASSERT_EQ(created.status, 0) << created.err;
    }

    // Builds an admit command whose name comes from the score: admit(30) stores "Player 30", which
    // the show test then matches. The --game option is added only when a file is given; otherwise
    // the tool admits by score alone.
    ToolRun admit(int score, const std::string& section = "zn", const std::string& game = "") {
        std::vector<std::string> args = {"admit",     path_,
                                         "--section", section,
                                         "--score",   std::to_string(score),
                                         "--name",    "Player " + std::to_string(score)};
        if (!game.empty()) {
            args.push_back("--game");
            args.push_back(game);
        }
        return runTool(args);
    }

    // The temporary folder owns every file a test makes, including path_ and the saved-game files
    // written beside it.
    TempDir dir_;
    std::string path_;
};

TEST_F(RecordsCliTest, CreateWritesANewFileAndNeverReplacesOne) {
    // A fresh file is 46080 bytes, and create reports the same count with "from":null when no
    // --from source is given.
    EXPECT_EQ(readAll(path_).size(), 46080u);
    const std::string other = dir_.file("other.zog");
    ToolRun run = runTool({"create", other});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "{\"path\":\"" + other + "\",\"created\":true,\"bytes\":46080,\"from\":null}\n");

    // A game is admitted first so the file differs from a fresh one; the byte comparison below
    // then shows that the refused create neither truncated nor recreated it.
    admit(40);
    const std::vector<std::uint8_t> before = readAll(path_);
    run = runTool({"create", path_});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, "already exists")) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(readAll(path_), before);
}

TEST_F(RecordsCliTest, ShowListsTheFileAndItsRankedGames) {
    ToolRun run = runTool({"show", path_});
    ASSERT_EQ(run.status, 0) << run.err;
    // In a fresh file the title is empty, sound is on and both passwords are blank.
    EXPECT_TRUE(contains(run.out,
                         "\"title\":\"\",\"soundOff\":false,\"soundLocked\":false,"
                         "\"regularPasswordBlank\":true,\"masterPasswordBlank\":true"))
        << run.out;
    EXPECT_TRUE(contains(
        run.out, "{\"section\":\"tn\",\"name\":\"Tracker Novice\",\"count\":0,\"minScore\":0,\"games\":[]}"));

    ASSERT_EQ(admit(30).status, 0);
    ASSERT_EQ(admit(70).status, 0);
    ASSERT_EQ(admit(5, "te").status, 0);
    run = runTool({"show", path_});
    ASSERT_EQ(run.status, 0);
    // Slots follow admission order, but ranks follow score: 70 was admitted second, so it sits in
    // slot 2 at rank 1. minScore stays 0 because the section is not full. The date only has to
    // match dd-dd-dddd, and the game id is any number the tool chose.
    std::regex zn(
        "\\{\"section\":\"zn\",\"name\":\"Zoglets Novice\",\"count\":2,\"minScore\":0,\"games\":\\["
        "\\{\"rank\":1,\"slot\":2,\"score\":70,\"name\":\"Player "
        "70\",\"date\":\"\\d\\d-\\d\\d-\\d{4}\",\"gameId\":\\d+\\},"
        "\\{\"rank\":2,\"slot\":1,\"score\":30,\"name\":\"Player "
        "30\",\"date\":\"[-0-9]{10}\",\"gameId\":\\d+\\}\\]\\}");
    EXPECT_TRUE(std::regex_search(run.out, zn)) << run.out;
    EXPECT_TRUE(contains(run.out, "\"section\":\"te\",\"name\":\"Tracker Expert\",\"count\":1"));
}

TEST_F(RecordsCliTest, AdmitTakesTheGameFromASavedGameFile) {
    const std::string gameFile = dir_.file("my game.zom");
    writeSavedGame(gameFile, savedGame(64, 1));
    // savedGame(64, 1) writes a level-1 game, which is accepted into the Expert section "ze" as
    // slot 1.
    ToolRun run = admit(64, "ze", gameFile);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::regex_search(
        run.out,
        std::regex(
            "\\{\"path\":\".*\",\"section\":\"ze\",\"score\":64,\"result\":0,\"message\":\"Your game has "
            "been added to the Records.\",\"slot\":1,\"gameId\":\\d+\\}\n")))
        << run.out;
    // Record 13 holds that stored game, and its first shot "Y=64" shows it was copied from the
    // file rather than made up.
    GlobGameRecord stored = GlobGameRecord::fromBytes(recordOf(readAll(path_), 13));
    EXPECT_EQ(stored.shot[0].text(), "Y=64");
    EXPECT_TRUE(fileProblems(path_).empty());

    // A Novice game is not an Expert game, and a changed file is no game at all.
    EXPECT_EQ(admit(65, "zn", gameFile).status, 1);
    // The tamper code is stored over the shot "Y=66"; changing the shot afterwards without storing
    // the code again makes the tamper test fail.
    GlobGameRecord changed = savedGame(66, 0);
    changed.shot[0].set("Y=67");
    writeSavedGame(gameFile, changed);
    run = admit(66, "zn", gameFile);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, "appears to have been changed since it was saved")) << run.err;
    writeText(gameFile, "not a game");
    EXPECT_TRUE(contains(admit(66, "zn", gameFile).err, "is not a saved Zoglets game"));
}

TEST_F(RecordsCliTest, AdmitIsRefusedWhenTheSectionHoldsTenBetterGames) {
    // Ten games scoring 101 to 110 fill the section, so its lowest score is 101. A second 101 only
    // equals the lowest and is refused with status 3 and result -2.
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(admit(100 + i, "tn").status, 0);
    const std::vector<std::uint8_t> before = readAll(path_);
    ToolRun run = admit(101, "tn");
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(
        contains(run.out,
                 "\"result\":-2,\"message\":\"Your game was NOT added to the Records.  Someone just saved a "
                 "game with your score or a higher score.\"}"))
        << run.out;
    EXPECT_EQ(readAll(path_), before);
}

TEST_F(RecordsCliTest, VerifyHoldsForASoundFileAndNamesEachFault) {
    ToolRun run = runTool({"verify", path_});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "\"marker\":\"present\""));
    EXPECT_TRUE(contains(run.out, "\"marker\":\"unset\""));  // sections never written yet

    ASSERT_EQ(admit(50).status, 0);
    ASSERT_EQ(admit(60, "tn").status, 0);
    run = runTool({"verify", path_});
    EXPECT_EQ(run.status, 0) << run.out;
    // The Zoglets game is tamper-tested; the Tracker game reports null there, because that test
    // applies only to Zoglets sections.
    EXPECT_TRUE(contains(run.out, "\"gameIdMatch\":true,\"tamperTest\":true"));
    EXPECT_TRUE(contains(run.out, "\"gameIdMatch\":true,\"tamperTest\":null"));
    EXPECT_TRUE(run.out.ends_with("\"ok\":true}\n")) << run.out;

    std::vector<std::uint8_t> bytes = readAll(path_);
    bytes[1024 + 76] = 'X';  // first shot of the Zoglets game in slot 1
    bytes[23 * 1024] ^= 1;   // game id of the Tracker game in slot 1
    writeAll(path_, bytes);
    run = runTool({"verify", path_});
    // Both faults are reported, each in its own game's entry: the changed shot fails the tamper
    // test while its id still matches, and the flipped id fails the id match.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.out, "\"gameIdMatch\":true,\"tamperTest\":false"));
    EXPECT_TRUE(contains(run.out, "\"gameIdMatch\":false,\"tamperTest\":null"));
    EXPECT_TRUE(run.out.ends_with("\"ok\":false}\n"));

    bytes[11 * 1024] = 11;  // Zoglets Expert (record 12) claims eleven games
    writeAll(path_, bytes);
    run = runTool({"verify", path_});
    // A count above ten is reported as a range fault instead of being read as eleven games.
    EXPECT_TRUE(contains(run.out, "count or rank entries out of range or repeated")) << run.out;
}

TEST_F(RecordsCliTest, VerifyAppliesTheLengthTest) {
    const std::string saved = dir_.file("saved.zog");
    // A 1024-byte file fails the length test and gets the unsupported-format message.
    writeAll(saved, std::vector<std::uint8_t>(1024, 0));
    ToolRun run = runTool({"verify", saved});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(
        run.out, "used a format for saved games which is no longer supported, for security reasons."));
    // Nothing that is not a Records file is ever written.
    const std::vector<std::uint8_t> before = readAll(saved);
    // Both writing commands are refused with status 1 on a file that fails the length test, and
    // the bytes stay the same.
    EXPECT_EQ(runTool({"admit", saved, "--section", "zn", "--score", "5", "--name", "X"}).status, 1);
    EXPECT_EQ(runTool({"set-password", saved, "--regular", "--blank"}).status, 1);
    EXPECT_EQ(readAll(saved), before);
}

TEST_F(RecordsCliTest, SetPasswordReadsItFromStandardInputAndStoresAHash) {
    // The password is read from standard input up to the newline. It is stored uppercased: the
    // hash verifies against "TEACH3R", and neither spelling appears in the output or in the file.
    ToolRun run = runTool({"set-password", path_, "--regular"}, "teach3r\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"path\":\"" + path_ + "\",\"password\":\"regular\",\"blank\":false,\"stored\":true}\n");
    EXPECT_FALSE(contains(run.out + run.err, "TEACH3R"));
    std::vector<std::uint8_t> file = readAll(path_);
    std::string text(file.begin(), file.end());
    EXPECT_FALSE(contains(text, "TEACH3R"));
    EXPECT_FALSE(contains(text, "teach3r"));
    // The passwords live in the Zoglets Novice index record.
    SectionIndex record1 = indexOf(file, RecordsSection::ZogletsNovice);
    PasswordHasher hasher;
    EXPECT_TRUE(hasher.verify(record1.regularPassword, "TEACH3R"));
    EXPECT_TRUE(isBlankPassword(record1.masterPassword));
    EXPECT_TRUE(contains(runTool({"show", path_}).out,
                         "\"regularPasswordBlank\":false,\"masterPasswordBlank\":true"));

    // Refused passwords change nothing.
    for (const std::string& bad :
         std::vector<std::string>{"", "two words", std::string(26, 'A'), "pass-word"}) {
        // These are refused: an empty answer, one with a space, one of 26 characters and one with
        // a hyphen. Each gives status 1 and leaves the file unchanged.
        run = runTool({"set-password", path_, "--master"}, bad + "\n");
        EXPECT_EQ(run.status, 1) << bad;
        EXPECT_EQ(readAll(path_), file) << bad;
    }

    // --blank reads nothing from standard input.
    run = runTool({"set-password", path_, "--regular", "--blank"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(isBlankPassword(indexOf(readAll(path_), RecordsSection::ZogletsNovice).regularPassword));
}

TEST_F(RecordsCliTest, CreateFromASourceTakesItsPasswordsAndSound) {
    ASSERT_EQ(runTool({"set-password", path_, "--master"}, "BOSS\n").status, 0);
    std::vector<std::uint8_t> source = readAll(path_);
    source[664] = 1;  // sound initially off
    writeAll(path_, source);
    // The source also gets a ranked game, so the copy's count of 0 shows that games are not
    // carried over while passwords and sound are.
    ASSERT_EQ(admit(10).status, 0);

    const std::string made = dir_.file("made.zog");
    ToolRun run = runTool({"create", made, "--from", path_});
    ASSERT_EQ(run.status, 0) << run.err;
    SectionIndex copied = indexOf(readAll(made), RecordsSection::ZogletsNovice);
    SectionIndex original = indexOf(readAll(path_), RecordsSection::ZogletsNovice);
    EXPECT_EQ(copied.masterPassword, original.masterPassword);
    EXPECT_EQ(copied.regularPassword, original.regularPassword);
    EXPECT_EQ(copied.soundOff, 1);
    EXPECT_EQ(copied.count, 0);
    EXPECT_TRUE(contains(runTool({"show", made}).out, "\"soundOff\":true"));
}

TEST_F(RecordsCliTest, WrongArgumentsAreUsageErrors) {
    // Each entry must fail at argument checking. The cases are: no words, an unknown command, a
    // missing or extra path word, a missing --score, an unknown section, scores outside 16 bits
    // (40000, -32769), a non-integer score, a non-numeric --wait, a blank name, an option without
    // its value, password kind missing or both given, a password on the command line, and an
    // unknown option.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"frobnicate", path_},
        {"show"},
        {"show", path_, "extra"},
        {"admit", path_, "--section", "zn", "--name", "A"},
        {"admit", path_, "--section", "xx", "--score", "5", "--name", "A"},
        {"admit", path_, "--section", "zn", "--score", "40000", "--name", "A"},
        {"admit", path_, "--section", "tn", "--score", "-32769", "--name", "A"},
        {"admit", path_, "--section", "zn", "--score", "5.5", "--name", "A"},
        {"admit", path_, "--section", "zn", "--score", "5", "--name", "A", "--wait", "soon"},
        {"admit", path_, "--section", "zn", "--score", "5", "--name", "  "},
        {"admit", path_, "--section"},
        {"set-password", path_},
        {"set-password", path_, "--regular", "--master"},
        {"set-password", path_, "--regular", "SECRET"},
        {"create", path_, "--colour", "red"},
    };
    // Status 2 must also mean that nothing was written, whichever word was wrong.
    const std::vector<std::uint8_t> before = readAll(path_);
    for (const auto& args : wrong) {
        ToolRun run = runTool(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(run.status, 2) << joined;
        EXPECT_TRUE(run.out.empty()) << joined;
        EXPECT_FALSE(run.err.empty()) << joined;
    }
    EXPECT_EQ(readAll(path_), before);
}

// Every 16-bit score is a game; the admission decides whether it qualifies.
TEST_F(RecordsCliTest, AdmitAnswersEverySixteenBitScore) {
    struct Case {
        std::string section;
        int score;
        int status;
    };
    // The 16-bit limits -32768 and 32767 are accepted as arguments. Zero and negative scores are
    // answered with status 3 and result -2 even in empty sections, while 32767 qualifies in "ze".
    for (const Case& c :
         std::vector<Case>{{"zn", 0, 3}, {"tn", -5, 3}, {"te", -32768, 3}, {"ze", 32767, 0}}) {
        ToolRun run = admit(c.score, c.section);
        EXPECT_EQ(run.status, c.status) << c.section << " " << c.score << run.err;
        EXPECT_TRUE(contains(
            run.out, "\"score\":" + std::to_string(c.score) + ",\"result\":" + (c.status == 0 ? "0" : "-2")))
            << run.out;
    }
    // Only the game that qualified was written.
    EXPECT_EQ(indexOf(readAll(path_), RecordsSection::ZogletsExpert).count, 1);
    EXPECT_EQ(indexOf(readAll(path_), RecordsSection::TrackerNovice).count, 0);
    EXPECT_TRUE(fileProblems(path_).empty());
}

// Paths that are not UTF-8 are escaped, so the answer is still JSON.
TEST_F(RecordsCliTest, PathsThatAreNotUtf8AreEscapedInTheJson) {
    // The bytes 0xE4 0xFF are not valid UTF-8. The tool prints each such byte as a backslash, x
    // and two hex digits, and json::parse succeeding shows the whole answer is still JSON.
    const std::string odd = dir_.file("Klasse \xe4\xff.zog");
    ToolRun run = runTool({"create", odd});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json created = nlohmann::json::parse(run.out);
    // show, verify and admit must print the same escaped path that create printed.
    EXPECT_EQ(created["path"], dir_.file("Klasse \\xe4\\xff.zog"));
    for (const char* command : {"show", "verify"}) {
        run = runTool({command, odd});
        EXPECT_EQ(run.status, 0) << command << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["path"], created["path"]) << command;
    }
    run = runTool({"admit", odd, "--section", "zn", "--score", "5", "--name", "A"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["path"], created["path"]);
}

// Another station holds the lock: its own status, the reason on standard error, no JSON and no
// offers to click anything.
TEST_F(RecordsCliTest, AdmitIntoAFileLockedElsewhereEndsBusy) {
    const std::vector<std::uint8_t> before = readAll(path_);
    PosixFileSystem files;
    // Opening the file for exclusive writing through PosixFileSystem holds the lock, as another
    // station would.
    OpenResult held = files.open(path_, OpenMode::ExclusiveWrite);
    ASSERT_TRUE(held.status.ok());
    // With --wait 0 the tool does not wait. It ends with status 4, prints no JSON, writes "is
    // busy" on standard error and offers no retry.
    ToolRun run = runTool({"admit", path_, "--section", "zn", "--score", "5", "--name", "A", "--wait", "0"});
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(contains(run.err, "is busy")) << run.err;
    EXPECT_FALSE(contains(run.err, "Retry")) << run.err;
    run = runTool({"set-password", path_, "--master", "--wait", "0"}, "BOSS\n");
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(readAll(path_), before);

    // Closing the held file releases the lock, and the same admit then succeeds.
    held.file->close();
    run = runTool({"admit", path_, "--section", "zn", "--score", "5", "--name", "A", "--wait", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
}

// At a terminal the password is asked twice and never shown; two different answers change nothing.
TEST_F(RecordsCliTest, SetPasswordAtATerminalAsksTwiceWithoutEcho) {
    const std::vector<std::uint8_t> before = readAll(path_);
    // runToolAtTerminal types each answer at the tool's prompts and captures everything the
    // terminal shows in screen.
    TerminalRun differ = runToolAtTerminal({"set-password", path_, "--master"}, {"first1", "second2"});
    EXPECT_EQ(differ.run.status, 1);
    EXPECT_TRUE(contains(differ.screen, "differ")) << differ.screen;
    EXPECT_TRUE(differ.run.out.empty());
    EXPECT_EQ(readAll(path_), before);

    TerminalRun same = runToolAtTerminal({"set-password", path_, "--master"}, {"sEcret9", "sEcret9"});
    ASSERT_EQ(same.run.status, 0) << same.screen;
    EXPECT_TRUE(contains(same.screen, "New password: ")) << same.screen;
    EXPECT_TRUE(contains(same.screen, "Type it again: ")) << same.screen;
    EXPECT_FALSE(contains(same.screen, "sEcret9")) << same.screen;
    EXPECT_TRUE(same.echoAfter);  // the terminal is given back as it was
    EXPECT_TRUE(contains(same.run.out, "\"password\":\"master\",\"blank\":false,\"stored\":true"));
    PasswordHasher hasher;
    // As with standard input, the stored hash is of the uppercased password.
    EXPECT_TRUE(
        hasher.verify(indexOf(readAll(path_), RecordsSection::ZogletsNovice).masterPassword, "SECRET9"));
}

// A journal cut short is shown by verify and removed by --repair.
TEST_F(RecordsCliTest, VerifyShowsATornJournalAndRepairRemovesIt) {
    ASSERT_EQ(admit(30).status, 0);
    const std::vector<std::uint8_t> before = readAll(path_);
    // The journal sits beside the Records file under its name plus "-journal". This content is too
    // short to be a whole journal, so verify reports it as torn and sets ok to false.
    const std::string journal = path_ + "-journal";
    writeText(journal, "QVJRNL01 cut short");
    ToolRun run = runTool({"verify", path_});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.out, "\"journal\":\"torn\"")) << run.out;
    EXPECT_TRUE(run.out.ends_with("\"ok\":false}\n")) << run.out;

    // --repair removes the torn journal; records is empty because no record was restored, and the
    // main file keeps its bytes.
    run = runTool({"verify", path_, "--repair"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"repair\":{\"outcome\":\"tornJournalRemoved\",\"records\":[]}"))
        << run.out;
    EXPECT_TRUE(contains(run.out, "\"journal\":\"none\"")) << run.out;
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(readAll(path_), before);

    EXPECT_EQ(runTool({"verify", path_, "--wait", "3"}).status, 2);  // --wait belongs to --repair
}

// A Tracker game from a file must be a finished game of the section; any other bytes are refused.
TEST_F(RecordsCliTest, AdmitRefusesATrackerGameFileThatIsNoTrackerGame) {
    // Builds a Tracker game field by field and writes its bytes as a file. It must be accepted as
    // a finished Tracker Novice game.
    TrackerGameRecord game;
    game.trTypeA = {2, 3, 2, 0, 0, 0};
    game.trTypeB = {1, 2, 1, 0, 0, 0};
    game.hiddenGraphs.set("Y=X^2-4,(X-1)^2+Y^2=3^2,Y=.5X^2,");
    game.shotList.set("ZX=1,Y=X^2-4,(X-1)^2+Y^2=3^2,Y=.5X^2,");
    game.trShotCount = 4;
    const std::string gameFile = dir_.file("tracker.ezo");
    const RecordBytes bytes = game.toBytes();
    writeAll(gameFile, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ToolRun run = admit(12, "tn", gameFile);
    ASSERT_EQ(run.status, 0) << run.err;
    // Record 24 holds the stored game, and its shot list matches the one in the file.
    EXPECT_EQ(TrackerGameRecord::fromBytes(recordOf(readAll(path_), 24)).shotList.text(),
              game.shotList.text());

    const std::vector<std::uint8_t> before = readAll(path_);
    const std::string notes = dir_.file("notes.txt");
    writeText(notes, "private notes, not a game\n");
    // Any bytes that are not a Tracker game are refused with status 1, only a message on standard
    // error and the file unchanged.
    run = admit(13, "tn", notes);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(contains(run.err, "is not a saved Tracker Novice game")) << run.err;
    EXPECT_EQ(readAll(path_), before);
}

}  // namespace
}  // namespace quorvane
