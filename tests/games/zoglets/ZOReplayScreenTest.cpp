// The record scores screens and the Zoglets replay driven through the main window: a game added to
// the Records is picked on "See Novice Game Records" and replayed shot by shot to its stored score;
// moved and changed records; the other groups' files; a teacher's queue; the small-display replay; and
// the hook through which another game's rows open that game's replay.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ZogletsScreenFixture.h"
#include "games/common/ChuzRecs.h"
#include "games/common/RecordScoresScreens.h"
#include "games/zoglets/ZogletsMessages.h"
#include "records/TamperCode.h"

namespace quorvane::testing {
namespace {

class ZogletsRecordsScreenTest : public ZogletsScreenTest {
protected:
    // A finished game on the three-row board, sealed as the game seals it, added to the section.
    GlobGameRecord addThreeRowGame(RecordsSection section, const std::string& name, std::int16_t gameId,
                                   const std::string& path = {}) {
        // The three-row board: its rows burst for 31, 31 and 7, so the three shots reach the 69
        // admitted below.
        GlobGameRecord game = RecordWithBoard(GameLevel::Novice, ThreeRowGlobs());
        const char* shots[] = {"Y=-6", "Y=2", "Y=5"};
        for (int i = 0; i < 3; ++i)
            game.shot[static_cast<std::size_t>(i)].set(shots[i]);
        game.shotCount = 3;
        game.gameId = gameId;
        TestRandom random(3);
        // The record is sealed with a random seeded at 3, so reading it back does not report a
        // change.
        storeTamperCode(game, random);
        NoBusyPointer busy;
        RecordsAccess access(files, clock, dialogs, busy);
        const std::string file = path.empty() ? recordsPath : path;
        // Every record is admitted with score 69, and admission must return 0.
        EXPECT_EQ(access.admitGame(file, indexRecordOf(section), firstGameRecordOf(section), StoredGame{game},
                                   name, "03-01-2027", 69, gameId),
                  0);
        return game;
    }
    // Overwrites a game slot directly in the file, leaving the index untouched; slots count from 1
    // after the section's first game record.
    void writeGame(RecordsSection section, int slot, const GlobGameRecord& game) {
        NoBusyPointer busy;
        RecordsAccess access(files, clock, dialogs, busy);
        std::unique_ptr<RandomAccessFile> file;
        ASSERT_EQ(access.openRecordsExclusive(recordsPath, file, AccessPurpose::Change), 0);
        ASSERT_EQ(access.writeGlobGame(recordsPath, *file, firstGameRecordOf(section) + slot - 1, game), 0);
        file->close();
    }

    SeeRecs* seeRecords(const char* itemName = "mnuZONoviceRecs") {
        // The Zoglets program is chosen first so its menu items exist to be triggered.
        mdi->chooseProgram(Program::Zoglets);
        item(itemName)->trigger();
        settle();
        auto* screen = qobject_cast<SeeRecs*>(mdi->activeScreen());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    void clickName(SeeRecs* s, int rank) {
        QTest::mouseClick(&s->table(), Qt::LeftButton, {}, s->namePoint(rank));
    }
    // Selects a row by name, presses OK, and returns the replay screen that becomes active.
    ZOReplay* pick(SeeRecs* s, int rank) {
        clickName(s, rank);
        EXPECT_TRUE(s->okButton().isEnabled());
        QTest::mouseClick(&s->okButton(), Qt::LeftButton);
        settle();
        auto* replay = qobject_cast<ZOReplay*>(mdi->activeScreen());
        EXPECT_NE(replay, nullptr);
        return replay;
    }
};

TEST_F(ZogletsRecordsScreenTest, AGamePlayedAndAddedReplaysShotByShotToItsStoredScore) {
    ZOGame* game = startGame(GameLevel::Novice);
    ASSERT_NE(game, nullptr);
    dialogs.answerMessage(DialogAnswer::Yes);
    dialogs.answerText(std::string("Dee"));
    const std::vector<std::string> fired = playToTheEnd(game);
    const std::string finalScore = game->scoreText();

    SeeRecs* s = seeRecords();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Zoglets Record Scores");
    EXPECT_EQ(s->titleLabel().text(), "Zoglets Record Scores");
    EXPECT_EQ(s->levelLabel().text(), "Novice Game");
    // The games' own file shows no file title.
    EXPECT_EQ(s->fileLabel().text(), "") << "the games' own file without a title";
    EXPECT_TRUE(item("mnuZONoviceRecs")->isChecked());
    ASSERT_EQ(s->rows().size(), 1u);
    EXPECT_EQ(s->rows()[0].name, "Dee");
    EXPECT_EQ(s->rows()[0].score, finalScore);
    EXPECT_EQ(s->promptLabel().text(), "Select the game you want to see.");
    // OK stays disabled until a row is selected.
    EXPECT_FALSE(s->okButton().isEnabled());

    ZOReplay* r = pick(s, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), "Zoglets Record Game");
    EXPECT_EQ(r->nameLabel().text(), "Dee");
    EXPECT_TRUE(item("mnuZONoviceRecs")->isChecked());
    EXPECT_EQ(r->messageText(), kReplayStartMessage);
    EXPECT_FALSE(visible(&r->equationBox()));
    EXPECT_FALSE(visible(&r->shotLabel()));
    EXPECT_EQ(r->scoreText(), "0");
    EXPECT_EQ(r->button("btnNextShot")->text(), " Next Shot");
    // Focus must lie inside the replay so the presses of Return below reach it.
    EXPECT_TRUE(r->isAncestorOf(QApplication::focusWidget())) << "Enter reaches the replay";

