// The menu bar at start, item by item, and how choosing a program switches the program menus.
#include <QMenuBar>
#include <vector>

#include "ShellFixture.h"

namespace quorvane::testing {
namespace {

// One expected menu item: its object name, caption with & mnemonics, shortcut in portable text
// form (empty for none), and its start enabled, visible and checked states.
struct Row {
    const char* name;  // "-" for a separator
    const char* caption;
    const char* shortcut;
    bool enabled;
    bool visible;
    bool checked;
};

// Separator row; the test checks only that the action is a separator, so its other fields are not
// compared.
constexpr Row sep{"-", "", "", true, true, false};

// One expected menu-bar entry: object name, title, start visibility and enabled state of its bar
// action, and its items in order, separators included.
struct Menu {
    const char* name;
    const char* caption;
    bool visible;
    bool enabled;
    std::vector<Row> rows;
};

// Built once on first use and kept for the run; menus appear in menu-bar order. Every program menu
// and the Window menu start hidden, the Teacher Options menu also starts disabled, and the Window
// menu is expected to have no items at start.
const std::vector<Menu>& expectedMenus() {
    static const std::vector<Menu> menus = {
        {"mnuFile",
         "&File",
         true,
         true,
         {{"mnuFileOpen", "&Open...", "Ctrl+O", false, true, false},
          {"mnuFileSave", "&Save...", "Ctrl+S", false, true, false},
          sep,
          {"mnuFileClose", "&Close", "Ctrl+W", true, true, false},
          sep,
          {"mnuFileExit", "E&xit", "", true, true, false}}},
        {"mnuEdit",
         "&Edit",
         true,
         true,
         {{"mnuEditUndo", "&Undo", "Ctrl+Z", false, true, false},
          sep,
          {"mnuEditItem(0)", "Cu&t", "Ctrl+X", false, true, false},
          {"mnuEditItem(1)", "C&opy", "Ctrl+C", false, true, false},
          {"mnuEditItem(2)", "&Paste", "Ctrl+V", false, true, false},
          {"mnuEditItem(3)", "&Delete", "Del", false, true, false}}},
        {"mnuPrograms",
         "&Programs",
         true,
         true,
         {{"mnuPEG", "&Vivadada Derared", "Shift+F1", true, true, false},
          {"mnuPLQ", "&Duvadi && Duvidedev Ivurud", "Shift+F2", true, true, false},
          {"mnuPZO", "&Zoglets", "Shift+F3", true, true, false},
          {"mnuPTR", "&Tracker", "Shift+F4", true, true, false},
          sep,
          {"mnuPTO", "Teacher &Options", "Shift+F5", true, true, false},
          sep,
          {"mnuAbout", "About Quorvane", "", true, true, false}}},
        {"mnuEGMenu",
         "&Vivadada Derared",
         false,
         true,
         {{"mnuEGHowtoWrite", "How to &Write Equations", "", false, true, false},
          sep,
          {"mnuEGInstruct", "&Instructions", "", true, true, false},
          sep,
          {"mnuEGGrid(0)", "&1.Graphing grid:  (-10,-8) to (10,8)", "", true, true, false},
          {"mnuEGGrid(1)", "&2.Graphing grid: (-2pi,-5) to (2pi,5)", "", true, true, false},
          {"mnuEGGrid(2)", "&3.Graphing grid: (-8,-8) to (8,8)", "", true, true, false},
          sep,
          {"mnuEGShowEq", "&Show Equations Beside Grid", "", true, true, true},
          {"mnuEGHideEq", "&Hide Equations Beside Grid", "", true, true, false}}},
        {"mnuLQMenu",
         "&Duvadi && Duvidedev Ivurud",
         false,
         true,
         {{"mnuLQHowtoWrite", "&How to Write Equations", "", false, true, false},
          sep,
          {"mnuLQSeeInstructions", "&Instructions", "", true, true, false},
          sep,
          {"mnuLQPractice(0)", "&Lines", "", true, true, false},
          {"mnuLQPractice(1)", "&Parabolas", "", true, true, false},
          {"mnuLQPractice(2)", "&Circles", "", true, true, false},
          {"mnuLQPractice(3)", "&Ellipses", "", true, true, false},
          {"mnuLQPractice(4)", "&Hyperbolas", "", true, true, false},
          sep,
          {"mnuLQMixedGraphs", "&Mixed Graphs", "", true, true, false}}},
        {"mnuZOMenu",
         "&Zoglets",
         false,
         true,
         {{"mnuZOHowtoWrite", "&How to Write Equations", "", false, true, false},
          sep,
          {"mnuZONoviceRules", "See Novice Game &Rules", "", true, true, false},
          {"mnuZONoviceStart", "Start a &Novice Game", "", true, true, false},
          {"mnuZONoviceRecs", "See Novice Game &Records", "", true, true, false},
          {"mnuZONoviceRecsYour", "See Novice Game Records -- &Your Group", "", true, false, false},
          {"mnuZONoviceRecsOthers", "See Novice Game Records -- &Other Groups", "", true, false, false},
          sep,
          {"mnuZOExpertRules", "See Expert Game &Rules", "", true, true, false},
          {"mnuZOExpertStart", "Start an &Expert Game", "", true, true, false},
          {"mnuZOExpertRecs", "See Expert Game &Records", "", true, true, false},
          {"mnuZOExpertRecsYour", "See Expert Game Records -- &Your Group", "", true, false, false},
          {"mnuZOExpertRecsOthers", "See Expert Game Records -- &Other Groups", "", true, false, false},
          sep,
          // Sound is on until the games' Records file says otherwise.
          {"mnuZOSoundOn", "&Sound On", "", true, true, true},
          {"mnuZOSoundOff", "&Sound Off", "", true, true, false}}},
        {"mnuTRMenu",
         "&Tracker",
         false,
         true,
         {{"mnuTRHowtoWrite", "&How to Write Equations", "", false, true, false},
          sep,
          {"mnuTRSeeInstructions", "See &Instructions", "", true, true, false},
          sep,
          {"mnuTRPractice", "&Practice", "", true, true, false},
          sep,
          {"mnuTRNoviceStart", "Start a &Novice Game", "", true, true, false},
          {"mnuTRNoviceRecs", "See Novice Game &Records", "", true, true, false},
          {"mnuTRNoviceRecsYour", "See Novice Game Records -- &Your Group", "", true, false, false},
          {"mnuTRNoviceRecsOthers", "See Novice Game Records -- &Other Groups", "", true, false, false},
          sep,
          {"mnuTRExpertStart", "Start an &Expert Game", "", true, true, false},
          {"mnuTRExpertRecs", "See Expert Game &Records", "", true, true, false},
          {"mnuTRExpertRecsYour", "See Expert Game Records -- &Your Group", "", true, false, false},
          {"mnuTRExpertRecsOthers", "See Expert Game Records -- &Other Groups", "", true, false, false}}},
        {"mnuTOMenu",
         "&Teacher Options",
         false,
         false,
         {{"mnuTOzoNovice(0)", "See / Change Zoglets &Novice Records", "", true, true, false},
          {"mnuTOzoNovice(1)", "See Zoglets &Novice Game Records", "", true, false, false},
          {"mnuTOzoExpert(0)", "See / Change Zoglets &Expert Records", "", true, true, false},
          {"mnuTOzoExpert(1)", "See Zoglets &Expert Game Records", "", true, false, false},
          sep,
          {"mnuTOtrNovice(0)", "See / Change Tracker &Novice Records", "", true, true, false},
          {"mnuTOtrNovice(1)", "See Tracker &Novice Game Records", "", true, false, false},
          {"mnuTOtrExpert(0)", "See / Change Tracker &Expert Records", "", true, true, false},
          {"mnuTOtrExpert(1)", "See Tracker &Expert Game Records", "", true, false, false},
          sep,
          {"mnuTOnewtitle", "Change the &Title of this Records File", "", true, true, false},
          {"mnuTOpasswords", "Change a &Password of this Records File", "", true, true, false},
          {"mnuTOsound(0)", "Change &Sound Settings for this Records File", "", true, true, false},
          {"mnuTOsound(1)", "See &Sound Settings for this Records File", "", true, false, false},
          sep,
          {"mnuTOchreclist", "Choose a &Records File in your list", "", true, true, false},
          {"mnuTOchrecdisk", "Choose a Records File from the &disk directory", "", true, true, false},
          {"mnuTOchlistfile", "Choose a &List File from the disk directory", "", true, true, false},
          sep,
          {"mnuTOcreaterecfile", "Create a &New Records File", "", true, true, false},
          {"mnuTOcreatelist", "Create a &List of existing Records Files", "", true, true, false},
          {"mnuTOeditsave", "&Edit or Save your current list of Files", "", true, true, false},
          sep,
          {"mnuTOconvertrecfile", "Convert an old format Records file to new format", "", true, true, false},
          {"mnuTOconvertlistfile", "Convert an old format List file to new format", "", true, true, false}}},
        {"mnuWindowMenu", "&Window", false, true, {}},
    };
    return menus;
}

// Qt reports a hidden item as disabled; its own enabled state shows once it is visible.
bool ownEnabledState(QAction* a) {
    // A visible action's reported state is already its own.
    if (a->isVisible()) return a->isEnabled();
    // Shows the action just long enough to read its state and hides it again, so the action ends
    // as hidden as it began.
    a->setVisible(true);
    const bool on = a->isEnabled();
    a->setVisible(false);
    return on;
}

using ShellMenus = ShellFixture;

// Hidden program menus still hold their slots in the bar, so the bar's action count and order must
// match the table exactly, index by index.
TEST_F(ShellMenus, MenuBarHoldsEveryMenuInOrderWithItsStartState) {
    const QList<QAction*> bar = mdi->menuBar()->actions();
    const auto& menus = expectedMenus();
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
    for (size_t m = 0; m < menus.size(); ++m) {
        SCOPED_TRACE(menus[m].name);
        QMenu* menu = mdi->menu(QString::fromLatin1(menus[m].name));
        ASSERT_NE(menu, nullptr);
        // The bar action at each index must be that menu's own action, which checks order rather
        // than only membership.
        EXPECT_EQ(bar[m], menu->menuAction());
        EXPECT_EQ(menu->title(), QString::fromUtf8(menus[m].caption));
        EXPECT_EQ(menu->menuAction()->isVisible(), menus[m].visible);
        // Hidden menus such as mnuEGMenu would read as disabled here without ownEnabledState;
        // mnuTOMenu is the one menu expected disabled on its own.
        EXPECT_EQ(ownEnabledState(menu->menuAction()), menus[m].enabled);
    }
}

TEST_F(ShellMenus, EveryItemHasItsCaptionNameShortcutAndStartState) {
    for (const Menu& m : expectedMenus()) {
        const QList<QAction*> actual = mdi->menu(QString::fromLatin1(m.name))->actions();
        // The menu must hold exactly as many actions as rows, separators counted, before rows are
        // compared by position.
        ASSERT_EQ(actual.size(), static_cast<qsizetype>(m.rows.size())) << m.name;
        for (size_t i = 0; i < m.rows.size(); ++i) {
            const Row& row = m.rows[i];
            QAction* a = actual[i];
            // Names the menu, row index and row name, for example "mnuEdit row 1 -" for the
            // separator after Undo.
            SCOPED_TRACE(std::string(m.name) + " row " + std::to_string(i) + " " + row.name);
            if (std::string(row.name) == "-") {
                EXPECT_TRUE(a->isSeparator());
                continue;
            }
            EXPECT_EQ(a->objectName(), QString::fromLatin1(row.name));
            EXPECT_EQ(a->text(), QString::fromUtf8(row.caption));
            // The text form is parsed as PortableText, so "Del" and "Ctrl+X" compare as keys; an
            // empty string yields an empty sequence, which requires items without a listed
            // shortcut to have none.
            EXPECT_EQ(a->shortcut(),
                      QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
            EXPECT_EQ(a->isVisible(), row.visible);
            // Items hidden at start, such as the Your Group and Other Groups records items, keep
            // an enabled state of their own that this reads.
            EXPECT_EQ(ownEnabledState(a), row.enabled);
            // In the table only mnuEGShowEq and mnuZOSoundOn start checked.
            EXPECT_EQ(a->isChecked(), row.checked);
        }
    }
}

TEST_F(ShellMenus, ShortcutKeysAreTheOnesStudentsKnow) {
    // Spot checks on the key itself, not on its text form.
    EXPECT_EQ(item("mnuEditItem(3)")->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(item("mnuEditItem(1)")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(item("mnuFileClose")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(item("mnuPTO")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
}

// Ties a program to the names of its Programs item, its own menu and that menu's How to Write
// Equations item; Teacher Options has no such item, so its last field is null.
struct ProgramNames {
    Program program;
    const char* item;
    const char* menu;
    const char* howToWrite;
};

const ProgramNames kPrograms[] = {
    {Program::Grapher, "mnuPEG", "mnuEGMenu", "mnuEGHowtoWrite"},
    {Program::Practice, "mnuPLQ", "mnuLQMenu", "mnuLQHowtoWrite"},
    {Program::Zoglets, "mnuPZO", "mnuZOMenu", "mnuZOHowtoWrite"},
    {Program::Tracker, "mnuPTR", "mnuTRMenu", "mnuTRHowtoWrite"},
    {Program::TeacherOptions, "mnuPTO", "mnuTOMenu", nullptr},
};

// Only the current program's menu is visible, only its Programs item checked, only its "How to
// Write Equations" item enabled; the Teacher Options menu shows disabled.
void expectOnlyProgram(MDI& mdi, Program current) {
    // Checked for all five programs each time, so a stale menu left visible or checked from an
    // earlier choice fails.
    for (const ProgramNames& p : kPrograms) {
        SCOPED_TRACE(p.menu);
        const bool isCurrent = p.program == current;
        EXPECT_EQ(mdi.menuItem(p.menu)->isVisible(), isCurrent);
        EXPECT_EQ(mdi.menuItem(p.item)->isChecked(), isCurrent);
        // Without a How to Write item, the Teacher Options menu is expected disabled whether or
        // not it is current, matching its start state.
        if (p.howToWrite)
            EXPECT_EQ(mdi.menuItem(p.howToWrite)->isEnabled(), isCurrent);
        else
            EXPECT_FALSE(mdi.menuItem(p.menu)->isEnabled());
    }
    // The current program must be recorded in the settings as well as shown in the menus.
    EXPECT_EQ(mdi.settings().currentProgram, current);
}

TEST_F(ShellMenus, ChoosingProgramsInTurnShowsOnlyTheCurrentProgramsMenu) {
    // Every program after every other one, so each leaves its menu in the start state.
    const Program order[] = {Program::Grapher,        Program::Zoglets, Program::Practice, Program::Tracker,
                             Program::TeacherOptions, Program::Grapher, Program::Tracker,  Program::Zoglets,
                             Program::TeacherOptions, Program::Practice};
    // At start no program is current: every program menu hidden and no Programs item checked.
    expectOnlyProgram(*mdi, Program::None);
    for (Program p : order) {
        SCOPED_TRACE(static_cast<int>(p));
        // Finds the Programs item for p by scanning kPrograms and triggers it.
        for (const ProgramNames& names : kPrograms)
            if (names.program == p) item(names.item)->trigger();
        expectOnlyProgram(*mdi, p);
    }
}

TEST_F(ShellMenus, RecordsContextIsResetBeforeEachProgramStarts) {
    // Each entry pairs the program being chosen with the one still current when the callback runs.
    std::vector<std::pair<Program, Program>> seen;  // chosen, current at that moment
    // The callback captures seen by reference; it stays valid because seen lives to the end of the
    // test.
    mdi->setBeforeProgramChosen([&](Program p) { seen.emplace_back(p, mdi->settings().currentProgram); });
    item("mnuPZO")->trigger();
    item("mnuPTO")->trigger();
    item("mnuPEG")->trigger();
    // Each chosen program is seen while its predecessor is still current, for example Teacher
    // Options is chosen while Zoglets is current, so the callback runs before the switch.
    EXPECT_EQ(seen, (std::vector<std::pair<Program, Program>>{{Program::Zoglets, Program::None},
                                                              {Program::TeacherOptions, Program::Zoglets},
                                                              {Program::Grapher, Program::TeacherOptions}}));
}

TEST_F(ShellMenus, ChoosingTheSameProgramAgainKeepsItsMenu) {
    item("mnuPZO")->trigger();
    // Choosing the current program again must not toggle its menu off or its check.
    item("mnuPZO")->trigger();
    expectOnlyProgram(*mdi, Program::Zoglets);
}

TEST_F(ShellMenus, GroupsOfRecordsFilesReplaceTheRecordsItemsByThePair) {
    // Turning groups on hides each plain Records item and shows its Your Group and Other Groups
    // pair, whose names are the plain name with a suffix.
    mdi->setGroupsInUse(true);
    for (const char* plain : {"mnuZONoviceRecs", "mnuZOExpertRecs", "mnuTRNoviceRecs", "mnuTRExpertRecs"}) {
        const QString name = QString::fromLatin1(plain);
        EXPECT_FALSE(visible(name)) << plain;
        EXPECT_TRUE(visible(name + "Your")) << plain;
        EXPECT_TRUE(visible(name + "Others")) << plain;
    }
    EXPECT_TRUE(mdi->settings().groupsInUse);
}

TEST_F(ShellMenus, SoundItemsFollowTheRecordsFileAndTheStudent) {
    // The two sound items act as a pair: checking one unchecks the other, and the sound setting
    // follows the checked one.
    mdi->setSoundItems(true, false);
    EXPECT_TRUE(checked("mnuZOSoundOff"));
    EXPECT_FALSE(checked("mnuZOSoundOn"));
    EXPECT_FALSE(mdi->settings().soundOn);

    item("mnuZOSoundOn")->trigger();
    EXPECT_TRUE(checked("mnuZOSoundOn"));
    EXPECT_FALSE(checked("mnuZOSoundOff"));
    EXPECT_TRUE(mdi->settings().soundOn);

    // Choosing the checked item again leaves it checked.
    item("mnuZOSoundOn")->trigger();
    EXPECT_TRUE(checked("mnuZOSoundOn"));

    // This call hides both sound items together with the separator just above Sound On.
    mdi->setSoundItems(false, true);
    EXPECT_FALSE(visible("mnuZOSoundOn"));
    EXPECT_FALSE(visible("mnuZOSoundOff"));
    const QList<QAction*> items = mdi->menu("mnuZOMenu")->actions();
    const qsizetype at = items.indexOf(item("mnuZOSoundOn"));
    // Sound On must not be the first item, so at - 1 is a valid index for the separator check.
    ASSERT_GT(at, 0);
    EXPECT_TRUE(items[at - 1]->isSeparator());
    EXPECT_FALSE(items[at - 1]->isVisible());
}

TEST_F(ShellMenus, ShowAndHideEquationsSetTheSettingAndTheChecks) {
    // Show and Hide Equations are exclusive checks that follow the showEquations setting.
    item("mnuEGHideEq")->trigger();
    EXPECT_FALSE(mdi->settings().showEquations);
    EXPECT_TRUE(checked("mnuEGHideEq"));
    EXPECT_FALSE(checked("mnuEGShowEq"));
    item("mnuEGShowEq")->trigger();
    EXPECT_TRUE(mdi->settings().showEquations);
    EXPECT_TRUE(checked("mnuEGShowEq"));
    EXPECT_FALSE(checked("mnuEGHideEq"));
}

TEST_F(ShellMenus, TeacherOptionsItemsCheckOneAtATime) {
    // Choosing Teacher Options leaves its menu disabled until setTeacherMenuEnabled turns it on.
    item("mnuPTO")->trigger();
    EXPECT_FALSE(mdi->menuItem("mnuTOMenu")->isEnabled());
    mdi->setTeacherMenuEnabled(true);
    EXPECT_TRUE(mdi->menuItem("mnuTOMenu")->isEnabled());

    // Only one Teacher Options item is checked at a time: checking Create a List unchecks Change
    // the Title.
    item("mnuTOnewtitle")->trigger();
    EXPECT_TRUE(checked("mnuTOnewtitle"));
    item("mnuTOcreatelist")->trigger();
    EXPECT_TRUE(checked("mnuTOcreatelist"));
    EXPECT_FALSE(checked("mnuTOnewtitle"));

    // Choosing Teacher Options again unchecks the remembered item.
    item("mnuPTO")->trigger();
    EXPECT_FALSE(checked("mnuTOcreatelist"));
}

TEST_F(ShellMenus, ReadOnlyRecordsFileShowsTheSeeOnlyItems) {
    // A read-only records file hides each change item (0) and shows its see-only partner (1), and
    // disables the title and password items.
    mdi->setTeacherReadOnly(true);
    for (const char* pair :
         {"mnuTOzoNovice", "mnuTOzoExpert", "mnuTOtrNovice", "mnuTOtrExpert", "mnuTOsound"}) {
        EXPECT_FALSE(visible(QString::fromLatin1(pair) + "(0)")) << pair;
        EXPECT_TRUE(visible(QString::fromLatin1(pair) + "(1)")) << pair;
    }
    EXPECT_FALSE(enabled("mnuTOnewtitle"));
    EXPECT_FALSE(enabled("mnuTOpasswords"));
    // Turning read-only off restores the change items and hides the see-only ones again.
    mdi->setTeacherReadOnly(false);
    EXPECT_TRUE(visible("mnuTOzoNovice(0)"));
    EXPECT_FALSE(visible("mnuTOzoNovice(1)"));
    EXPECT_TRUE(enabled("mnuTOpasswords"));
}

}  // namespace
}  // namespace quorvane::testing
