// The activation protocol: screens switch the program menus, check their item, take the Edit and
// File Save commands while active, and the Window menu and "&Close" follow the open windows.
#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <functional>

#include "ShellFixture.h"

namespace quorvane::testing {
namespace {

// Adds a Grapher saved-work kind whose check accepts any name and whose loader does nothing. This
// is what makes File > Open available to Grapher screens in these tests.
class ShellActivation : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Saved work can be opened: File > Open follows the program rules.
        mdi->setSavedWorkKind(Program::Grapher, {[](const std::string&) { return SavedWorkCheck::Accepted; },
                                                 [](const std::string&) {}});
    }
    void activate(QWidget* screen) { mdi->workspace()->setActiveSubWindow(windowOf(screen)); }
};

// openFake takes a window title, a program, the menu item to check and whether the screen takes
// edits. The edit items stay disabled after opening because the screen's states are only fetched
// when the Edit menu opens or refreshEditMenu runs.
TEST_F(ShellActivation, GrapherScreenSwitchesMenusChecksItsGridAndTakesFileCommands) {
    FakeScreen* grapher = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(1)", true);
    EXPECT_EQ(mdi->activeScreen(), grapher);
    EXPECT_TRUE(visible("mnuEGMenu"));
    EXPECT_TRUE(checked("mnuPEG"));
    EXPECT_TRUE(checked("mnuEGGrid(1)"));
    EXPECT_FALSE(checked("mnuEGGrid(0)"));
    EXPECT_TRUE(enabled("mnuFileOpen"));
    EXPECT_TRUE(enabled("mnuFileSave"));
    for (const char* edit :
         {"mnuEditUndo", "mnuEditItem(0)", "mnuEditItem(1)", "mnuEditItem(2)", "mnuEditItem(3)"})
        EXPECT_FALSE(enabled(edit)) << edit << " waits for the Edit menu to open";
}