    const std::size_t tonesBefore = tones.tones().size();
    for (std::size_t i = 0; i < fired.size(); ++i) {
        press(Qt::Key_Return);
        // Each Return shows the next shot's number and its stored equation in the box, which is
        // visible from the first shot on.
        EXPECT_EQ(r->shotLabel().text().toStdString(), "Shot " + std::to_string(i + 1) + ":");
        EXPECT_EQ(r->boxText(), fired[i]);
        EXPECT_TRUE(visible(&r->equationBox()));
    }
    EXPECT_EQ(r->scoreText(), finalScore);
    EXPECT_EQ(r->model().rerodLeft(), 0);
    // All 13 globs burst again, each with its tone.
    EXPECT_EQ(tones.tones().size() - tonesBefore, 13u) << "every glob bursts with its tone again";
    EXPECT_EQ(r->button("btnNextShot")->text(), "See Records");
    EXPECT_FALSE(visible(r->button("btnCancelReplay")));

    QPointer<ZOReplay> replay(r);
    // After the last shot, the button now captioned See Records closes the replay and returns to
    // the section's record scores.
    click(r->button("btnNextShot"));
    settle();
    EXPECT_TRUE(replay.isNull());
    auto* back = qobject_cast<SeeRecs*>(mdi->activeScreen());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->section(), RecordsSection::ZogletsNovice);
}

TEST_F(ZogletsRecordsScreenTest, CancelReplayGoesBackToTheRecordScoresAndSoundFollowsTheSwitch) {
    addThreeRowGame(RecordsSection::ZogletsNovice, "Eve", 17);
    SeeRecs* s = seeRecords();
    ASSERT_NE(s, nullptr);
    ZOReplay* r = pick(s, 1);
    ASSERT_NE(r, nullptr);
    item("mnuZOSoundOff")->trigger();
    click(r->button("btnNextShot"));
    // The first row holds 5 globs: 2^5 - 1 = 31, with no tones while sound is off.
    EXPECT_EQ(r->scoreText(), "31");
    EXPECT_TRUE(tones.tones().empty());
    item("mnuZOSoundOn")->trigger();
    click(r->button("btnNextShot"));
    EXPECT_EQ(r->scoreText(), "62");
    // The second shot, 31 more for 62, plays one tone for each of its 5 globs.
    EXPECT_EQ(tones.tones().size(), 5u);
    // Esc cancels the replay and returns to the record scores.
    press(Qt::Key_Escape);
    settle();
    EXPECT_NE(qobject_cast<SeeRecs*>(mdi->activeScreen()), nullptr);
}

TEST_F(ZogletsRecordsScreenTest, RowsSelectByNameAndABlankClickBelowTheRowsClearsTheSelection) {
    addThreeRowGame(RecordsSection::ZogletsNovice, "Al", 1);
    addThreeRowGame(RecordsSection::ZogletsNovice, "Bea", 2);
    addThreeRowGame(RecordsSection::ZogletsNovice, "Cal", 3);
    SeeRecs* s = seeRecords();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->rows().size(), 3u);
    clickName(s, 2);
    EXPECT_EQ(s->selectedRank(), 2);
    EXPECT_TRUE(s->okButton().isEnabled());
    // A point one row height below the third name lies past the last row.
    const QPoint belowThird = s->namePoint(3) + QPoint(0, s->tableLayout().rowHeight);
    QTest::mouseClick(&s->table(), Qt::LeftButton, {}, belowThird);
    EXPECT_EQ(s->selectedRank(), 0);
    EXPECT_FALSE(s->okButton().isEnabled());
    // A double click on a name is OK.
    QTest::mouseDClick(&s->table(), Qt::LeftButton, {}, s->namePoint(3));
    settle();
    auto* r = qobject_cast<ZOReplay*>(mdi->activeScreen());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nameLabel().text(), "Cal");
}

