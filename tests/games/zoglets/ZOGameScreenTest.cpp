// The Zoglets game screen driven offscreen through the main window, as a student plays: the menu,
// typing, Enter and Esc, the buttons, the restart question, the end of the game and the offer to the
// Records, File > Save and File > Open, the sound switch and the small-display layout.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ZogletsScreenFixture.h"
#include "games/zoglets/SavedGameFile.h"
#include "games/zoglets/ZogletsMessages.h"

namespace quorvane::testing {
namespace {

TEST_F(ZogletsScreenTest, ANoviceGameOpensFromTheMenuWithItsBoardAndControls) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Zoglets");
    EXPECT_TRUE(item("mnuZONoviceStart")->isChecked());
    EXPECT_FALSE(s->twin());
    EXPECT_EQ(s->model().level(), GameLevel::Novice);
    // The Novice equation box holds at most 25 cells; the Expert test below expects 38, so the
    // cell limit depends on the level.
    EXPECT_EQ(s->equationBox().box().entry().maxCells, 25);
    EXPECT_TRUE(visible(s->findLabel("lblNoviceYourShot")));
    EXPECT_FALSE(visible(s->findLabel("lblExpertYourShot")));
    EXPECT_EQ(s->findLabel("lblNoviceYourShot")->text(), "Your Shot :");
    // Its right edge 10 pixels left of the box.
    EXPECT_EQ(s->findLabel("lblNoviceYourShot")->geometry().right() + 1 + 10, s->equationBox().x());
    // The surface is 601 by 481 pixels. The pixel checks in these tests put world (0, 0) at pixel
    // (300, 240), with 30 pixels per unit, so 20 units across plus one pixel for the far line
    // gives 601, and 16 units down plus one gives 481.
    EXPECT_EQ(s->gridWidget().surface().width(), 601);
    EXPECT_EQ(s->gridWidget().surface().height(), 481);
    EXPECT_EQ(s->scoreText(), "0");
    EXPECT_EQ(s->scoreTitle().text(), "Score");

    // One row of the button table: the object name, the exact caption (leading space and '&'
    // mnemonic included), whether the button is shown, and whether it is enabled.
    struct Expect {
        const char* name;
        const char* caption;
        bool shown;
        bool enabled;
    };
    // At the start every shown button is expected disabled; New Game is hidden, so its enabled
    // state is never checked.
    for (const Expect& e : {Expect{"btnOK", " Graph Equation", true, false},
                            Expect{"btnUndoLastShot", " &Undo Last Shot", true, false},
                            Expect{"btnRemoveGraphs", " &Remove Graphs", true, false},
                            Expect{"btnRestartGame", " Re&start Game", true, false},
                            Expect{"btnNewGame", " &New Game", false, true}}) {
        QPushButton* b = s->button(QString::fromLatin1(e.name));
        ASSERT_NE(b, nullptr) << e.name;
        EXPECT_EQ(b->text().toStdString(), e.caption);
        EXPECT_EQ(visible(b), e.shown) << e.name;
        // Enabled state is compared only for shown buttons, because a hidden button's state says
        // nothing to the player.
        if (e.shown) {
            EXPECT_EQ(b->isEnabled(), e.enabled) << e.name;
        }
    }
    // Thirteen live globs, each drawn at its lattice point.
    const std::vector<WorldPoint> globs = liveGlobs(s);
    // A fresh Novice board has exactly 13 unburst globs; later tests compare against this count
    // after an undo or a new game.
    ASSERT_EQ(globs.size(), 13u);
    for (const WorldPoint& p : globs)
        EXPECT_EQ(latticePixel(s, p), colours::GlobGreen) << p.first << "," << p.second;
}

TEST_F(ZogletsScreenTest, AnExpertGameHasItsLabelItsLongBoxAndFiveAbsorbers) {
    ZOGame* s = startGame(GameLevel::Expert);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(item("mnuZOExpertStart")->isChecked());
    EXPECT_EQ(s->equationBox().box().entry().maxCells, 38);
    EXPECT_TRUE(visible(s->findLabel("lblExpertYourShot")));
    EXPECT_FALSE(visible(s->findLabel("lblNoviceYourShot")));
    const GlobTable table = s->model().globTable();
    // Absorbers are the table entries after the globs, numbered kGlobs + 1 through kEntries.
    for (int k = GlobTable::kGlobs + 1; k <= GlobTable::kEntries; ++k) {
        const BoardPoint p = table.entry(k);
        // The ring of radius 12 passes 12 pixels right of the absorber's point.
        EXPECT_EQ(gridPixel(s, 30 * p.column + 12, 480 - 30 * p.row), colours::Blue) << "absorber " << k;
    }
}

TEST_F(ZogletsScreenTest, AShotThroughARowBurstsItsGlobsAndScoresTwoToTheKMinusOne) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    QPushButton* graph = s->button("btnOK");
    // Enter with an empty box fires nothing, because the Graph Equation button is still disabled.
    press(Qt::Key_Return);
    EXPECT_TRUE(s->model().shots().empty()) << "Enter does nothing while Graph Equation is off";

