#pragma once

#include <optional>
#include <string>

#include "records/RecordsSection.h"

namespace quorvane {

// Every item of the main window's menus, by what it is rather than by its object name. The menu
// tables give each its object name ("mnuEGGrid(0)"), caption and shortcut.
enum class MenuItemId {
    FileOpen,
    FileSave,
    FileClose,
    FileExit,
    EditUndo,
    EditItem0,
    EditItem1,
    EditItem2,
    EditItem3,
    PEG,
    PLQ,
    PZO,
    PTR,
    PTO,
    About,
    EGHowtoWrite,
    EGInstruct,
    EGGrid0,
    EGGrid1,
    EGGrid2,
    EGShowEq,
    EGHideEq,
    LQHowtoWrite,
    LQSeeInstructions,
    LQPractice0,
    LQPractice1,
    LQPractice2,
    LQPractice3,
    LQPractice4,
    LQMixedGraphs,
    ZOHowtoWrite,
    ZONoviceRules,
    ZONoviceStart,
    ZONoviceRecs,
    ZONoviceRecsYour,
    ZONoviceRecsOthers,
    ZOExpertRules,
    ZOExpertStart,
    ZOExpertRecs,
    ZOExpertRecsYour,
    ZOExpertRecsOthers,
    ZOSoundOn,
    ZOSoundOff,
    TRHowtoWrite,
    TRSeeInstructions,
    TRPractice,
    TRNoviceStart,
    TRNoviceRecs,
    TRNoviceRecsYour,
    TRNoviceRecsOthers,
    TRExpertStart,
    TRExpertRecs,
    TRExpertRecsYour,
    TRExpertRecsOthers,
    TOzoNovice0,
    TOzoNovice1,
    TOzoExpert0,
    TOzoExpert1,
    TOtrNovice0,
    TOtrNovice1,
    TOtrExpert0,
    TOtrExpert1,
    TOnewtitle,
    TOpasswords,
    TOsound0,
    TOsound1,
    TOchreclist,
    TOchrecdisk,
    TOchlistfile,
    TOcreaterecfile,
    TOcreatelist,
    TOeditsave,
    TOconvertrecfile,
    TOconvertlistfile,
};

// What a chosen item hands to the screen it opens: the grid, practice type or game kind it stands
// for, and the records section for the records items.
struct MenuChoice {
    MenuItemId item = MenuItemId::FileOpen;
    int number = 0;  // grid 1..3, practice type 1..5, Zoglets level 0..1, Tracker game kind
    std::optional<RecordsSection> section;
};

}  // namespace quorvane