TEST_F(ZogletsRecordsScreenTest, ARecordOverwrittenSinceTheTableWasDrawnIsRefusedAndTheTableReadAgain) {
    addThreeRowGame(RecordsSection::ZogletsNovice, "Fay", 40);
    SeeRecs* s = seeRecords();
    ASSERT_NE(s, nullptr);
    // Another station puts another game in the slot meanwhile.
    GlobGameRecord other = RecordWithBoard(GameLevel::Novice, PlainGlobs());
    other.gameId = 41;
    // The slot the table shows now holds a game with a different id from the one the table row was
    // read for.
    writeGame(RecordsSection::ZogletsNovice, s->rows()[0].slot, other);
    const int screens = mdi->openScreenCount();
    clickName(s, 1);
    QTest::mouseClick(&s->okButton(), Qt::LeftButton);
    settle();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(
        dialogs.shown().back().text,
        "Record 1 has been moved to another position, deleted, or incompletely recorded.  Please select "
        "again.");
    EXPECT_EQ(dialogs.shown().back().title, "Zoglets Records");
    // The table stays active, no screen is opened, and the selection is cleared.
    EXPECT_EQ(mdi->activeScreen(), s);
    EXPECT_EQ(mdi->openScreenCount(), screens);
    EXPECT_EQ(s->selectedRank(), 0);
}

TEST_F(ZogletsRecordsScreenTest, AChangedRecordIsAnnouncedAndReplayedAllTheSame) {
    GlobGameRecord game = addThreeRowGame(RecordsSection::ZogletsNovice, "Gus", 50);
    const int slot = readIndex(RecordsSection::ZogletsNovice).slotAtRank(1);
    // The third shot made "Y=4" outside the program: it hits nothing.
    game.shot[2].set("Y=4");
    // The shot is changed without sealing the record again, so the check on opening reports it.
    writeGame(RecordsSection::ZogletsNovice, slot, game);
    SeeRecs* s = seeRecords();
    ASSERT_NE(s, nullptr);
    ZOReplay* r = pick(s, 1);
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, "Record 1 appears to have been changed since it was saved.");
    for (int i = 0; i < 3; ++i)
        click(r->button("btnNextShot"));
    // The changed third shot hits nothing: 31 + 31 + 0 = 62 instead of 69.
    EXPECT_EQ(r->scoreText(), "62");
}

TEST_F(ZogletsRecordsScreenTest, AnEmptySectionSaysSoAndOffersNothing) {
    SeeRecs* s = seeRecords("mnuZOExpertRecs");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->levelLabel().text(), "Expert Game");
    EXPECT_TRUE(item("mnuZOExpertRecs")->isChecked());
    EXPECT_TRUE(s->rows().empty());
    EXPECT_TRUE(visible(&s->noScoresLabel()));
    EXPECT_EQ(s->noScoresLabel().text(), "No scores have been recorded yet.");
    EXPECT_FALSE(visible(&s->promptLabel()));
    EXPECT_FALSE(visible(&s->okButton()));
}

TEST_F(ZogletsRecordsScreenTest, TheRecordScoresAreReadAgainOnEveryActivation) {
    SeeRecs* s = seeRecords();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->rows().empty());
    // Starting a game activates another screen, so activating the table again must read the file
    // afresh.
    startGame(GameLevel::Novice);
    addThreeRowGame(RecordsSection::ZogletsNovice, "Hal", 60);
    mdi->workspace()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget()));
    settle();
    EXPECT_EQ(s->rows().size(), 1u);
}