    // liveRows gives (row, live glob count) pairs; the first pair supplies a row that is sure to
    // hold globs for the horizontal shot.
    const auto [row, count] = *liveRows(s).begin();
    const std::string shot = "y=" + std::to_string(row);
    QTest::keyClicks(keyTarget(), QString::fromStdString(shot));
    EXPECT_TRUE(graph->isEnabled());
    press(Qt::Key_Return);

    EXPECT_EQ(s->model().shots(), std::vector<std::string>{shot});
    // The score is 2^count - 1. For example, a row of 3 globs scores (1 << 3) - 1 = 7.
    EXPECT_EQ(s->scoreText(), std::to_string((1 << count) - 1));
    EXPECT_EQ(s->messageText(), kGraphingCompletedMessage);
    EXPECT_FALSE(graph->isEnabled()) << "until the equation changes";
    EXPECT_EQ(s->boxText(), shot) << "the equation stays in the box";
    for (QPushButton* b :
         {s->button("btnUndoLastShot"), s->button("btnRemoveGraphs"), s->button("btnRestartGame")})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    for (const WorldPoint& p : liveGlobs(s))
        EXPECT_NE(p.second, row);
    // One tone and one half-second pause per glob hit.
    EXPECT_EQ(tones.tones().size(), static_cast<std::size_t>(count));
    // Only the 500 ms waits are counted, so other waits the clock records do not disturb the
    // check.
    EXPECT_EQ(std::count(clock.waits().begin(), clock.waits().end(), 500), count);
    // The shot's graph is drawn in red between the globs.
    EXPECT_EQ(gridPixel(s, 15, 240 - 30 * row), colours::Red);

    // Any key that changes the box text, even a space, enables Graph Equation again.
    press(Qt::Key_Space);
    EXPECT_TRUE(graph->isEnabled()) << "a change of the equation enables it again";
}

TEST_F(ZogletsScreenTest, ANoHitShotStaysUntilTheNextShotWipesAndDropsIt) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    // A copy of the untouched board, so the check at the end can show the no-hit line was wiped
    // back to the original pixels.
    const QImage fresh = s->gridWidget().surface().image();
    // emptyColumn gives a column with no live glob, so the vertical line x = column is sure to
    // miss.
    const int x = emptyColumn(s);
    shoot("x=" + std::to_string(x));
    EXPECT_EQ(s->model().shots().size(), 1u);
    EXPECT_EQ(s->model().noHitMarker(), NoHitMarker::OnBoard);
    EXPECT_EQ(s->scoreText(), "0");
    // Pixel (300 + 30*x, 5) lies near the top of that vertical line.
    EXPECT_EQ(gridPixel(s, 300 + 30 * x, 5), colours::Red);
    // The kept picture copy is what the next shot puts back to remove the no-hit line.
    EXPECT_TRUE(s->pictureCopy().kept());

    // A shot that fails the check changes nothing.
    shoot("y=(x");
    EXPECT_EQ(s->model().noHitMarker(), NoHitMarker::OnBoard);
    EXPECT_EQ(gridPixel(s, 300 + 30 * x, 5), colours::Red);

    const auto [row, count] = *liveRows(s).begin();
    shoot("y=" + std::to_string(row));
    EXPECT_EQ(s->model().shots(), std::vector<std::string>{"y=" + std::to_string(row)});
    // After a hit the no-hit shot is dropped from the shot list, leaving only the hit, and the
    // marker returns to None.
    EXPECT_EQ(s->model().noHitMarker(), NoHitMarker::None);
    EXPECT_EQ(s->scoreText(), std::to_string((1 << count) - 1));
    // The picture copy put back: the vertical line is gone.
    EXPECT_EQ(gridPixel(s, 300 + 30 * x, 5), colours::White);
    // The restored pixel must match the fresh image exactly, not just be white.
    EXPECT_EQ(s->gridWidget().surface().image().pixel(300 + 30 * x, 5), fresh.pixel(300 + 30 * x, 5));
}

