#include "shell/MenuTables.h"

namespace quorvane {

namespace {

MenuItemRow item(std::string name, std::string caption, std::string shortcut = {}) {
    MenuItemRow row;
    row.name = std::move(name);
    row.caption = std::move(caption);
    row.shortcut = std::move(shortcut);
    return row;
}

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

MenuItemRow separator() {
    return item({}, "-");
}

MenuRow fileMenu() {
    return {"mnuFile",
            "&File",
            true,
            true,
            {disabled(item("mnuFileOpen", "&Open...", "Ctrl+O")),
             disabled(item("mnuFileSave", "&Save...", "Ctrl+S")), separator(),
             item("mnuFileClose", "&Close", "Ctrl+W"), separator(), item("mnuFileExit", "E&xit")}};
}

MenuRow editMenu() {
    return {"mnuEdit",
            "&Edit",
            true,
            true,
            {disabled(item("mnuEditUndo", "&Undo", "Ctrl+Z")), separator(),
             disabled(item("mnuEditItem(0)", "Cu&t", "Ctrl+X")),
             disabled(item("mnuEditItem(1)", "C&opy", "Ctrl+C")),
             disabled(item("mnuEditItem(2)", "&Paste", "Ctrl+V")),
             disabled(item("mnuEditItem(3)", "&Delete", "Del"))}};
}

MenuRow programsMenu() {
    return {
        "mnuPrograms",
        "&Programs",
        true,
        true,
        {item("mnuPEG", "&Vivadada Derared", "Shift+F1"),
         item("mnuPLQ", "&Duvadi && Duvidedev Ivurud", "Shift+F2"), item("mnuPZO", "&Zoglets", "Shift+F3"),
         item("mnuPTR", "&Tracker", "Shift+F4"), separator(), item("mnuPTO", "Teacher &Options", "Shift+F5"),
         separator(), item("mnuAbout", "About Quorvane")}};
}

MenuRow grapherMenu() {
    return {"mnuEGMenu",
            "&Vivadada Derared",
            false,
            true,
            {disabled(item("mnuEGHowtoWrite", "How to &Write Equations")), separator(),
             item("mnuEGInstruct", "&Instructions"), separator(),
             item("mnuEGGrid(0)", "&1.Graphing grid:  (-10,-8) to (10,8)"),
             item("mnuEGGrid(1)", "&2.Graphing grid: (-2pi,-5) to (2pi,5)"),
             item("mnuEGGrid(2)", "&3.Graphing grid: (-8,-8) to (8,8)"), separator(),
             checked(item("mnuEGShowEq", "&Show Equations Beside Grid")),
             item("mnuEGHideEq", "&Hide Equations Beside Grid")}};
}

MenuRow practiceMenu() {
    return {"mnuLQMenu",
            "&Duvadi && Duvidedev Ivurud",
            false,
            true,
            {disabled(item("mnuLQHowtoWrite", "&How to Write Equations")), separator(),
             item("mnuLQSeeInstructions", "&Instructions"), separator(), item("mnuLQPractice(0)", "&Lines"),
             item("mnuLQPractice(1)", "&Parabolas"), item("mnuLQPractice(2)", "&Circles"),
             item("mnuLQPractice(3)", "&Ellipses"), item("mnuLQPractice(4)", "&Hyperbolas"), separator(),
             item("mnuLQMixedGraphs", "&Mixed Graphs")}};
}

MenuRow zogletsMenu() {
    return {
        "mnuZOMenu",
        "&Zoglets",
        false,
        true,
        {disabled(item("mnuZOHowtoWrite", "&How to Write Equations")), separator(),
         item("mnuZONoviceRules", "See Novice Game &Rules"), item("mnuZONoviceStart", "Start a &Novice Game"),
         item("mnuZONoviceRecs", "See Novice Game &Records"),
         hidden(item("mnuZONoviceRecsYour", "See Novice Game Records -- &Your Group")),
         hidden(item("mnuZONoviceRecsOthers", "See Novice Game Records -- &Other Groups")), separator(),
         item("mnuZOExpertRules", "See Expert Game &Rules"),
         item("mnuZOExpertStart", "Start an &Expert Game"),
         item("mnuZOExpertRecs", "See Expert Game &Records"),
         hidden(item("mnuZOExpertRecsYour", "See Expert Game Records -- &Your Group")),
         hidden(item("mnuZOExpertRecsOthers", "See Expert Game Records -- &Other Groups")), separator(),
         item("mnuZOSoundOn", "&Sound On"), item("mnuZOSoundOff", "&Sound Off")}};
}

MenuRow trackerMenu() {
    return {
        "mnuTRMenu",
        "&Tracker",
        false,
        true,
        {disabled(item("mnuTRHowtoWrite", "&How to Write Equations")), separator(),
         item("mnuTRSeeInstructions", "See &Instructions"), separator(), item("mnuTRPractice", "&Practice"),
         separator(), item("mnuTRNoviceStart", "Start a &Novice Game"),
         item("mnuTRNoviceRecs", "See Novice Game &Records"),
         hidden(item("mnuTRNoviceRecsYour", "See Novice Game Records -- &Your Group")),
         hidden(item("mnuTRNoviceRecsOthers", "See Novice Game Records -- &Other Groups")), separator(),
         item("mnuTRExpertStart", "Start an &Expert Game"),
         item("mnuTRExpertRecs", "See Expert Game &Records"),
         hidden(item("mnuTRExpertRecsYour", "See Expert Game Records -- &Your Group")),
         hidden(item("mnuTRExpertRecsOthers", "See Expert Game Records -- &Other Groups"))}};
}

MenuRow teacherMenu() {
    return {"mnuTOMenu",
            "&Teacher Options",
            false,
            false,
            {item("mnuTOzoNovice(0)", "See / Change Zoglets &Novice Records"),
             hidden(item("mnuTOzoNovice(1)", "See Zoglets &Novice Game Records")),
             item("mnuTOzoExpert(0)", "See / Change Zoglets &Expert Records"),
             hidden(item("mnuTOzoExpert(1)", "See Zoglets &Expert Game Records")),
             separator(),
             item("mnuTOtrNovice(0)", "See / Change Tracker &Novice Records"),
             hidden(item("mnuTOtrNovice(1)", "See Tracker &Novice Game Records")),
             item("mnuTOtrExpert(0)", "See / Change Tracker &Expert Records"),
             hidden(item("mnuTOtrExpert(1)", "See Tracker &Expert Game Records")),
             separator(),
             item("mnuTOnewtitle", "Change the &Title of this Records File"),
             item("mnuTOpasswords", "Change a &Password of this Records File"),
             item("mnuTOsound(0)", "Change &Sound Settings for this Records File"),
             hidden(item("mnuTOsound(1)", "See &Sound Settings for this Records File")),
             separator(),
             item("mnuTOchreclist", "Choose a &Records File in your list"),
             item("mnuTOchrecdisk", "Choose a Records File from the &disk directory"),
             item("mnuTOchlistfile", "Choose a &List File from the disk directory"),
             separator(),
             item("mnuTOcreaterecfile", "Create a &New Records File"),
             item("mnuTOcreatelist", "Create a &List of existing Records Files"),
             item("mnuTOeditsave", "&Edit or Save your current list of Files"),
             separator(),
             item("mnuTOconvertrecfile", "Convert an old format Records file to new format"),
             item("mnuTOconvertlistfile", "Convert an old format List file to new format")}};
}

MenuRow windowMenu() {
    return {"mnuWindowMenu", "&Window", false, true, {}};
}

}  // namespace

std::vector<MenuRow> mainMenuTables() {
    return {fileMenu(),    editMenu(),    programsMenu(), grapherMenu(), practiceMenu(),
            zogletsMenu(), trackerMenu(), teacherMenu(),  windowMenu()};
}

}  // namespace quorvane