TEST_F(ZogletsRecordsScreenTest, OtherGroupsListsTheOtherFilesAndAMissingOneIsReported) {
    const std::string room12 = folder.file("room12.zog");
    const std::string untitled = folder.file("untitled.zog");
    const std::string missing = folder.file("gone.zog");
    // Both files start as records files with an empty index.
    ASSERT_TRUE(files.createFile(room12, RecordsFile::initialFileBytes(SectionIndex{})).ok());
    ASSERT_TRUE(files.createFile(untitled, RecordsFile::initialFileBytes(SectionIndex{})).ok());
    addThreeRowGame(RecordsSection::ZogletsNovice, "Ike", 70, room12);
    RecordsList list;
    list.append(recordsPath, "Our class");
    list.append(room12, "Room 12");
    // This path is never created, to give a missing entry in the list.
    list.append(missing, "");
    list.append(untitled, "");
    useGamesFile(recordsPath, list);
    mdi->chooseProgram(Program::Zoglets);
    // With a records list in use, the plain Records item is hidden and the Your/Others items are
    // shown.
    EXPECT_FALSE(item("mnuZONoviceRecs")->isVisible());
    EXPECT_TRUE(item("mnuZONoviceRecsYour")->isVisible());

    item("mnuZONoviceRecsOthers")->trigger();
    settle();
    auto* c = qobject_cast<ChuzRecs*>(mdi->activeScreen());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), "Zoglets Records for Other Groups");
    // Each line shows the file's title, or its path when the title is empty; the player's own file
    // is not listed.
    EXPECT_EQ(c->lines(), (std::vector<std::string>{"Room 12", missing, untitled}));
    EXPECT_TRUE(item("mnuZONoviceRecsOthers")->isChecked());
    EXPECT_FALSE(c->okButton().isEnabled());

    QTest::mouseClick(&c->linesWidget(), Qt::LeftButton, {}, c->linePoint(2));
    QTest::mouseClick(&c->okButton(), Qt::LeftButton);
    settle();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text,
              "File " + missing + " was not found.  Please choose another Records file.");
    EXPECT_EQ(mdi->activeScreen(), c);

    QTest::mouseDClick(&c->linesWidget(), Qt::LeftButton, {}, c->linePoint(1));
    settle();
    auto* s = qobject_cast<SeeRecs*>(mdi->activeScreen());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->file().path, room12);
    EXPECT_EQ(s->fileLabel().text(), "Room 12");
    ASSERT_EQ(s->rows().size(), 1u);
    EXPECT_EQ(s->rows()[0].name, "Ike");

    // Another group's file without a title shows its path; the player's own group the plain section.
    ZOReplay* r = pick(s, 1);
    ASSERT_NE(r, nullptr);
    // Cancel Replay returns to the file the replay came from, not to the player's own file.
    click(r->button("btnCancelReplay"));
    settle();
    auto* back = qobject_cast<SeeRecs*>(mdi->activeScreen());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->file().path, room12) << "the replay goes back to the file it came from";

    item("mnuZONoviceRecsOthers")->trigger();
    settle();
    c = qobject_cast<ChuzRecs*>(mdi->activeScreen());
    ASSERT_NE(c, nullptr);
    QTest::mouseDClick(&c->linesWidget(), Qt::LeftButton, {}, c->linePoint(3));
    settle();
    s = qobject_cast<SeeRecs*>(mdi->activeScreen());
    ASSERT_NE(s, nullptr);
    // Without a title, the file label shows the path.
    EXPECT_EQ(s->fileLabel().text().toStdString(), untitled);

    s = seeRecords("mnuZONoviceRecsYour");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->file().path, recordsPath);
    EXPECT_TRUE(item("mnuZONoviceRecsYour")->isChecked());
}

TEST_F(ZogletsRecordsScreenTest, ATeachersQueueReplaysItsGamesOneAfterAnother) {
    ZogletsReplayQueue queue;
    for (const char* name : {"Jo", "Kim", "Lu"}) {
        GlobGameRecord game = RecordWithBoard(GameLevel::Novice, ThreeRowGlobs());
        game.shot[0].set("Y=-6");
        game.shot[1].set("Y=2");
        // Two shots of 31 each give 62 for every queued game.
        game.shotCount = 2;
        queue.add(game, name);
    }
    int backToTeacher = 0;
    ASSERT_TRUE(
        replays.openQueue(queue, RecordsSection::ZogletsNovice, [&backToTeacher] { ++backToTeacher; }));
    settle();
    for (const char* name : {"Jo", "Kim", "Lu"}) {
        auto* r = qobject_cast<ZOReplay*>(mdi->activeScreen());
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->nameLabel().text().toStdString(), name);
        EXPECT_FALSE(r->twin());
        click(r->button("btnNextShot"));
        click(r->button("btnNextShot"));
        EXPECT_EQ(r->scoreText(), "62");
        const bool last = std::string(name) == "Lu";
        // Every game but the last offers Next Game along with Cancel Replay; the last offers See
        // Records without Cancel.
        EXPECT_EQ(r->button("btnNextShot")->text().toStdString(), last ? "See Records" : "Next Game");
        EXPECT_EQ(visible(r->button("btnCancelReplay")), !last);
        click(r->button("btnNextShot"));
        settle();
    }
    EXPECT_EQ(backToTeacher, 1);
    // Leaving the queue closes the last replay.
    EXPECT_EQ(qobject_cast<ZOReplay*>(mdi->activeScreen()), nullptr);
}