TEST_F(ZogletsScreenTest, EscUndoesTheLastShotOnceWithinItsHold) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    const auto rows = liveRows(s);
    // Two distinct live rows are needed so that undoing one shot leaves the other shot visible.
    ASSERT_GE(rows.size(), 2u);
    auto it = rows.begin();
    const auto [row1, count1] = *it++;
    const auto [row2, count2] = *it;
    shoot("y=" + std::to_string(row1));
    shoot("y=" + std::to_string(row2));
    // Each row scores on its own. For example, rows of 2 and 3 globs give 3 + 7 = 10.
    const int both = (1 << count1) - 1 + (1 << count2) - 1;
    EXPECT_EQ(s->scoreText(), std::to_string(both));
    const std::size_t tonesBefore = tones.tones().size();

    // Two presses within 750 ms undo one shot.
    press(Qt::Key_Escape);
    // The test clock has not moved, so this second press falls within the hold and only one shot
    // is undone.
    press(Qt::Key_Escape);
    EXPECT_EQ(s->model().shots().size(), 1u);
    EXPECT_EQ(s->scoreText(), std::to_string((1 << count1) - 1));
    EXPECT_EQ(s->messageText(), "");
    EXPECT_EQ(tones.tones().size(), tonesBefore) << "undo plays no tones";
    // Only the globs on the undone row are checked; they must be drawn green again.
    for (const WorldPoint& p : liveGlobs(s))
        if (p.second == row2) {
            EXPECT_EQ(latticePixel(s, p), colours::GlobGreen);
        }
    EXPECT_EQ(gridPixel(s, 15, 240 - 30 * row1), colours::Red) << "the other shot is whole";
    EXPECT_EQ(gridPixel(s, 15, 240 - 30 * row2), colours::White);

    // Moving the test clock on by the full 750 ms puts the next undo outside the hold, so the Undo
    // button takes effect.
    clock.setNow(clock.millisecondsSinceEpoch() + 750);
    click(s->button("btnUndoLastShot"));
    EXPECT_TRUE(s->model().shots().empty());
    EXPECT_EQ(s->scoreText(), "0");
    // With no shots left, all three shot buttons go back to disabled and all 13 globs return.
    EXPECT_FALSE(s->button("btnUndoLastShot")->isEnabled());
    EXPECT_FALSE(s->button("btnRemoveGraphs")->isEnabled());
    EXPECT_FALSE(s->button("btnRestartGame")->isEnabled());
    EXPECT_EQ(liveGlobs(s).size(), 13u);
}

TEST_F(ZogletsScreenTest, RemoveGraphsKeepsTheShotsAndTheScore) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    const auto [row, count] = *liveRows(s).begin();
    shoot("y=" + std::to_string(row));
    // Sound is switched on first, so an unchanged tone count shows Remove Graphs itself plays
    // nothing.
    mdi->settings().soundOn = true;
    const std::size_t tonesBefore = tones.tones().size();
    click(s->button("btnRemoveGraphs"));
    // The graph line is erased, while the shot list and the score stay as they were.
    EXPECT_EQ(gridPixel(s, 15, 240 - 30 * row), colours::White);
    EXPECT_EQ(s->model().shots().size(), 1u);
    EXPECT_EQ(s->scoreText(), std::to_string((1 << count) - 1));
    EXPECT_EQ(tones.tones().size(), tonesBefore);
}

