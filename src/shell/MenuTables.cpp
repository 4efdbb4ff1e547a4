/*
 * Builds the main window's starting menu bar as plain data rows, not widgets. Small helpers build
 * one item row and then each change one field of a copy, so they nest around item() to combine
 * flags. One function per menu lists its rows in display order. mainMenuTables() gathers those
 * menus, and every visible, enabled and checked state in the rows is the state at start.
 */
#include "shell/MenuTables.h"

namespace quorvane {

namespace {

// The base item is visible, enabled and unchecked by the field defaults, with choice 0 and no
// records section until a wrapper sets them. An empty shortcut means no key, as the Exit and About
// items use.
MenuItemRow item(MenuItemId id, std::string name, std::string caption, std::string shortcut = {}) {
    MenuItemRow row;
    row.id = id;
    row.name = std::move(name);
    row.caption = std::move(caption);
    row.shortcut = std::move(shortcut);
    return row;
}

// Each wrapper takes its row by value and returns the changed copy, so calls nest and apply inside
// out. For example, hidden(showing(S, item(...))) yields a row with section S and visible false,
// with its other fields as item() left them.
MenuItemRow disabled(MenuItemRow row) {
    row.enabled = false;
    return row;
}

MenuItemRow hidden(MenuItemRow row) {
    row.visible = false;
    return row;
}

MenuItemRow checked(MenuItemRow row) {
    row.checked = true;
    return row;
}

// A separator keeps the default id and an empty name, so by id alone it matches the real Open
// item; isSeparator tests only the "-" caption.
MenuItemRow separator() {
    MenuItemRow row;
    row.caption = "-";
    return row;
}

// Rows never passed through this keep choice 0, the same value the Zoglets novice start sets
// explicitly.
MenuItemRow choosing(int choice, MenuItemRow row) {
    row.choice = choice;
    return row;
}

// Rows never passed through this keep an empty optional section.
MenuItemRow showing(RecordsSection section, MenuItemRow row) {
    row.section = section;
    return row;
}

MenuRow fileMenu() {
    // The braces fill MenuRow in field order: name, caption, visible, enabled, then the items.
    // Open and Save start disabled, while Close and Exit are live.
    return {"mnuFile",
            "&File",
            true,
            true,
            {disabled(item(MenuItemId::FileOpen, "mnuFileOpen", "&Open...", "Ctrl+O")),
             disabled(item(MenuItemId::FileSave, "mnuFileSave", "&Save...", "Ctrl+S")), separator(),
             item(MenuItemId::FileClose, "mnuFileClose", "&Close", "Ctrl+W"), separator(),
             item(MenuItemId::FileExit, "mnuFileExit", "E&xit")}};
}

MenuRow editMenu() {
    // Every Edit command starts disabled, so the enabled menu has nothing to choose at start.
    return {"mnuEdit",
            "&Edit",
            true,
            true,
            {disabled(item(MenuItemId::EditUndo, "mnuEditUndo", "&Undo", "Ctrl+Z")), separator(),
             disabled(item(MenuItemId::EditItem0, "mnuEditItem(0)", "Cu&t", "Ctrl+X")),
             disabled(item(MenuItemId::EditItem1, "mnuEditItem(1)", "C&opy", "Ctrl+C")),
             disabled(item(MenuItemId::EditItem2, "mnuEditItem(2)", "&Paste", "Ctrl+V")),
             disabled(item(MenuItemId::EditItem3, "mnuEditItem(3)", "&Delete", "Del"))}};
}

MenuRow programsMenu() {
    // The five programs get Shift+F1 to Shift+F5 in menu order. A doubled "&&" in a caption shows
    // as one ampersand, so only the single "&" marks the access key.
    return {"mnuPrograms",
            "&Programs",
            true,
            true,
            {item(MenuItemId::PEG, "mnuPEG", "&Vivadada Derared", "Shift+F1"),
             item(MenuItemId::PLQ, "mnuPLQ", "&Duvadi && Duvidedev Ivurud", "Shift+F2"),
             item(MenuItemId::PZO, "mnuPZO", "&Zoglets", "Shift+F3"),
             item(MenuItemId::PTR, "mnuPTR", "&Tracker", "Shift+F4"), separator(),
             item(MenuItemId::PTO, "mnuPTO", "Teacher &Options", "Shift+F5"), separator(),
             item(MenuItemId::About, "mnuAbout", "About Quorvane")}};
}

MenuRow grapherMenu() {
    // This is a program menu, built hidden but enabled. The three grid items carry choices 1 to 3,
    // and Show Equations starts checked while Hide does not.
    return {"mnuEGMenu",
            "&Vivadada Derared",
            false,
            true,
            {disabled(item(MenuItemId::EGHowtoWrite, "mnuEGHowtoWrite", "How to &Write Equations")),
             separator(), item(MenuItemId::EGInstruct, "mnuEGInstruct", "&Instructions"), separator(),
             choosing(1, item(MenuItemId::EGGrid0, "mnuEGGrid(0)", "&1.Graphing grid:  (-10,-8) to (10,8)")),
             choosing(2, item(MenuItemId::EGGrid1, "mnuEGGrid(1)", "&2.Graphing grid: (-2pi,-5) to (2pi,5)")),
             choosing(3, item(MenuItemId::EGGrid2, "mnuEGGrid(2)", "&3.Graphing grid: (-8,-8) to (8,8)")),
             separator(), checked(item(MenuItemId::EGShowEq, "mnuEGShowEq", "&Show Equations Beside Grid")),
             item(MenuItemId::EGHideEq, "mnuEGHideEq", "&Hide Equations Beside Grid")}};
}

MenuRow practiceMenu() {
    // The five shape practices carry choices 1 to 5 in order, and Mixed Graphs keeps the default
    // 0.
    return {"mnuLQMenu",
            "&Duvadi && Duvidedev Ivurud",
            false,
            true,
            {disabled(item(MenuItemId::LQHowtoWrite, "mnuLQHowtoWrite", "&How to Write Equations")),
             separator(), item(MenuItemId::LQSeeInstructions, "mnuLQSeeInstructions", "&Instructions"),
             separator(), choosing(1, item(MenuItemId::LQPractice0, "mnuLQPractice(0)", "&Lines")),
             choosing(2, item(MenuItemId::LQPractice1, "mnuLQPractice(1)", "&Parabolas")),
             choosing(3, item(MenuItemId::LQPractice2, "mnuLQPractice(2)", "&Circles")),
             choosing(4, item(MenuItemId::LQPractice3, "mnuLQPractice(3)", "&Ellipses")),
             choosing(5, item(MenuItemId::LQPractice4, "mnuLQPractice(4)", "&Hyperbolas")), separator(),
             item(MenuItemId::LQMixedGraphs, "mnuLQMixedGraphs", "&Mixed Graphs")}};
}

MenuRow zogletsMenu() {
    // Each level has a rules item, a start item (novice choice 0, expert choice 1) and three
    // records items that share one section. Only the plain Records item starts visible; the Your
    // Group and Other Groups variants are built hidden.
    return {"mnuZOMenu",
            "&Zoglets",
            false,
            true,
            {disabled(item(MenuItemId::ZOHowtoWrite, "mnuZOHowtoWrite", "&How to Write Equations")),
             separator(), item(MenuItemId::ZONoviceRules, "mnuZONoviceRules", "See Novice Game &Rules"),
             choosing(0, item(MenuItemId::ZONoviceStart, "mnuZONoviceStart", "Start a &Novice Game")),
             showing(RecordsSection::ZogletsNovice,
                     item(MenuItemId::ZONoviceRecs, "mnuZONoviceRecs", "See Novice Game &Records")),
             hidden(showing(RecordsSection::ZogletsNovice,
                            item(MenuItemId::ZONoviceRecsYour, "mnuZONoviceRecsYour",
                                 "See Novice Game Records -- &Your Group"))),
             hidden(showing(RecordsSection::ZogletsNovice,
                            item(MenuItemId::ZONoviceRecsOthers, "mnuZONoviceRecsOthers",
                                 "See Novice Game Records -- &Other Groups"))),
             separator(), item(MenuItemId::ZOExpertRules, "mnuZOExpertRules", "See Expert Game &Rules"),
             choosing(1, item(MenuItemId::ZOExpertStart, "mnuZOExpertStart", "Start an &Expert Game")),
             showing(RecordsSection::ZogletsExpert,
                     item(MenuItemId::ZOExpertRecs, "mnuZOExpertRecs", "See Expert Game &Records")),
             hidden(showing(RecordsSection::ZogletsExpert,
                            item(MenuItemId::ZOExpertRecsYour, "mnuZOExpertRecsYour",
                                 "See Expert Game Records -- &Your Group"))),
             hidden(showing(RecordsSection::ZogletsExpert,
                            item(MenuItemId::ZOExpertRecsOthers, "mnuZOExpertRecsOthers",
                                 "See Expert Game Records -- &Other Groups"))),
             separator(), item(MenuItemId::ZOSoundOn, "mnuZOSoundOn", "&Sound On"),
             item(MenuItemId::ZOSoundOff, "mnuZOSoundOff", "&Sound Off")}};
}

MenuRow trackerMenu() {
    // This follows the Zoglets layout, but the novice start carries choice 2 and the expert start
    // keeps the default 0.
    return {"mnuTRMenu",
            "&Tracker",
            false,
            true,
            {disabled(item(MenuItemId::TRHowtoWrite, "mnuTRHowtoWrite", "&How to Write Equations")),
             separator(), item(MenuItemId::TRSeeInstructions, "mnuTRSeeInstructions", "See &Instructions"),
             separator(), item(MenuItemId::TRPractice, "mnuTRPractice", "&Practice"), separator(),
             choosing(2, item(MenuItemId::TRNoviceStart, "mnuTRNoviceStart", "Start a &Novice Game")),
             showing(RecordsSection::TrackerNovice,
                     item(MenuItemId::TRNoviceRecs, "mnuTRNoviceRecs", "See Novice Game &Records")),
             hidden(showing(RecordsSection::TrackerNovice,
                            item(MenuItemId::TRNoviceRecsYour, "mnuTRNoviceRecsYour",
                                 "See Novice Game Records -- &Your Group"))),
             hidden(showing(RecordsSection::TrackerNovice,
                            item(MenuItemId::TRNoviceRecsOthers, "mnuTRNoviceRecsOthers",
                                 "See Novice Game Records -- &Other Groups"))),
             separator(), item(MenuItemId::TRExpertStart, "mnuTRExpertStart", "Start an &Expert Game"),
             showing(RecordsSection::TrackerExpert,
                     item(MenuItemId::TRExpertRecs, "mnuTRExpertRecs", "See Expert Game &Records")),
             hidden(showing(RecordsSection::TrackerExpert,
                            item(MenuItemId::TRExpertRecsYour, "mnuTRExpertRecsYour",
                                 "See Expert Game Records -- &Your Group"))),
             hidden(showing(RecordsSection::TrackerExpert,
                            item(MenuItemId::TRExpertRecsOthers, "mnuTRExpertRecsOthers",
                                 "See Expert Game Records -- &Other Groups")))}};
}

MenuRow teacherMenu() {
    // This is the only menu built both hidden and disabled. Several commands come in pairs: a
    // "(0)" See / Change item that starts visible and a "(1)" see-only twin that starts hidden.
    return {
        "mnuTOMenu",
        "&Teacher Options",
        false,
        false,
        {item(MenuItemId::TOzoNovice0, "mnuTOzoNovice(0)", "See / Change Zoglets &Novice Records"),
         hidden(item(MenuItemId::TOzoNovice1, "mnuTOzoNovice(1)", "See Zoglets &Novice Game Records")),
         item(MenuItemId::TOzoExpert0, "mnuTOzoExpert(0)", "See / Change Zoglets &Expert Records"),
         hidden(item(MenuItemId::TOzoExpert1, "mnuTOzoExpert(1)", "See Zoglets &Expert Game Records")),
         separator(),
         item(MenuItemId::TOtrNovice0, "mnuTOtrNovice(0)", "See / Change Tracker &Novice Records"),
         hidden(item(MenuItemId::TOtrNovice1, "mnuTOtrNovice(1)", "See Tracker &Novice Game Records")),
         item(MenuItemId::TOtrExpert0, "mnuTOtrExpert(0)", "See / Change Tracker &Expert Records"),
         hidden(item(MenuItemId::TOtrExpert1, "mnuTOtrExpert(1)", "See Tracker &Expert Game Records")),
         separator(),
         item(MenuItemId::TOnewtitle, "mnuTOnewtitle", "Change the &Title of this Records File"),
         item(MenuItemId::TOpasswords, "mnuTOpasswords", "Change a &Password of this Records File"),
         item(MenuItemId::TOsound0, "mnuTOsound(0)", "Change &Sound Settings for this Records File"),
         hidden(item(MenuItemId::TOsound1, "mnuTOsound(1)", "See &Sound Settings for this Records File")),
         separator(),
         item(MenuItemId::TOchreclist, "mnuTOchreclist", "Choose a &Records File in your list"),
         item(MenuItemId::TOchrecdisk, "mnuTOchrecdisk", "Choose a Records File from the &disk directory"),
         item(MenuItemId::TOchlistfile, "mnuTOchlistfile", "Choose a &List File from the disk directory"),
         separator(),
         item(MenuItemId::TOcreaterecfile, "mnuTOcreaterecfile", "Create a &New Records File"),
         item(MenuItemId::TOcreatelist, "mnuTOcreatelist", "Create a &List of existing Records Files"),
         item(MenuItemId::TOeditsave, "mnuTOeditsave", "&Edit or Save your current list of Files"),
         separator(),
         item(MenuItemId::TOconvertrecfile, "mnuTOconvertrecfile",
              "Convert an old format Records file to new format"),
         item(MenuItemId::TOconvertlistfile, "mnuTOconvertlistfile",
              "Convert an old format List file to new format")}};
}

MenuRow windowMenu() {
    // Starts hidden, with an empty item list.
    return {"mnuWindowMenu", "&Window", false, true, {}};
}

}  // namespace

// Each call builds fresh rows, so a caller may change them freely. The order is File, Edit,
// Programs, the Grapher, practice, Zoglets, Tracker and Teacher Options menus, then Window.
std::vector<MenuRow> mainMenuTables() {
    return {fileMenu(),    editMenu(),    programsMenu(), grapherMenu(), practiceMenu(),
            zogletsMenu(), trackerMenu(), teacherMenu(),  windowMenu()};
}

}  // namespace quorvane
