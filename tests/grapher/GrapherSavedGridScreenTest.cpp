// Saving a Grapher window through File > "&Save..." and opening it again through File > "&Open...":
// the rows in their slots, colours and order, the zoom state, the grid, the half-typed equation,
// the files that are refused, and a save that fails.
#include <filesystem>

#include "GrapherZoomScreenSupport.h"
#include "grapher/SavedGridFile.h"

namespace quorvane::testing {
namespace {

// The colour read back from slot 3's pixels.
constexpr Colour LightBlue = 0xFF0000;

using GrapherSavedGridTest = GrapherWorkTest;

TEST_F(GrapherSavedGridTest, ThreeGraphsOneErasedSaveAndReopenGivesTwoRowsInTheirSlotsColoursAndOrder) {
    // Erasing row 2 frees slot 2, so the saved rows are in slots 1 and 3.
    EGRectGraph* s = openGrid(1);
    for (const char* eq : {"y=x", "y=2", "y=-x"})
        graph(eq);
    clickRow(s, 2);
    press(Qt::Key_Delete);
    ASSERT_EQ(slotsOf(s), (std::vector<int>{1, 3}));

    const std::string path = dir.file("two rows.zoe");
    saveTo(path);
    EXPECT_EQ(lastShown().text, "Saving completed.");
    EXPECT_EQ(lastShown().title, "");
    // The file holds exactly one record and nothing more.
    EXPECT_EQ(FileBytes(path).size(), SavedGridRecord::Size);

    EGRectGraph* opened = openFrom(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, s) << "a new window";
    EXPECT_EQ(equations(opened), (std::vector<std::string>{"y=x", "y=-x"}));
    EXPECT_EQ(slotsOf(opened), (std::vector<int>{1, 3}));
    // y = x through (3, 3) in slot 1's red, y = -x through (3, -3) in slot 3's light blue.
    EXPECT_EQ(gridPixel(opened, 390, 150), colours::Red);
    EXPECT_EQ(gridPixel(opened, 390, 330), LightBlue);
    EXPECT_EQ(gridPixel(opened, 465, 180), colours::White) << "the erased y = 2 stays erased";
    // The list shows the rows in their colours, in order.
    const ImagePlotSurface& list = opened->listWidget().surface();
    // Looks for the colour in the first 120 pixels of the row's 20-pixel band.
    auto rowHas = [&list](int row, Colour c) {
        for (int y = 20 * (row - 1); y < 20 * row; ++y)
            for (int x = 0; x < 120; ++x)
                if (list.pixel(x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(rowHas(1, colours::Red));
    EXPECT_TRUE(rowHas(2, LightBlue));
    EXPECT_FALSE(rowHas(3, colours::Red) || rowHas(3, LightBlue));
    // The next graph takes the free slot 2, as in the window that was saved.
    graph("y=x/2");
    EXPECT_EQ(slotsOf(opened), (std::vector<int>{1, 3, 2}));
}

TEST_F(GrapherSavedGridTest, SavedWhileZoomingWithUndoAllZoomsEnabledReopensZooming) {
    EGRectGraph* s = openGrid(1);
    graph("y=x^2");
    // The tick runs the first zoom's timer, which leaves the second zoom pending when the save
    // starts.
    pressGrid(s, 330, 210);  // (1, 1)
    click(s, "btnZoomIn");
    tick(s);
    click(s, "btnZoomIn");
    // Saved while the second zoom still waits for the timer: it is drawn first, then saved.
    const std::string path = dir.file("zooming.zoe");
    saveTo(path);
    EXPECT_EQ(lastShown().text, "Saving completed.");
    EXPECT_FALSE(zoomOf(s).zoom().zoomPending());
    ASSERT_EQ(s->scale().XMinText, "-1.5");

    EGRectGraph* opened = openFrom(path);
    ASSERT_NE(opened, nullptr);
    const ZoomModel& zoom = zoomOf(opened).zoom();
    EXPECT_EQ(zoom.zoomState(), ZoomModel::Zooming);
    // After both zooms, x spans 5 units from -1.5 to 3.5, centred on 1.
    EXPECT_EQ(opened->scale().XMinText, "-1.5");
    EXPECT_EQ(opened->scale().XMaxText, "3.5");
    EXPECT_EQ(opened->scale().bounds.XMin, s->scale().bounds.XMin);
    EXPECT_EQ(opened->scale().bounds.YMax, s->scale().bounds.YMax);
    EXPECT_FALSE(button(opened, "btnZoom").isVisible());
    EXPECT_TRUE(button(opened, "btnZoomIn").isEnabled());
    EXPECT_TRUE(button(opened, "btnExitZoom").isEnabled());
    EXPECT_TRUE(button(opened, "btnUndoAllZooms").isVisible());
    EXPECT_TRUE(button(opened, "btnUndoAllZooms").isEnabled());
    EXPECT_TRUE(opened->zoomCentreLabel().isVisible());
    EXPECT_EQ(centreShown(opened), "x = 1.000   y = 1.000");
    // The reopened grid is centred on (1, 1), so the centre mark sits at the middle pixel.
    EXPECT_EQ(zoom.centrePixel(), (ZoomPixel{300, 240}));
    EXPECT_TRUE(markerAt(opened, {300, 240}));
    EXPECT_GT(countColour(opened, colours::Red), 0) << "the parabola is plotted again";

    // Undo All Zooms goes back to grid 1's -10 to 10 by -8 to 8. There, (1, 1) is pixel (330, 210)
    // again, the pixel first pressed.
    click(opened, "btnUndoAllZooms");
    EXPECT_EQ(opened->scale().bounds.XMin, -10.0f);
    EXPECT_EQ(opened->scale().bounds.XMax, 10.0f);
    EXPECT_EQ(opened->scale().bounds.YMin, -8.0f);
    EXPECT_EQ(opened->scale().YMaxText, "8");
    EXPECT_FALSE(button(opened, "btnUndoAllZooms").isEnabled());
    EXPECT_EQ(zoomOf(opened).zoom().centrePixel(), (ZoomPixel{330, 210}));
}

TEST_F(GrapherSavedGridTest, AGrid2FileReopensInPiUnitsWithItsGridItemChecked) {
    EGRectGraph* s = openGrid(2);
    graph("y=sin(x)");
    const std::string path = dir.file("trig.zoe");
    saveTo(path);
    // Unchecked before opening, so the check that follows shows that opening sets it.
    item("mnuEGGrid(1)")->setChecked(false);

    EGRectGraph* opened = openFrom(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->model().gridNumber(), 2);
    EXPECT_TRUE(item("mnuEGGrid(1)")->isChecked());
    EXPECT_TRUE(opened->scale().xInPi);
    // The backslash stands for pi in these texts, as typing p in the next test shows.
    EXPECT_EQ(opened->scale().XMinText, "-2\\");
    EXPECT_EQ(opened->scale().XMaxText, "2\\");
    EXPECT_EQ(opened->scale().bounds.XMax, s->scale().bounds.XMax);
    EXPECT_EQ(equations(opened), std::vector<std::string>{"y=sin(x)"});
}

TEST_F(GrapherSavedGridTest, TheTypedEquationWithAnExponentAndPiComesBackWithThePointerAtItsEnd) {
    EGRectGraph* s = openGrid(1);
    // The typed p appears as a backslash in the box text.
    QTest::keyClicks(keyTarget(), "y=2x^3+p");
    ASSERT_EQ(s->boxText(), "y=2x^3+\\");
    // The pointer is moved into the text, so its place at the end after opening is not left over.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    const std::string path = dir.file("half typed.zoe");
    saveTo(path);

    EGRectGraph* opened = openFrom(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->boxText(), "y=2x^3+\\");
    const EquationEntry& entry = opened->equationBox().box().entry();
    // The restored text of eight characters fills 7 cells, and the pointer sits after the last
    // one.
    EXPECT_EQ(entry.cellCount, 7);
    EXPECT_EQ(entry.pointerCell, entry.cellCount);
    EXPECT_TRUE(opened->graphButton().isEnabled());
    EXPECT_FALSE(opened->editStates().undo) << "the restored text is where undo starts";
    // Typing goes on at the end.
    QTest::keyClicks(keyTarget(), "1");
    EXPECT_EQ(opened->boxText(), "y=2x^3+\\1");
    // Undo goes back to the restored text, not to an empty box.
    opened->undoEdit();
    EXPECT_EQ(opened->boxText(), "y=2x^3+\\");
    EXPECT_FALSE(opened->editStates().undo);
}

TEST_F(GrapherSavedGridTest, AnEzoFileOpensLikeAZoeFile) {
    const std::string path = dir.file("handed in.ezo");
    // The file is written straight from the ZoomedGridTwo record, without a window that saves it.
    ASSERT_TRUE(WriteSavedGrid(files, path, ZoomedGridTwo()).ok());
    mdi->chooseProgram(Program::Grapher);
    EGRectGraph* opened = openFrom(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->model().gridNumber(), 2);
    EXPECT_EQ(equations(opened), (std::vector<std::string>{"Y=SIN(X)", "Y=X^2-\\"}));
    EXPECT_EQ(slotsOf(opened), (std::vector<int>{1, 3}));
    EXPECT_EQ(zoomOf(opened).zoom().zoomState(), ZoomModel::Zooming);
    EXPECT_EQ(opened->scale().XMinText, "-.5\\");
    EXPECT_EQ(opened->boxText(), "Y=2X^3+\\");
    EXPECT_EQ(centreShown(opened), "x = .500pi   y = 0");
}

TEST_F(GrapherSavedGridTest, WorkTxtAndAForeignZoeAreRefusedAndTheDialogComesBack) {
    mdi->chooseProgram(Program::Grapher);
    const std::string text = dir.file("work.txt");
    WriteFileBytes(text, {'h', 'i'});
    const std::string foreign = dir.file("letter.zoe");
    WriteFileBytes(foreign, {'P', 'K', 3, 4});
    // The answers are queued in order: the text file, the foreign file, and then a cancel, which
    // ends the loop.
    dialogs.answerFile(text);
    dialogs.answerFile(foreign);
    dialogs.answerFile(std::nullopt);
    item("mnuFileOpen")->trigger();
    settle();

    const std::vector<ScriptedDialogs::Shown>& shown = dialogs.shown();
    // Five dialogs in turn: open, mismatch, open, mismatch, open. A plain file and a file of the
    // wrong kind each get their own message.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].kind, "open");
    EXPECT_EQ(shown[1].text, "File " + text + " is not saved work.  Try another file.");
    EXPECT_EQ(shown[1].title, "File Type Mismatch");
    EXPECT_EQ(shown[2].kind, "open") << "the dialog comes back";
    EXPECT_EQ(shown[3].text, "File " + foreign + " is not a saved Vivadada Derared grid.  Try another file.");
    EXPECT_EQ(shown[3].title, "File Type Mismatch");
    EXPECT_EQ(shown[4].kind, "open");
    EXPECT_EQ(mdi->openScreenCount(), 1) << "only the title screen; no grapher window opened";
}

TEST_F(GrapherSavedGridTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStaysAsItWas) {
    EGRectGraph* s = openGrid(1);
    graph("y=x");
    pressGrid(s, 330, 210);
    click(s, "btnZoomIn");
    tick(s);
    const QImage grid = s->gridWidget().surface().image();
    const GridBounds bounds = s->scale().bounds;
    const std::string box = s->boxText();

    // Each failed save gives the system's reason in the message and creates nothing.
    const std::string nowhere = dir.file("no such folder/work.zoe");
    saveTo(nowhere);
    EXPECT_EQ(lastShown().text, "File " + nowhere + " could not be saved: No such file or directory.");
    EXPECT_EQ(lastShown().title, "Saving");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    // Saving onto a folder gives its own reason.
    const std::string folder = dir.file("a folder.zoe");
    std::filesystem::create_directory(folder);
    saveTo(folder);
    EXPECT_EQ(lastShown().text, "File " + folder + " could not be saved: Is a directory.");

    EXPECT_EQ(s->gridWidget().surface().image(), grid);
    EXPECT_EQ(s->scale().bounds.XMin, bounds.XMin);
    EXPECT_EQ(s->scale().bounds.YMax, bounds.YMax);
    EXPECT_EQ(s->boxText(), box);
    EXPECT_EQ(equations(s), std::vector<std::string>{"y=x"});
    EXPECT_EQ(zoomOf(s).zoom().zoomState(), ZoomModel::Zooming);
    EXPECT_TRUE(button(s, "btnUndoAllZooms").isEnabled());
    // A failed save leaves the window's record unchanged, at zero graphs.
    EXPECT_EQ(savedGridOf(s).record().graphCount, 0) << "the window's record keeps what it had";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")), {}), 1)
        << "only the folder: no file is left behind";
}

TEST_F(GrapherSavedGridTest, CancellingTheSaveDialogWritesNothing) {
    openGrid(1);
    // A cancelled dialog shows no box and writes no file.
    dialogs.answerFile(std::nullopt);
    item("mnuFileSave")->trigger();
    settle();
    EXPECT_EQ(dialogs.shown().size(), 1u) << "no box after a cancelled dialog";
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("")));
}

TEST_F(GrapherSavedGridTest, SavingOverALongerFileLeavesOnlyTheRecord) {
    openGrid(3);
    const std::string path = dir.file("old.zoe");
    // The 4096 old bytes are cut back to a single record, which still reads as grid 3.
    WriteFileBytes(path, std::vector<unsigned char>(4096, 0xEE));
    saveTo(path);
    EXPECT_EQ(lastShown().text, "Saving completed.");
    const std::vector<unsigned char> bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), SavedGridRecord::Size);
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    ASSERT_TRUE(read.ok()) << read.reason;
    EXPECT_EQ(read.record.gridNumber, 3);
}

TEST_F(GrapherSavedGridTest, OddTextsInASavedGridOpenWithoutHarm) {
    SavedGridRecord record = ZoomedGridTwo();
    // Gives the text fields full-length runs of carets, open parentheses and control bytes.
    // Opening must still limit the box to one line, and it keeps the refused rows listed.
    record.equationText = std::string(57, '^');
    record.rowEquation[0] = "((((((((((((((((((((((((((((((((((((((((((((((((((((((((";
    record.rowEquation[1] = std::string(57, '\x01');
    const std::string path = dir.file("odd.zoe");
    ASSERT_TRUE(WriteSavedGrid(files, path, record).ok());
    mdi->chooseProgram(Program::Grapher);
    EGRectGraph* opened = openFrom(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_LE(opened->equationBox().box().entry().cellCount, 38) << "the box holds what one line can";
    EXPECT_EQ(opened->model().list().count(), 2) << "rows the engine refuses stay listed, undrawn";
}

}  // namespace
}  // namespace quorvane::testing