TEST_F(ZogletsScreenTest, RestartAsksFirstAndNoKeepsTheGame) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    const std::vector<WorldPoint> board = liveGlobs(s);
    shoot("y=" + std::to_string(liveRows(s).begin()->first));
    const std::string score = s->scoreText();

    // Scripted answers are consumed by the next message box; back() below is the box just shown.
    dialogs.answerMessage(DialogAnswer::No);
    click(s->button("btnRestartGame"));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, "Do you want to restart this game?");
    EXPECT_EQ(dialogs.shown().back().title, "Zoglets");
    EXPECT_EQ(s->scoreText(), score);
    EXPECT_EQ(s->model().shots().size(), 1u);

    dialogs.answerMessage(DialogAnswer::Yes);
    click(s->button("btnRestartGame"));
    EXPECT_EQ(s->scoreText(), "0");
    EXPECT_TRUE(s->model().shots().empty());
    // Restart gives back the same glob positions, not a new random board.
    EXPECT_EQ(liveGlobs(s), board) << "the same board";
    EXPECT_FALSE(s->button("btnRestartGame")->isEnabled());
    // The box keeps its equation after the restart, so it can be fired again at once.
    EXPECT_TRUE(s->button("btnOK")->isEnabled()) << "the equation stays and can be fired again";
}

TEST_F(ZogletsScreenTest, TheEndOfTheGameOffersItToTheRecordsAndAddsIt) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    // Answers are queued before play: Yes for the offer, then the name for the text prompt.
    dialogs.answerMessage(DialogAnswer::Yes);
    dialogs.answerText(std::string("Ann and Bo"));
    const std::vector<std::string> fired = playToTheEnd(s);
    ASSERT_TRUE(s->model().over());
    const std::int16_t score = s->model().score();

    const std::vector<std::string> texts = shownTexts();
    // Exactly three boxes appear: the offer, the name prompt and the confirmation.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Congratulations!  Do you want to add your game to the Records?");
    EXPECT_EQ(texts[1], "Enter your name(s) for the records. (Limit is 30 characters.)");
    EXPECT_EQ(texts[2], "Your game has been added to the Records.");
    for (const auto& shown : dialogs.shown())
        EXPECT_EQ(shown.title, "Zoglets Records");

    EXPECT_EQ(s->messageText(), kGameOverMessage);
    EXPECT_FALSE(visible(s->button("btnOK")));
    EXPECT_FALSE(visible(s->button("btnUndoLastShot")));
    EXPECT_FALSE(visible(s->button("btnRemoveGraphs")));
    EXPECT_TRUE(visible(s->button("btnNewGame")));
    EXPECT_TRUE(s->button("btnRestartGame")->isEnabled());
    EXPECT_FALSE(s->equationBox().isEnabled());
    EXPECT_FALSE(visible(&s->mouseLocation()));

    // The section index is read straight from the records file to confirm the game was really
    // stored.
    const SectionIndex index = readIndex(RecordsSection::ZogletsNovice);
    ASSERT_EQ(index.count, 1);
    EXPECT_EQ(index.scoreOfSlot(index.slotAtRank(1)), score);
    // Only the first 10 characters, the length of the typed name, are compared, so whatever
    // follows in the stored name field does not matter.
    EXPECT_EQ(index.nameOfSlot(index.slotAtRank(1)).substr(0, 10), "Ann and Bo");
    EXPECT_EQ(index.dateOfSlot(index.slotAtRank(1)), "03-14-2027");
    EXPECT_TRUE(s->model().added());

    // Keys and Esc do nothing to a finished game.
    press(Qt::Key_Escape);
    // The shot count stays equal to the number of shots playToTheEnd fired.
    EXPECT_EQ(s->model().shots().size(), fired.size());
}

TEST_F(ZogletsScreenTest, TheNameIsAskedOverTheFinishedGameWhoseBoxIsAlreadyOutOfUse) {
    // Screen state captured at the moment the name is asked, defaulting to the opposite of what
    // the test expects.
    struct Asked {
        bool boxEnabled = true;
        bool readoutShown = true;
        std::string title;
    };
    // A shared_ptr keeps the vector alive inside the copied lambda and shared with the test body.
    auto asked = std::make_shared<std::vector<Asked>>();
    // The callback replaces the scripted text answer, so it sees the game screen and the dialog
    // title while the question is open.
    reopenWithNameQuestion([asked](QWidget& screen, const std::string& title) -> std::optional<std::string> {
        // A reference dynamic_cast throws std::bad_cast if the screen is not a ZOGame, which fails
        // the test loudly.
        auto& game = dynamic_cast<ZOGame&>(screen);
        asked->push_back({game.equationBox().isEnabled(), game.mouseLocation().isVisibleTo(&game), title});
        return std::string("Flo");
    });
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    dialogs.answerMessage(DialogAnswer::Yes);
    playToTheEnd(s);
    ASSERT_EQ(asked->size(), 1u);
    EXPECT_FALSE((*asked)[0].boxEnabled);
    EXPECT_FALSE((*asked)[0].readoutShown);
    EXPECT_EQ((*asked)[0].title, "Zoglets Records");
    const SectionIndex index = readIndex(RecordsSection::ZogletsNovice);
    ASSERT_EQ(index.count, 1);
    EXPECT_EQ(index.nameOfSlot(index.slotAtRank(1)).substr(0, 3), "Flo");
}

