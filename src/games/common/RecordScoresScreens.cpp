/*
 * Opens the record scores screens of a section and links a game's records menu items to them.
 * RegisterRecordsItems sets openers for the game's novice and expert sections. The plain item's
 * opener calls OpenRecordScores on the file shown in the settings. The Other Groups opener calls
 * OpenOtherGroups, whose ChuzRecs calls OpenRecordScores again with the file the user picks. Each
 * screen that opens is handed to the ScreenHost with a role naming its program and the menu item
 * it checks.
 */
#include "games/common/RecordScoresScreens.h"

#include <QPointer>

#include "games/common/ChuzRecs.h"
#include "games/common/SeeRecs.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// Any section that is not a Zoglets one counts as Tracker.
Program programOf(RecordsSection section) {
    return isZogletsSection(section) ? Program::Zoglets : Program::Tracker;
}

}  // namespace

RecordsItems RecordsItemsOf(RecordsSection section) {
    switch (section) {
        case RecordsSection::ZogletsNovice:
            return {MenuItemId::ZONoviceRecs, MenuItemId::ZONoviceRecsYour, MenuItemId::ZONoviceRecsOthers};
        case RecordsSection::ZogletsExpert:
            return {MenuItemId::ZOExpertRecs, MenuItemId::ZOExpertRecsYour, MenuItemId::ZOExpertRecsOthers};
        case RecordsSection::TrackerNovice:
            return {MenuItemId::TRNoviceRecs, MenuItemId::TRNoviceRecsYour, MenuItemId::TRNoviceRecsOthers};
        case RecordsSection::TrackerExpert:
            // TrackerExpert falls out of the switch to the return below, so any value outside the
            // three cases also gets the Tracker expert items.
            break;
    }
    return {MenuItemId::TRExpertRecs, MenuItemId::TRExpertRecsYour, MenuItemId::TRExpertRecsOthers};
}

SeeRecs* OpenRecordScores(ScreenHost& host, const RecordScoresServices& services, RecordsSection section,
                          const NamedRecordsFile& file) {
    SessionSettings& settings = host.settings();
    // The file counts as the games' own only when its path string equals the games file path in
    // the settings; this picks the menu item below and is passed to the screen.
    const bool ownFile = file.path == settings.records.games.gamesFile.path;
    auto* screen = new SeeRecs(section, file, ownFile, services, host.busyPointer());
    // The screen reads the section index before it is added; when the open or the read fails it is
    // deleted here and never reaches the host.
    if (!screen->showAfresh()) {
        delete screen;
        return nullptr;
    }
    const RecordsItems items = RecordsItemsOf(section);
    ScreenRole role;
    role.program = programOf(section);
    // Without groups the plain item is checked; with groups the own file checks Your Group and any
    // other file checks Other Groups.
    role.menuItem = !settings.groupsInUse ? items.plain : (ownFile ? items.yourGroup : items.otherGroups);
    // The role's callback can outlive the screen; the QPointer turns null when the screen is
    // destroyed, so a later activation does nothing.
    QPointer<SeeRecs> watched(screen);
    role.activated = [watched] {
        if (watched) watched->activated();
    };
    host.addScreen(screen, role);
    return screen;
}

ChuzRecs* OpenOtherGroups(ScreenHost& host, const RecordScoresServices& services, RecordsSection section) {
    ScreenHost* main = &host;
    // The services struct is copied into the callback, but its members are references, so the
    // dialogs, files, clock and replays must outlive the chooser.
    const RecordScoresServices shared = services;
    auto* screen = new ChuzRecs(section, host.settings().records.games.startUpList, services.dialogs,
                                services.files, [main, shared, section](const NamedRecordsFile& chosen) {
                                    OpenRecordScores(*main, shared, section, chosen);
                                });
    ScreenRole role;
    role.program = Program::None;
    role.menuItem = RecordsItemsOf(section).otherGroups;
    host.addScreen(screen, role);
    return screen;
}

void RegisterRecordsItems(ScreenHost& host, const RecordScoresServices& services, Program game) {
    ScreenHost* main = &host;
    const RecordScoresServices shared = services;
    // Any game other than Program::Tracker gets the Zoglets sections.
    const RecordsSection sections[2] = {
        game == Program::Tracker ? RecordsSection::TrackerNovice : RecordsSection::ZogletsNovice,
        game == Program::Tracker ? RecordsSection::TrackerExpert : RecordsSection::ZogletsExpert};
    for (RecordsSection section : sections) {
        const RecordsItems items = RecordsItemsOf(section);
        // "Your Group" runs the plain item's opener.
        host.setItemOpener(items.plain, [main, shared, section](const MenuChoice&) {
            // The shown file is read from the settings each time the item is chosen, not when it
            // is registered, so a later change of file takes effect.
            OpenRecordScores(*main, shared, section, main->settings().records.shownFile);
        });
        host.setItemOpener(items.otherGroups, [main, shared, section](const MenuChoice&) {
            OpenOtherGroups(*main, shared, section);
        });
    }
}

}  // namespace quorvane