TEST_F(ShellActivation, ScreensThatTakeNoEditsOrSaveNothingLeaveSaveDisabled) {
    struct Case {
        Program program;
        const char* item;
        bool takesEdits;
        bool open;
        bool save;
    };
    // From the table: Open is enabled for Grapher and Zoglets screens but not for Tracker or
    // Practice. Save is enabled only where Open is and the screen also takes edits.
    const Case cases[] = {
        {Program::Grapher, "mnuEGInstruct", false, true, false},
        {Program::Zoglets, "mnuZONoviceStart", true, true, true},
        {Program::Zoglets, "mnuZONoviceRecs", false, true, false},
        {Program::Tracker, "mnuTRNoviceStart", true, false, false},
        {Program::Practice, "mnuLQPractice(0)", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        FakeScreen* screen = openFake(c.item, c.program, c.item, c.takesEdits);
        EXPECT_EQ(enabled("mnuFileOpen"), c.open);
        EXPECT_EQ(enabled("mnuFileSave"), c.save);
        EXPECT_TRUE(checked(c.item));
        // settle lets the deferred close run. Closing the only window then unchecks its item and
        // disables both file commands.
        windowOf(screen)->close();
        settle();
        EXPECT_FALSE(checked(c.item));
        EXPECT_FALSE(enabled("mnuFileOpen"));
        EXPECT_FALSE(enabled("mnuFileSave"));
    }
}

TEST_F(ShellActivation, EditMenuTakesItsStatesFromTheActiveScreenAndRoutesItsItemsThere) {
    FakeScreen* grapher = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    // The five states are, in order, undo, cut, copy, paste and delete, matching mnuEditUndo and
    // mnuEditItem(0) to (3). So {true, false, true, false, true} enables Undo, Copy and Delete.
    grapher->states = {true, false, true, false, true};
    mdi->refreshEditMenu();
    EXPECT_TRUE(enabled("mnuEditUndo"));
    EXPECT_FALSE(enabled("mnuEditItem(0)"));
    EXPECT_TRUE(enabled("mnuEditItem(1)"));
    EXPECT_FALSE(enabled("mnuEditItem(2)"));
    EXPECT_TRUE(enabled("mnuEditItem(3)"));

    grapher->states = {true, true, true, true, true};
    mdi->refreshEditMenu();
    // Save and the two equation items are routed to the active screen as "save", "hide" and
    // "show", after the five edits.
    for (const char* name : {"mnuEditUndo", "mnuEditItem(0)", "mnuEditItem(1)", "mnuEditItem(2)",
                             "mnuEditItem(3)", "mnuFileSave", "mnuEGHideEq", "mnuEGShowEq"})
        item(name)->trigger();
    EXPECT_EQ(grapher->commands(),
              (std::vector<std::string>{"undo", "cut", "copy", "paste", "delete", "save", "hide", "show"}));
}

TEST_F(ShellActivation, OpeningTheEditMenuAsksTheScreen) {
    FakeScreen* grapher = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    grapher->states.copy = true;
    QMenu* edit = mdi->menu("mnuEdit");
    // The popup sends aboutToShow, which makes the menu ask the screen. Only copy is true, so only
    // mnuEditItem(1) turns on.
    edit->popup(mdi->mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(enabled("mnuEditItem(1)"));
    EXPECT_FALSE(enabled("mnuEditItem(0)"));
    edit->hide();
}

TEST_F(ShellActivation, EditShortcutKeysReachTheScreenOnlyWhenItTakesThem) {
    FakeScreen* grapher = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    // The key clicks go to the focused box, so focus must already be there for the shortcuts to
    // reach the screen.
    ASSERT_TRUE(grapher->box->hasFocus());
    // Nothing enabled yet: the key asks the screen first, then acts.
    grapher->states = {true, false, true, false, true};
    // Ctrl+Z, Ctrl+C and Delete map to undo, copy and delete. Their states are fetched when the
    // key is pressed, so no refresh is needed first.
    QTest::keyClick(grapher->box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(grapher->box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(grapher->box, Qt::Key_Delete);
    // Cut and Paste are not available: their keys do nothing.
    QTest::keyClick(grapher->box, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(grapher->box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grapher->commands(), (std::vector<std::string>{"undo", "copy", "delete"}));
}

TEST_F(ShellActivation, ScreenThatCannotTellItsStatesGetsNoEditCommands) {
    FakeScreen* grapher = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    grapher->states = {true, true, true, true, true};
    mdi->refreshEditMenu();
    // The earlier refresh had enabled everything. A failing second refresh must disable all the
    // items rather than keep the old states.
    grapher->failStates = true;
    mdi->refreshEditMenu();
    for (const char* edit :
         {"mnuEditUndo", "mnuEditItem(0)", "mnuEditItem(1)", "mnuEditItem(2)", "mnuEditItem(3)"})
        EXPECT_FALSE(enabled(edit)) << edit;
}

TEST_F(ShellActivation, ScreenWithoutEditsGetsNoneOfThem) {
    // Opened with takesEdits false: the screen is never asked for its states, and equation
    // commands are not passed to it.
    FakeScreen* title = openFake("ZOrules", Program::Zoglets, "mnuZONoviceRules", false);
    title->states = {true, true, true, true, true};
    mdi->refreshEditMenu();
    EXPECT_FALSE(enabled("mnuEditUndo"));
    EXPECT_FALSE(enabled("mnuEditItem(1)"));
    item("mnuEGHideEq")->trigger();
    EXPECT_TRUE(title->commands().empty());
    EXPECT_TRUE(std::find(title->calls.begin(), title->calls.end(), "states") == title->calls.end());
}

TEST_F(ShellActivation, AWindowTitleWithAnAmpersandShowsItInTheWindowMenu) {
    FakeScreen* practice = openFake("LQGrid", Program::Practice, "mnuLQPractice(0)", true);
    // The '&' is doubled in the menu text so that it shows as a character instead of marking a
    // shortcut letter, after the "&1 " numbering.
    practice->setWindowTitle("Duvadi & Duvidedev Ivurud");
    openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    QMenu* windows = mdi->menu("mnuWindowMenu");
    emit windows->aboutToShow();
    ASSERT_EQ(windows->actions().size(), 2);
    EXPECT_EQ(windows->actions()[0]->text(), "&1 Duvadi && Duvidedev Ivurud");
}

TEST_F(ShellActivation, SwitchingWindowsSwitchesTheProgramMenusAndChecksEachTime) {
    FakeScreen* grapher = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    FakeScreen* game = openFake("ZOGame", Program::Zoglets, "mnuZONoviceStart", true);
    ASSERT_TRUE(visible("mnuWindowMenu"));

    // Two rounds show that switching back and forth keeps working after the first switch, with the
    // menus and checks swapped each time.
    for (int round = 0; round < 2; ++round) {
        // Through the Window menu, as a student would.
        QMenu* windows = mdi->menu("mnuWindowMenu");
        emit windows->aboutToShow();
        const QList<QAction*> entries = windows->actions();
        ASSERT_EQ(entries.size(), 2);
        EXPECT_EQ(entries[0]->text(), "&1 EGRectGraph");
        EXPECT_EQ(entries[1]->text(), "&2 ZOGame");
        // The game window, opened last and active again at the end of each round, is the checked one.
        EXPECT_FALSE(entries[0]->isChecked());
        EXPECT_TRUE(entries[1]->isChecked());

        entries[0]->trigger();
        EXPECT_EQ(mdi->activeScreen(), grapher);
        EXPECT_TRUE(visible("mnuEGMenu"));
        EXPECT_FALSE(visible("mnuZOMenu"));
        EXPECT_TRUE(checked("mnuPEG"));
        EXPECT_FALSE(checked("mnuPZO"));
        EXPECT_TRUE(checked("mnuEGGrid(0)"));
        EXPECT_FALSE(checked("mnuZONoviceStart"));

        emit windows->aboutToShow();
        windows->actions()[1]->trigger();
        EXPECT_EQ(mdi->activeScreen(), game);
        EXPECT_FALSE(visible("mnuEGMenu"));
        EXPECT_TRUE(visible("mnuZOMenu"));
        EXPECT_FALSE(checked("mnuPEG"));
        EXPECT_TRUE(checked("mnuPZO"));
        EXPECT_FALSE(checked("mnuEGGrid(0)"));
        EXPECT_TRUE(checked("mnuZONoviceStart"));
    }

    // Edits go to the active screen only.
    game->states.undo = true;
    mdi->refreshEditMenu();
    item("mnuEditUndo")->trigger();
    EXPECT_EQ(game->commands(), std::vector<std::string>{"undo"});
    EXPECT_TRUE(grapher->commands().empty());
}

TEST_F(ShellActivation, WindowMenuAndCloseFollowTheOpenWindows) {
    // The Window menu is hidden with no window or one window and shown from two. Close is enabled
    // as soon as one window is open.
    EXPECT_FALSE(visible("mnuWindowMenu"));
    FakeScreen* first = openFake("First", Program::Grapher, "mnuEGGrid(0)", true);
    EXPECT_FALSE(visible("mnuWindowMenu"));
    EXPECT_TRUE(enabled("mnuFileClose"));
    FakeScreen* second = openFake("Second", Program::Grapher, "mnuEGGrid(1)", true);
    EXPECT_TRUE(visible("mnuWindowMenu"));
    openFake("Third", Program::Grapher, "mnuEGGrid(2)", true);
    EXPECT_EQ(mdi->openScreenCount(), 3);
    // The student goes back to the first window, then to the third.
    mdi->workspace()->setActiveSubWindow(windowOf(first));
    mdi->workspace()->setActiveSubWindow(windowOf(mdi->findScreen("Third")));

    // File > Close closes the active window; the Window menu goes when one window is left.
    item("mnuFileClose")->trigger();
    settle();
    EXPECT_EQ(mdi->openScreenCount(), 2);
    EXPECT_TRUE(visible("mnuWindowMenu"));
    // The window active before the closed one is active again.
    EXPECT_EQ(mdi->activeScreen(), first);
    EXPECT_TRUE(checked("mnuEGGrid(0)"));
    mdi->workspace()->setActiveSubWindow(windowOf(second));
    item("mnuFileClose")->trigger();
    settle();
    EXPECT_EQ(mdi->openScreenCount(), 1);
    EXPECT_FALSE(visible("mnuWindowMenu"));
    EXPECT_TRUE(enabled("mnuFileClose"));
    EXPECT_EQ(mdi->activeScreen(), first);
    EXPECT_TRUE(checked("mnuEGGrid(0)"));

    // "&Close" on the last child leaves only the main window and disables itself.
    item("mnuFileClose")->trigger();
    settle();
    EXPECT_EQ(mdi->openScreenCount(), 0);
    EXPECT_TRUE(mdi->workspace()->subWindowList().isEmpty());
    EXPECT_FALSE(enabled("mnuFileClose"));
    EXPECT_FALSE(checked("mnuEGGrid(0)"));
    EXPECT_EQ(mdi->activeScreen(), nullptr);

    // Opening a window enables it again.
    openFake("Again", Program::Grapher, "mnuEGGrid(0)", true);
    EXPECT_TRUE(enabled("mnuFileClose"));
}

// After the window closes, a refresh finds no active screen, so nothing is enabled, even though
// the closed screen's states were all true.
TEST_F(ShellActivation, ClosedScreenGetsNoMoreCommands) {
    FakeScreen* first = openFake("First", Program::Grapher, "mnuEGGrid(0)", true);
    first->states = {true, true, true, true, true};
    windowOf(first)->close();
    settle();
    mdi->refreshEditMenu();
    EXPECT_FALSE(enabled("mnuEditUndo"));
    EXPECT_FALSE(enabled("mnuFileSave"));
    // The menu stays on the last program until another is chosen.
    EXPECT_EQ(mdi->settings().currentProgram, Program::Grapher);
}

// Grid and practice items hand over their index plus one: mnuEGGrid(1) gives 2 and
// mnuLQPractice(3) gives 4. The Start items give their own numbers, and the Records items give a
// section. The wait cursor must be set while the opener runs and removed after it returns.
TEST_F(ShellActivation, ItemOpenerGetsTheItemsChoiceAndTheBusyPointer) {
    struct Case {
        const char* item;
        std::function<bool(const MenuChoice&)> handedOver;
    };
    const Case cases[] = {
        {"mnuEGGrid(1)", [](const MenuChoice& c) { return c.number == 2; }},
        {"mnuEGGrid(2)", [](const MenuChoice& c) { return c.number == 3; }},
        {"mnuLQPractice(3)", [](const MenuChoice& c) { return c.number == 4; }},
        {"mnuZOExpertStart", [](const MenuChoice& c) { return c.number == 1; }},
        {"mnuZONoviceStart", [](const MenuChoice& c) { return c.number == 0; }},
        {"mnuTRNoviceStart", [](const MenuChoice& c) { return c.number == 2; }},
        {"mnuTRExpertRecs", [](const MenuChoice& c) { return c.section == RecordsSection::TrackerExpert; }},
        {"mnuZONoviceRecs", [](const MenuChoice& c) { return c.section == RecordsSection::ZogletsNovice; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        bool called = false;
        const std::optional<MenuItemId> id = mdi->menus().idOf(c.item);
        ASSERT_TRUE(id);
        mdi->setItemOpener(*id, [&](const MenuChoice& choice) {
            called = true;
            EXPECT_TRUE(c.handedOver(choice));
            // ASSERT is allowed here because the lambda returns void; it only ends the lambda, not
            // the test.
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        });
        item(c.item)->trigger();
        EXPECT_TRUE(called);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ShellActivation, YourGroupItemsOpenWhatThePlainRecordsItemOpens) {
    int opened = 0;
    // With groups in use, the "Your" variant of the item triggers the opener that is registered
    // for the plain TRNoviceRecs item.
    mdi->setItemOpener(MenuItemId::TRNoviceRecs, [&](const MenuChoice&) { ++opened; });
    mdi->setGroupsInUse(true);
    item("mnuTRNoviceRecsYour")->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(ShellActivation, ItemsWhoseScreensAreNotThereYetOpenNothing) {
    // Switches to the Zoglets menus first. With no opener registered for these items, triggering
    // them opens no screen and leaves them unchecked.
    item("mnuPZO")->trigger();
    const int before = mdi->openScreenCount();
    for (const char* name : {"mnuZONoviceStart", "mnuZONoviceRules", "mnuZOHowtoWrite", "mnuZOExpertRecs"}) {
        item(name)->trigger();
        EXPECT_FALSE(checked(name)) << name;
    }
    EXPECT_EQ(mdi->openScreenCount(), before);
}

TEST_F(ShellActivation, OpenerScreensCountForTheWindowBookkeeping) {
    // The opener opens a fake screen, so screens opened through openers count toward
    // openScreenCount and the Window menu.
    mdi->setItemOpener(MenuItemId::EGGrid0, [this](const MenuChoice&) {
        openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    });
    item("mnuPEG")->trigger();  // the title screen gives way to the first Grapher window
    item("mnuEGGrid(0)")->trigger();
    settle();
    // One window after the first trigger, so the title screen that mnuPEG showed does not count
    // among the open screens.
    EXPECT_EQ(mdi->openScreenCount(), 1);
    item("mnuEGGrid(0)")->trigger();
    EXPECT_EQ(mdi->openScreenCount(), 2);
    EXPECT_TRUE(visible("mnuWindowMenu"));
    EXPECT_TRUE(checked("mnuEGGrid(0)"));
}

TEST_F(ShellActivation, ExitEndsTheProgramWithoutQuestions) {
    openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    item("mnuFileExit")->trigger();
    // Exit hides the main window without asking anything, even while a screen is open.
    EXPECT_FALSE(mdi->isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace quorvane::testing

namespace quorvane::testing {
namespace {

TEST_F(ShellActivation, ComingBackFromAnotherProgramKeepsTheScreensCommands) {
    FakeScreen* grapher = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    QWidget elsewhere;
    elsewhere.show();
    // Moving the application's active window away and back must not lose the active screen, its
    // checked item, its Save state or the routing of edits. processEvents delivers the activation
    // events before the checks.
    QApplication::setActiveWindow(&elsewhere);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    QApplication::setActiveWindow(mdi.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(mdi->activeScreen(), grapher);
    EXPECT_TRUE(checked("mnuEGGrid(0)"));
    EXPECT_TRUE(enabled("mnuFileSave"));
    grapher->states.undo = true;
    mdi->refreshEditMenu();
    item("mnuEditUndo")->trigger();
    EXPECT_EQ(grapher->commands(), std::vector<std::string>{"undo"});
}

}  // namespace
}  // namespace quorvane::testing