TEST_F(ZogletsScreenTest, AGameAddedIsNotOfferedAgainUntilRestartedAndNewGameReplacesTheScreen) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    dialogs.answerMessage(DialogAnswer::Yes);
    dialogs.answerText(std::string("Cy"));
    playToTheEnd(s);
    ASSERT_EQ(readIndex(RecordsSection::ZogletsNovice).count, 1);

    // Restarted and played again with the same shots: offered again; the player says No.
    dialogs.answerMessage(DialogAnswer::Yes);  // the restart question
    click(s->button("btnRestartGame"));
    // Restart reopens the finished game for play: the box is enabled and the mouse read-out is
    // shown again.
    EXPECT_FALSE(s->model().over());
    EXPECT_TRUE(s->equationBox().isEnabled());
    EXPECT_TRUE(visible(&s->mouseLocation()));
    dialogs.answerMessage(DialogAnswer::No);  // the offer
    // Boxes are counted from here, so the restart question shown earlier is not included.
    const std::size_t before = dialogs.shown().size();
    playToTheEnd(s);
    // Only the offer appears; answering No means no name prompt follows.
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().back().text, kOfferQuestion);
    // The count stays at 1, so the replayed game was not added a second time.
    EXPECT_EQ(readIndex(RecordsSection::ZogletsNovice).count, 1);

    // QPointer turns null when the widget is deleted, so the closed screen can be detected without
    // a dangling pointer.
    QPointer<ZOGame> old(s);
    click(s->button("btnNewGame"));
    // settle lets the deferred close and the new activation take effect before the checks.
    settle();
    EXPECT_TRUE(old.isNull()) << "the finished game's screen closed";
    auto* next = qobject_cast<ZOGame*>(mdi->activeScreen());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->model().level(), GameLevel::Novice);
    EXPECT_FALSE(next->model().over());
    EXPECT_EQ(liveGlobs(next).size(), 13u);
}

TEST_F(ZogletsScreenTest, AGameNotAboveTheSectionsLowestScoreIsNotOffered) {
    // A full section of games scoring 10000.
    NoBusyPointer busy;
    RecordsAccess access(files, clock, dialogs, busy);
    // Ten games at 10000 each are admitted directly; each admission must return 0.
    for (int i = 0; i < 10; ++i) {
        GlobGameRecord game = RecordWithBoard(GameLevel::Novice, PlainGlobs());
        // Each stored game gets its own id, 1 through 10.
        game.gameId = static_cast<std::int16_t>(i + 1);
        ASSERT_EQ(
            access.admitGame(recordsPath, 1, 2, StoredGame{game}, "Top", "01-01-2027", 10000, game.gameId),
            0);
    }
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    playToTheEnd(s);
    EXPECT_TRUE(s->model().over());
    // No box at all: the finished game does not beat the section's lowest score, so it is never
    // offered.
    EXPECT_TRUE(dialogs.shown().empty()) << "no offer";
    EXPECT_EQ(s->messageText(), kGameOverMessage);
}

TEST_F(ZogletsScreenTest, SoundOffPlaysNoTonesButKeepsThePauses) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    // The menu item writes through to the shared settings, which the next check reads.
    item("mnuZOSoundOff")->trigger();
    EXPECT_FALSE(mdi->settings().soundOn);
    const auto [row, count] = *liveRows(s).begin();
    shoot("y=" + std::to_string(row));
    EXPECT_TRUE(tones.tones().empty());
    // Pauses are kept with sound off: still one 500 ms wait per glob hit.
    EXPECT_EQ(std::count(clock.waits().begin(), clock.waits().end(), 500), count);
    item("mnuZOSoundOn")->trigger();
    // The first row has burst, so begin() now yields a different row.
    const auto [row2, count2] = *liveRows(s).begin();
    shoot("y=" + std::to_string(row2));
    EXPECT_EQ(tones.tones().size(), static_cast<std::size_t>(count2));
}

