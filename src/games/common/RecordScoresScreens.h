#pragma once

#include "games/common/RecordScoresServices.h"
#include "records/RecordsSection.h"
#include "ui/MenuItemId.h"
#include "ui/Program.h"
#include "ui/SessionRecords.h"

namespace quorvane {

class ChuzRecs;
class ScreenHost;
class SeeRecs;

// The records items of a game's menu, by section: the plain item ("See Novice Game &Records"), the
// "Your Group" item and the "Other Groups" item.
struct RecordsItems {
    MenuItemId plain;
    MenuItemId yourGroup;
    MenuItemId otherGroups;
};
RecordsItems RecordsItemsOf(RecordsSection section);

// Opens the record scores (SeeRecs) of the section in the file, registered with the section's game
// (program 3 or 4) and checking its records item while active ("Other Groups" for another group's
// file when groups are in use). Null, and no window, when the file cannot be read.
SeeRecs* OpenRecordScores(ScreenHost& host, const RecordScoresServices& services, RecordsSection section,
                          const NamedRecordsFile& file);

// Opens the choice of another group's Records file (ChuzRecs) for the section, from the start-up list.
ChuzRecs* OpenOtherGroups(ScreenHost& host, const RecordScoresServices& services, RecordsSection section);

// The records items of the game's menu (Program::Zoglets or Program::Tracker): the plain and "Your
// Group" items show the section of the file the main window hands over (the games' Records file),
// "Other Groups" opens ChuzRecs. The replays the rows open are the ones set in services.replays.
void RegisterRecordsItems(ScreenHost& host, const RecordScoresServices& services, Program game);

}  // namespace quorvane