TEST_F(ZogletsRecordsScreenTest, AnotherGamesRowsOpenTheReplayItPlugsIn) {
    // A Tracker game in the Tracker Novice section.
    TrackerGameRecord tracker;
    tracker.gameId = 77;
    NoBusyPointer busy;
    RecordsAccess access(files, clock, dialogs, busy);
    ASSERT_EQ(access.admitGame(recordsPath, indexRecordOf(RecordsSection::TrackerNovice),
                               firstGameRecordOf(RecordsSection::TrackerNovice), StoredGame{tracker}, "Max",
                               "03-02-2027", 40, 77),
              0);
    std::vector<RecordReplay> opened;
    // Picking a Tracker row hands the record to this handler instead of opening a Zoglets replay.
    replays.setTrackerReplay([&opened](const RecordReplay& replay) { opened.push_back(replay); });

    // showGamesFile makes the shown file the games' own file, which is passed to OpenRecordScores.
    mdi->settings().records.showGamesFile();
    SeeRecs* s = OpenRecordScores(*mdi, RecordScoresServices{dialogs, files, clock, replays},
                                  RecordsSection::TrackerNovice, mdi->settings().records.shownFile);
    settle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Tracker Record Scores");
    ASSERT_EQ(s->rows().size(), 1u);
    clickName(s, 1);
    QTest::mouseClick(&s->okButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].section, RecordsSection::TrackerNovice);
    EXPECT_EQ(opened[0].playerName, "Max");
    EXPECT_EQ(std::get<TrackerGameRecord>(opened[0].game).gameId, 77);
    EXPECT_EQ(opened[0].file.path, recordsPath);
}

TEST_F(ZogletsRecordsScreenTest, AnUnreadableRecordsFileOpensNoRecordScores) {
    useGamesFile(folder.file("nowhere.zog"));
    // Cancel is the answer for the File Access Error box raised by the missing file.
    dialogs.answerMessage(DialogAnswer::Cancel);  // the File Access Error box
    mdi->chooseProgram(Program::Zoglets);
    const int screens = mdi->openScreenCount();
    item("mnuZONoviceRecs")->trigger();
    settle();
    // No screen opens when the records file cannot be read.
    EXPECT_EQ(mdi->openScreenCount(), screens);
    EXPECT_EQ(qobject_cast<SeeRecs*>(mdi->activeScreen()), nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "File Access Error");
}

class ZogletsSmallDisplayRecordsTest : public ZogletsRecordsScreenTest {
protected:
    void SetUp() override {
        ZogletsRecordsScreenTest::SetUp();
        // The small display is made after the base setup, and the games file is set again on the
        // new window.
        makeWindow(DisplayMetrics{800, 600, 15, 15});
        useGamesFile(recordsPath);
    }
};

TEST_F(ZogletsSmallDisplayRecordsTest, APlayersReplayOpensInTheTwinLayout) {
    addThreeRowGame(RecordsSection::ZogletsNovice, "Ned", 80);
    SeeRecs* s = seeRecords();
    ASSERT_NE(s, nullptr);
    ZOReplay* r = pick(s, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->twin());
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(r->parentWidget())->isMaximized());
    EXPECT_LT(r->nameLabel().geometry().right(), r->gridWidget().x());
    EXPECT_LT(r->messageLabel().geometry().right(), r->gridWidget().x());
    for (int i = 0; i < 3; ++i)
        click(r->button("btnNextShot"));
    // Three shots reach the stored total: 31 + 31 + 7 = 69.
    EXPECT_EQ(r->scoreText(), "69");
}

}  // namespace
}  // namespace quorvane::testing