TEST_F(ZogletsScreenTest, SaveAndOpenBringBackTheBoardTheGraphsTheScoreAndTheTypedEquation) {
    ZOGame* s = startGame(GameLevel::Expert);
    ASSERT_NE(s, nullptr);
    const auto rows = liveRows(s);
    shoot("y=" + std::to_string(rows.begin()->first));
    // A pending shot that hit nothing, and a half-typed equation.
    shoot("x=" + std::to_string(emptyColumn(s)));
    // Shift+Backspace before typing; the reopened box must read exactly y=x^2, so the typed text
    // replaces the previous shot's equation.
    press(Qt::Key_Backspace, Qt::ShiftModifier);
    QTest::keyClicks(keyTarget(), "y=x^2");
    const std::string path = folder.file("mine.zom");

    // The path is queued for the next file dialog, here the Save dialog.
    dialogs.answerFile(path);
    item("mnuFileSave")->trigger();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, kSavingCompletedText);
    // A saved game is always 1024 bytes.
    EXPECT_EQ(ReadBytes(path).size(), 1024u);

    dialogs.answerFile(path);
    item("mnuFileOpen")->trigger();
    settle();
    auto* opened = qobject_cast<ZOGame*>(mdi->activeScreen());
    ASSERT_NE(opened, nullptr);
    // Open creates a new screen rather than reusing the saved one.
    ASSERT_NE(opened, s);
    EXPECT_EQ(opened->model().level(), GameLevel::Expert);
    EXPECT_TRUE(item("mnuZOExpertStart")->isChecked());
    EXPECT_EQ(opened->model().shots(), s->model().shots());
    EXPECT_EQ(opened->scoreText(), s->scoreText());
    EXPECT_EQ(opened->model().noHitMarker(), NoHitMarker::OnBoard);
    EXPECT_EQ(opened->boxText(), "y=x^2");
    EXPECT_TRUE(opened->button("btnOK")->isEnabled());
    EXPECT_TRUE(opened->button("btnUndoLastShot")->isEnabled());
    EXPECT_EQ(liveGlobs(opened), liveGlobs(s));
    // The reopened board must be pixel-identical to the one saved.
    EXPECT_EQ(opened->gridWidget().surface().image(), s->gridWidget().surface().image());

    // The pending no-hit shot is wiped by the next shot in the reopened game too.
    const int rowLeft = liveRows(opened).begin()->first;
    // Two shots remain in the reopened game: the earlier hit and this one, with the pending no-hit
    // shot dropped.
    shoot("y=" + std::to_string(rowLeft));
    EXPECT_EQ(opened->model().shots().size(), 2u);
}

TEST_F(ZogletsScreenTest, OpenRefusesAChangedSavedGameAndAFileOfAnotherKind) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    shoot("y=" + std::to_string(liveRows(s).begin()->first));
    const std::string path = folder.file("game.zom");
    dialogs.answerFile(path);
    item("mnuFileSave")->trigger();

    // One character of the stored shot changed.
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    // Swapping the case always changes the byte, whichever case it held.
    bytes[76] = bytes[76] == 'y' ? 'Y' : 'y';
    const std::string changed = folder.file("changed.zom");
    WriteBytes(changed, bytes);
    const std::string other = folder.file("other.zom");
    // A file of the saved-game size that is not a saved game.
    WriteBytes(other, std::vector<std::uint8_t>(1024, 'x'));

    const int before = mdi->openScreenCount();
    // Both files are queued for the single Open below; the three boxes expected later show each
    // file refused in turn.
    dialogs.answerFile(other);
    dialogs.answerFile(changed);
    dialogs.answerMessage(DialogAnswer::Cancel);
    item("mnuFileOpen")->trigger();
    settle();
    // Neither refused file opened a screen.
    EXPECT_EQ(mdi->openScreenCount(), before);
    std::vector<ScriptedDialogs::Shown> boxes;
    // Only message boxes are kept, leaving the file dialogs out of the count.
    for (const auto& shown : dialogs.shown())
        if (shown.kind == "message") boxes.push_back(shown);
    ASSERT_EQ(boxes.size(), 3u) << "Saving completed, then the two refusals";
    EXPECT_EQ(boxes[1].text, NotSavedGameMessage(other));
    EXPECT_EQ(boxes[1].title, "File Type Mismatch");
    EXPECT_EQ(boxes[2].text, ChangedGameMessage(changed));
    EXPECT_EQ(boxes[2].title, "Opening a Saved Zoglets game");
}

