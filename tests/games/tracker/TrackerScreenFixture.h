/*
 * A Qt fixture that drives Tracker screens through the main window as a student would. SetUp gives
 * each test a fresh Records file, a seeded random generator and a fixed date. The helpers start
 * games through the menu and the choice screens, type equations as key clicks, switch between
 * Probes and Trackers, and read pixels, dialogs and the Records index. TrackerSmallDisplayTest
 * rebuilds the window at 800 x 600 before preparing the same session.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TrackerTestSupport.h"
#include "entry/EquationBoxWidget.h"
#include "games/common/RecordReplays.h"
#include "games/tracker/TrackerRegistration.h"
#include "games/tracker/screens/TRChoose.h"
#include "games/tracker/screens/TRGame.h"
#include "games/tracker/screens/TRPractice.h"
#include "games/tracker/screens/TRReplay.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFile.h"
#include "shell/MDI.h"

namespace quorvane::testing {

using tracker_testing::TestRandom;

// How many pixels of a surface's rectangle hold the colour.
inline int count(const ImagePlotSurface& s, const QRect& r, Colour colour) {
    // QRect's right() and bottom() are inclusive, so the loops include the last row and column.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += s.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// The main window with Tracker registered, a fresh games' Records file in a temporary folder, a fixed
// random generator and a fake clock. Games are started from the Tracker menu as a student starts them.
class TrackerScreenTest : public MainWindowFixture {
protected:
    void SetUp() override {
        // The base SetUp must run first: prepareSession uses the window it creates.
        MainWindowFixture::SetUp();
        prepareSession();
    }

    void prepareSession() {
        // A new Records file holding only an empty section index.
        ASSERT_TRUE(files.createFile(recordsPath, RecordsFile::initialFileBytes(SectionIndex{})).ok());
        RecordsContext context;
        context.gamesFile = GamesRecordsFile{recordsPath, "", false, {}};
        mdi->settings().records.takeStartUpContext(context);
        mdi->setGroupsInUse(false);
        // A fixed seed makes the hidden graphs the same on every run.
        mdi->settings().setRandom(std::make_unique<TestRandom>(seed));
        clock.setToday("03-14-2027");
    }

    void registerPrograms(MDI& window) override {
        // Hands the fixture's clipboard, dialogs, files, clock and replay queue to the Tracker
        // screens.
        RegisterTracker(window, TrackerScreenServices{clipboard, dialogs, files, clock, replays});
    }

    template <typename Screen>
    Screen* active() {
        // Lets queued events run first, so a screen opened by the last click has become active.
        settle();
        auto* screen = qobject_cast<Screen*>(mdi->activeScreen());
        // On a mismatch this reports the active screen's name and returns null, and callers return
        // null in turn.
        EXPECT_NE(screen, nullptr) << "active: "
                                   << (mdi->activeScreen() ? mdi->activeScreen()->objectName().toStdString()
                                                           : std::string("none"));
        return screen;
    }

    // Tracker > the item.
    void choose(const char* itemName) {
        mdi->chooseProgram(Program::Tracker);
        // Triggers the menu item found by its object name.
        item(itemName)->trigger();
        settle();
    }
    static void pick(QRadioButton& option) { QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(8, 8)); }
    static void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A practice game of one type (graphs 1) or two, through TRPractice and TRChoose.
    TRGame* startPractice(int firstType, int secondType = 0) {
        choose("mnuTRPractice");
        auto* practice = active<TRPractice>();
        if (!practice) return nullptr;
        // Option 1 is a one-type game and option 2 a two-type game.
        pick(practice->option(secondType ? 2 : 1));
        click(&practice->okButton());
        auto* types = active<TRChoose>();
        if (!types) return nullptr;
        // TRChoose's options are counted from 0, so type n is option n - 1.
        pick(types->option(firstType - 1));
        click(&types->okButton());
        // For two types the same TRChoose screen takes a second pick and a second OK.
        if (secondType) {
            pick(types->option(secondType - 1));
            click(&types->okButton());
        }
        return active<TRGame>();
    }
    // A Novice game of the two types through TRChoose.
    TRGame* startNovice(int firstType, int secondType) {
        choose("mnuTRNoviceStart");
        auto* types = active<TRChoose>();
        if (!types) return nullptr;
        pick(types->option(firstType - 1));
        click(&types->okButton());
        pick(types->option(secondType - 1));
        click(&types->okButton());
        return active<TRGame>();
    }
    TRGame* startExpert(int graphs) {
        choose("mnuTRExpertStart");
        auto* expert = active<TRExpert>();
        if (!expert) return nullptr;
        // Unlike TRChoose, the Expert option is picked by the number of graphs itself.
        pick(expert->option(graphs));
        click(&expert->okButton());
        return active<TRGame>();
    }

    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        // Keys go to the focused widget, or to the main window when nothing has focus.
        return focus ? focus : mdi.get();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), key, mods);
    }
    // Empties the box (Shift+Backspace), types the equation and presses Enter.
    void type(const std::string& equation) {
        press(Qt::Key_Backspace, Qt::ShiftModifier);
        QTest::keyClicks(keyTarget(), QString::fromStdString(equation));
    }
    void shoot(const std::string& equation) {
        type(equation);
        press(Qt::Key_Return);
    }
    // Switches the screen to Probes or Trackers by its button when needed, then shoots.
    void probe(TRGame* s, const std::string& equation) {
        // The switch button toggles between the two kinds, so it is clicked only when the screen
        // is on the other kind.
        if (s->model().shotKind() != ShotKind::Probe) click(s->button("btnSwitch"));
        shoot(equation);
    }
    void track(TRGame* s, const std::string& equation) {
        if (s->model().shotKind() != ShotKind::Tracker) click(s->button("btnSwitch"));
        shoot(equation);
    }
    // The hidden graphs' equations in entry form, as the box takes them.
    static std::string equationOf(TRGame* s, int graph) {
        // Graphs are numbered from 1 here and indexed from 0 in the model.
        return s->model().hiddenGraphs()[static_cast<std::size_t>(graph - 1)].equation;
    }

    static Colour gridPixel(TrackerBoardScreen* s, int x, int y) {
        return s->gridWidget().surface().pixel(x, y);
    }
    // isVisibleTo asks about the parent, so it works whether or not the top window is shown.
    static bool visible(QWidget* w) { return w != nullptr && w->isVisibleTo(w->parentWidget()); }

    SectionIndex readIndex(RecordsSection section) {
        NoBusyPointer busy;
        // Opens the Records in shared mode and reads the section's index record. Failures show up
        // as nonzero codes.
        RecordsAccess access(files, clock, dialogs, busy);
        std::unique_ptr<RandomAccessFile> file;
        SectionIndex index;
        EXPECT_EQ(access.openRecordsShared(recordsPath, file), 0);
        EXPECT_EQ(access.readSectionIndex(recordsPath, *file, indexRecordOf(section), index), 0);
        return index;
    }

    std::vector<std::string> shownTexts() const {
        std::vector<std::string> out;
        for (const auto& s : dialogs.shown())
            out.push_back(s.text);
        return out;
    }

    static constexpr std::uint64_t seed = 20270314;
    tracker_testing::TempFolder folder;
    std::string recordsPath = folder.file("Zoglets Records.zog");
    RecordReplays replays;
};

// The same on an 800 x 600 display: the twin layouts.
class TrackerSmallDisplayTest : public TrackerScreenTest {
protected:
    // Skips TrackerScreenTest::SetUp so the session is prepared only once, on the window rebuilt
    // with small-display metrics.
    void SetUp() override {
        MainWindowFixture::SetUp();
        makeWindow(DisplayMetrics{800, 600, 15, 15});
        ASSERT_TRUE(mdi->settings().smallDisplay());
        prepareSession();
    }
};

}  // namespace quorvane::testing
