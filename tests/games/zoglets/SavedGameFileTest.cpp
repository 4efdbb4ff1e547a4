/*
 * Tests the saved Zoglets game, a 1024-byte record. The tests cover where each field sits, how
 * Restore brings a game back, which bytes the tamper test covers, and how records no game writes
 * are refused. They also check the dialogs shown when opening or saving fails. SavedPlainGame
 * builds the file most tests use. CheckSavedGameBytes judges raw bytes, ReadSavedGame reads a
 * path, and CheckSavedGameForOpening adds the dialogs, answering TryAnother or Cancelled.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "GameHarness.h"
#include "games/zoglets/SavedGameFile.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/TamperCode.h"

namespace quorvane::testing {
namespace {

// A game on the plain board with a hit, a pending shot that hit nothing, and an equation being typed,
// saved to a file.
struct SavedPlainGame {
    TempFolder folder;
    PosixFileSystem files;
    // Initialised after folder, which is declared first, so the temporary folder exists before the
    // path is made from it.
    std::string path = folder.file("game.zom");
    GameHarness played;

    SavedPlainGame() {
        played.game->Restore(RecordWithBoard(GameLevel::Novice, PlainGlobs()));
        // "Y=1" hits and scores 7. "Y=7" hits nothing and stays as the pending shot.
        played.shoot("Y=1");
        played.shoot("Y=7");
        TestRandom random(3);
        // A seeded generator keeps the written bytes the same on every run.
        EXPECT_TRUE(WriteSavedGame(files, path, played.game->RecordForSaving("Y=2X+", random)).ok());
    }
    std::vector<std::uint8_t> bytes() const { return ReadBytes(path); }
};

TEST(SavedGameFile, TheRecordSitsAtItsOffsets) {
    SavedPlainGame saved;
    const auto bytes = saved.bytes();
    ASSERT_EQ(bytes.size(), 1024u);
    // Reads a little-endian 16-bit value from two bytes.
    auto int16At = [&](std::size_t at) {
        return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
    };
    // Glob 1 at x = -5 is column -5 + 10 = 5, and y = 1 is row 1 + 8 = 9. The columns of the 18
    // entries start at byte 2, their rows at byte 38.
    EXPECT_EQ(int16At(2), 5);   // glob 1 at x = -5: column 5
    EXPECT_EQ(int16At(38), 9);  // y = 1: row 9
    EXPECT_EQ(int16At(74), 2);  // two shots
    // Shots are 56-byte fields starting at byte 76: shot 2 begins at 76 + 56 = 132. Unused space
    // is filled with blanks.
    EXPECT_EQ(std::string(bytes.begin() + 76, bytes.begin() + 79), "Y=1");
    EXPECT_EQ(bytes[79], ' ');
    EXPECT_EQ(std::string(bytes.begin() + 132, bytes.begin() + 135), "Y=7");
    EXPECT_EQ(int16At(804), 0);  // not added
    // Two fixed bytes that a saved game must carry. Zeroing the first one makes the opening test
    // refuse the file as not a saved game.
    EXPECT_EQ(bytes[806], 0x3E);
    EXPECT_EQ(bytes[807], 0xB6);
    // The typed equation is padded with blanks to 56 bytes: 5 characters plus 51 blanks.
    EXPECT_EQ(std::string(bytes.begin() + 808, bytes.begin() + 864), "Y=2X+" + std::string(51, ' '));
    // The four saveInfo values. The second holds the level (0 means Novice). Setting the third
    // from 3 to 2 gets the file refused as an earlier format.
    EXPECT_EQ((std::vector<std::int16_t>{int16At(864), int16At(866), int16At(868), int16At(870)}),
              (std::vector<std::int16_t>{3, 0, 3, 5}));
    EXPECT_TRUE(std::all_of(bytes.begin() + 908, bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(SavedGameFile, SavingAndReopeningGivesTheBoardGraphsScoreAndTypedEquationBack) {
    SavedPlainGame saved;
    const SavedGameRead read = ReadSavedGame(saved.files, saved.path);
    ASSERT_TRUE(read.ok()) << read.reason;

    GameHarness restored;
    restored.game->Restore(read.record);
    const ZogletsGame& before = *saved.played.game;
    const ZogletsGame& after = *restored.game;
    EXPECT_EQ(after.level(), GameLevel::Novice);
    EXPECT_EQ(after.globTable(), before.globTable());
    EXPECT_EQ(after.request().Board, before.request().Board);
    EXPECT_EQ(after.request().ColumnRerod, before.request().ColumnRerod);
    EXPECT_EQ(after.score(), 7);
    EXPECT_EQ(restored.score.text(), "7");
    EXPECT_EQ(after.rerodLeft(), before.rerodLeft());
    EXPECT_EQ(after.shots(), (std::vector<std::string>{"Y=1", "Y=7"}));
    EXPECT_EQ(after.noHitMarker(), NoHitMarker::OnBoard);
    EXPECT_EQ(after.equationText(), "Y=2X+");
    EXPECT_TRUE(after.controls().graphEquationEnabled);
    EXPECT_TRUE(after.controls().undoLastShotEnabled);
    EXPECT_EQ(restored.grid.pixels(), saved.played.grid.pixels());
    // Re-played without tones or pauses.
    EXPECT_TRUE(restored.tones.tones().empty());
    EXPECT_TRUE(restored.clock.waits().empty());

    // The pending shot is still dropped by the next one, its graph wiped from the copy taken before it.
    ASSERT_TRUE(restored.shoot("X=3").stored);
    // The next shot drops the pending "Y=7". The copy taken before that shot is put back once, so
    // pixel (100, 30), which is x ≈ -6.7, y = 7 on the line y = 7, is white again. "X=3" brings
    // the score from 7 to 10.
    EXPECT_EQ(restored.copy.putBacks, 1);
    EXPECT_EQ(restored.grid.at(100, 30), colours::White);
    EXPECT_EQ(restored.game->shots(), (std::vector<std::string>{"Y=1", "X=3"}));
    EXPECT_EQ(restored.game->score(), 10);
}

TEST(SavedGameFile, AFinishedGameRestoresWithNoGlobsLeftAndItsNextShotEndsItAgain) {
    TempFolder folder;
    PosixFileSystem files;
    GameHarness played;
    played.game->Restore(RecordWithBoard(GameLevel::Novice, ThreeRowGlobs()));
    for (const char* shot : {"Y=-6", "Y=2", "Y=5"})
        played.shoot(shot);
    ASSERT_TRUE(played.game->over());
    TestRandom random(5);
    ASSERT_TRUE(WriteSavedGame(files, folder.file("end.zom"), played.game->RecordForSaving("", random)).ok());

    const SavedGameRead read = ReadSavedGame(files, folder.file("end.zom"));
    ASSERT_TRUE(read.ok()) << read.reason;
    GameHarness restored;
    restored.game->Restore(read.record);
    // A finished game restores as not over, with no globs left and an empty equation, so Graph
    // Equation stays off. Its next shot ends it again without changing the score.
    EXPECT_FALSE(restored.game->over());
    EXPECT_EQ(restored.game->rerodLeft(), 0);
    EXPECT_EQ(restored.game->score(), 69);
    EXPECT_EQ(restored.game->equationText(), "");
    EXPECT_FALSE(restored.game->controls().graphEquationEnabled);
    const ShotReport r = restored.shoot("Y=0");
    EXPECT_TRUE(r.gameOver);
    EXPECT_EQ(restored.game->score(), 69);
}

// The file's bytes with one change.
std::vector<std::uint8_t> changed(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    // The bytes are taken by value, so each case changes a fresh copy.
    bytes.at(at) = value;
    return bytes;
}

TEST(SavedGameFile, OneChangedCharacterInAShotOrAGlobFailsTheTamperTestButThePendingEquationDoesNot) {
    SavedPlainGame saved;
    const auto bytes = saved.bytes();
    ASSERT_TRUE(CheckSavedGameBytes(bytes).ok());
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        SavedGameStatus expected;
    } cases[] = {
        {"shot 1 '1' -> '2'", 78, '2', SavedGameStatus::Changed},
        {"a blank after shot 2", 140, 'X', SavedGameStatus::Changed},
        {"an unused shot field", 76 + 56 * 12, '!', SavedGameStatus::Changed},
        {"glob 4's column", 2 + 2 * 3, 12, SavedGameStatus::Changed},
        {"glob 13's row", 38 + 2 * 12, 2, SavedGameStatus::Changed},
        {"an absorber entry", 2 + 2 * 15, 4, SavedGameStatus::Changed},
        {"the tamper code", 880, 'q', SavedGameStatus::Changed},
        {"pendingEquation", 810, '7', SavedGameStatus::Ok},
        {"gameId", 0, 9, SavedGameStatus::Ok},
        {"saveInfo 4", 870, 6, SavedGameStatus::Ok},
    };
    for (const Case& c : cases) {
        const SavedGameRead read = CheckSavedGameBytes(changed(bytes, c.at, c.value));
        EXPECT_EQ(read.status, c.expected) << c.what << ": " << read.reason;
    }
}

TEST(SavedGameFile, AShotCountThatDoesNotMatchTheShotsIsRefusedAsChanged) {
    SavedPlainGame saved;
    const auto bytes = saved.bytes();
    // One shot fewer would hide the pending shot; one more adds a blank shot; a count above 13 is no game.
    EXPECT_EQ(CheckSavedGameBytes(changed(bytes, 74, 1)).status, SavedGameStatus::Ok);
    EXPECT_EQ(CheckSavedGameBytes(changed(bytes, 74, 3)).status, SavedGameStatus::Changed);
    EXPECT_EQ(CheckSavedGameBytes(changed(bytes, 74, 14)).status, SavedGameStatus::NotSavedGame);
    EXPECT_EQ(CheckSavedGameBytes(changed(changed(bytes, 74, 0xFF), 75, 0xFF)).status,
              SavedGameStatus::NotSavedGame);
}

TEST(SavedGameFile, ARecordNoGameWritesIsNotASavedGameWhateverItsTamperCode) {
    struct Case {
        const char* what;
        std::vector<WorldPoint> globs;
        std::vector<WorldPoint> absorbers;
        GameLevel level;
    } cases[] = {
        {"two globs on one point", {{1, 1}, {1, 1}}, {}, GameLevel::Novice},
        {"a glob off the board", {{11, 0}}, {}, GameLevel::Novice},
        {"an absorber on a glob", {}, {{-5, 1}}, GameLevel::Expert},
    };
    for (const Case& c : cases) {
        // Each case's points come first. They are padded to 13 globs from PlainGlobs and, on
        // Expert, to 5 absorbers. The point (-5, 1) is glob 1 of the plain board.
        std::vector<WorldPoint> globs = c.globs;
        for (WorldPoint p : PlainGlobs())
            if (globs.size() < 13) globs.push_back(p);
        std::vector<WorldPoint> absorbers = c.absorbers;
        for (WorldPoint p : std::vector<WorldPoint>{{0, 6}, {0, 7}, {1, 7}, {2, 7}, {3, 7}})
            if (absorbers.size() < 5) absorbers.push_back(p);
        GlobGameRecord record = RecordWithBoard(
            c.level, globs, c.level == GameLevel::Expert ? absorbers : std::vector<WorldPoint>{});
        TestRandom random;
        // A valid tamper code is stored, so only the impossible content can cause the refusal.
        storeTamperCode(record, random);
        const RecordBytes bytes = record.toBytes();
        const SavedGameRead read = CheckSavedGameBytes(bytes);
        EXPECT_EQ(read.status, SavedGameStatus::NotSavedGame) << c.what;
    }
    // A level other than 0 and 1.
    GlobGameRecord record = RecordWithBoard(GameLevel::Novice, PlainGlobs());
    // The second saveInfo value is the level.
    record.saveInfo[1] = 2;
    TestRandom random;
    storeTamperCode(record, random);
    EXPECT_EQ(CheckSavedGameBytes(record.toBytes()).status, SavedGameStatus::NotSavedGame);
}

TEST(SavedGameFile, OpeningRefusesWhatIsNotASavedGameWithTheMessagesAndComesBack) {
    SavedPlainGame saved;
    const auto bytes = saved.bytes();
    TempFolder folder;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> content;
    };
    // Covers a short file, a long file and an empty file, a zeroed fixed byte, an earlier format,
    // and 1024 bytes of one repeated value. Each one must give a single File Type Mismatch box and
    // TryAnother.
    std::vector<Case> cases = {
        {"short.zom", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 1000)},
        {"long.zom",
         [&] {
             auto b = bytes;
             b.push_back(0);
             return b;
         }()},
        {"empty.zom", {}},
        {"nomark.zom", changed(bytes, 806, 0)},
        {"old.zom", changed(bytes, 868, 2)},
        {"grid.zom", std::vector<std::uint8_t>(1024, 0x41)},
    };
    for (const Case& c : cases) {
        const std::string path = folder.file(c.name);
        WriteBytes(path, c.content);
        ScriptedDialogs dialogs;
        GlobGameRecord record;
        EXPECT_EQ(CheckSavedGameForOpening(saved.files, dialogs, path, record),
                  SavedGameOpenCheck::TryAnother)
            << c.name;
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "File " + path +
                                               " is not a saved Zoglets game, or it is in an earlier format "
                                               "no longer supported.  Try another "
                                               "file.");
        EXPECT_EQ(dialogs.shown()[0].title, "File Type Mismatch");
    }
}

TEST(SavedGameFile, OpeningNeverWaitsOnWhatIsNotARegularFile) {
    TempFolder folder;
    PosixFileSystem files;
    const std::string fifo = folder.file("pipe.zom");
    // A FIFO opened for reading with no writer would block. A directory cannot be read as a file.
    // Both must give NotSavedGame without waiting.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string dir = folder.file("folder.zom");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    for (const std::string& path : {fifo, dir}) {
        EXPECT_EQ(ReadSavedGame(files, path).status, SavedGameStatus::NotSavedGame) << path;
    }
}

TEST(SavedGameFile, AChangedFileIsRefusedWithRetryOrCancel) {
    SavedPlainGame saved;
    // Changing shot 1's character makes the file fail the tamper test. Retry maps to TryAnother
    // and Cancel to Cancelled. A missing file goes straight to Cancelled under the same box title.
    WriteBytes(saved.path, changed(saved.bytes(), 78, '3'));
    for (auto [answer, expected] : {std::pair{DialogAnswer::Retry, SavedGameOpenCheck::TryAnother},
                                    std::pair{DialogAnswer::Cancel, SavedGameOpenCheck::Cancelled}}) {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(answer);
        GlobGameRecord record;
        EXPECT_EQ(CheckSavedGameForOpening(saved.files, dialogs, saved.path, record), expected);
        EXPECT_EQ(dialogs.shown().at(0).text,
                  "File " + saved.path +
                      " appears to have been changed since it was saved.  Please select another file.");
        EXPECT_EQ(dialogs.shown().at(0).title, "Opening a Saved Zoglets game");
    }
    ScriptedDialogs dialogs;
    GlobGameRecord record;
    EXPECT_EQ(CheckSavedGameForOpening(saved.files, dialogs, saved.folder.file("missing.zom"), record),
              SavedGameOpenCheck::Cancelled);
    EXPECT_EQ(dialogs.shown().at(0).title, "Opening a Saved Zoglets game");
}

TEST(SavedGameFile, SavingReplacesALongerFileWholeAndReportsFailures) {
    SavedPlainGame saved;
    // The 5000-byte file must be cut to 1024 bytes, not overwritten only at its start.
    WriteBytes(saved.path, std::vector<std::uint8_t>(5000, 0x55));
    TestRandom random;
    const GlobGameRecord record = saved.played.game->RecordForSaving("", random);
    ASSERT_TRUE(WriteSavedGame(saved.files, saved.path, record).ok());
    EXPECT_EQ(saved.bytes().size(), 1024u);
    EXPECT_TRUE(ReadSavedGame(saved.files, saved.path).ok());

    ScriptedDialogs dialogs;
    ReportSavedGameWrite(dialogs,
                         WriteSavedGame(saved.files, saved.folder.file("no/such/folder.zom"), record));
    ReportSavedGameWrite(dialogs, FileStatus::success());
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text.rfind("Saving was not completed due to:  ", 0), 0u);
    EXPECT_GT(dialogs.shown()[0].text.size(), std::string("Saving was not completed due to:  ").size());
    EXPECT_EQ(dialogs.shown()[1].text, "Saving completed.");
    EXPECT_EQ(dialogs.shown()[1].title, "");

    // With the file box cancelled, AskSavedGamePath returns no path.
    dialogs.answerFile(std::nullopt);
    EXPECT_FALSE(AskSavedGamePath(dialogs, "").has_value());
    EXPECT_EQ(dialogs.shown().back().title, "Save");
    EXPECT_EQ(dialogs.shown().back().text, "Zoglets (*.zom)");
}

}  // namespace
}  // namespace quorvane::testing