TEST_F(ZogletsScreenTest, EditMenuCommandsGoToTheBox) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    QTest::keyClicks(keyTarget(), "y=3");
    // Select everything (double click), cut it, paste it back twice.
    QTest::mouseDClick(s->equationBox().surfaceWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
    // refreshEditMenu updates the Edit items from the box's current selection and contents before
    // each command is used.
    mdi->refreshEditMenu();
    EXPECT_TRUE(item("mnuEditItem(0)")->isEnabled());
    item("mnuEditItem(0)")->trigger();
    EXPECT_EQ(s->boxText(), "");
    // An empty box disables Graph Equation.
    EXPECT_FALSE(s->button("btnOK")->isEnabled());
    mdi->refreshEditMenu();
    item("mnuEditItem(2)")->trigger();
    EXPECT_EQ(s->boxText(), "y=3");
    EXPECT_TRUE(s->button("btnOK")->isEnabled());
    mdi->refreshEditMenu();
    // Undo reverts the paste, leaving the box empty again.
    item("mnuEditUndo")->trigger();
    EXPECT_EQ(s->boxText(), "");
}

TEST_F(ZogletsScreenTest, TheMouseReadoutFollowsTheMouseOverTheBoard) {
    ZOGame* s = startGame(GameLevel::Novice);
    ASSERT_NE(s, nullptr);
    QTest::mouseMove(&s->gridWidget(), QPoint(330, 180));
    // Pixel (330, 180) maps to x = (330 - 300) / 30 = 1 and y = (240 - 180) / 30 = 2, shown with
    // two decimals; the origin is shown as a plain 0.
    EXPECT_EQ(s->mouseText(), "Mouse is at  x = 1.00   y = 2.00");
    QTest::mouseMove(&s->gridWidget(), QPoint(300, 240));
    EXPECT_EQ(s->mouseText(), "Mouse is at  x = 0   y = 0");
    QTest::mouseMove(s->button("btnRestartGame"), QPoint(5, 5));
    // Over a button, outside the board, the read-out is empty.
    EXPECT_EQ(s->mouseText(), "");
}

// The small display: the twin layout, maximised, with the two-line read-out.
class ZogletsSmallDisplayTest : public ZogletsScreenTest {
protected:
    void SetUp() override {
        ZogletsScreenTest::SetUp();
        // Display metrics of 800 by 600 rebuild the window so the settings report a small display.
        makeWindow(DisplayMetrics{800, 600, 15, 15});
        ASSERT_TRUE(mdi->settings().smallDisplay());
        // The games file and the seeded random are set on the window made here.
        useGamesFile(recordsPath);
        mdi->settings().setRandom(std::make_unique<TestRandom>(seed));
    }
};

TEST_F(ZogletsSmallDisplayTest, TheTwinLayoutOpensMaximisedAndPlaysTheSame) {
    ZOGame* s = startGame(GameLevel::Expert);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->twin());
    EXPECT_EQ(s->objectName(), "ZOGame");
    // The screen's parent is its MDI subwindow, which holds the maximised state.
    auto* window = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMaximized());
    // The message line and the read-out stand left of the board.
    EXPECT_LT(s->messageLabel().geometry().right(), s->gridWidget().x());
    EXPECT_TRUE(s->messageLabel().wordWrap());
    EXPECT_LT(s->mouseLocation().geometry().right(), s->gridWidget().x());
    QTest::mouseMove(&s->gridWidget(), QPoint(330, 180));
    // The twin layout uses a comma-separated read-out, unlike the spaced one-line form.
    EXPECT_EQ(s->mouseText(), "Mouse is at x = 1.00, y = 2.00");

    const auto [row, count] = *liveRows(s).begin();
    shoot("y=" + std::to_string(row));
    EXPECT_EQ(s->model().shots().size(), 1u);
    EXPECT_EQ(s->messageText(), kGraphingCompletedMessage);

    // Made smaller, it fills the main window again when it becomes active again.
    window->showNormal();
    startGame(GameLevel::Novice);
    mdi->workspace()->setActiveSubWindow(window);
    settle();
    EXPECT_TRUE(window->isMaximized());
}

}  // namespace
}  // namespace quorvane::testing
