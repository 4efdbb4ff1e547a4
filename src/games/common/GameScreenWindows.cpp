/*
 * Helpers tying game and replay screens to their windows and to the host's screen roles.
 * ReplayScreenRole chooses the records menu item from two things: whether groups are in use, and
 * whether the replayed file is the player's own games file.
 */
#include "games/common/GameScreenWindows.h"

#include <QPointer>
#include <QWidget>

#include "games/common/RecordScoresScreens.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

std::function<void()> KeepMaximised(QWidget* screen) {
    // The QPointer goes null when the screen is destroyed, so a later call does nothing.
    QPointer<QWidget> watched(screen);
    return [watched] {
        if (!watched) return;
        QWidget* window = watched->parentWidget();
        if (window && !window->isMaximized()) window->showMaximized();
    };
}

void CloseScreenWindow(QWidget& screen) {
    if (QWidget* window = screen.parentWidget())
        window->close();
    else
        screen.close();
}

ScreenRole ReplayScreenRole(ScreenHost& host, Program game, RecordsSection section,
                            const NamedRecordsFile& file, bool twin, QWidget* screen) {
    ScreenRole role;
    role.program = game;
    const RecordsItems items = RecordsItemsOf(section);
    const SessionSettings& settings = host.settings();
    const bool ownFile = file.path == settings.records.games.gamesFile.path;
    // Without groups, the plain item; with groups, yourGroup for the player's own file and
    // otherGroups for any other.
    role.menuItem = !settings.groupsInUse ? items.plain : (ownFile ? items.yourGroup : items.otherGroups);
    role.maximised = twin;
    if (twin) role.activated = KeepMaximised(screen);
    return role;
}

ScreenRole QueuedReplayRole() {
    ScreenRole role;
    // Only the program is set, to None; every other field keeps its default.
    role.program = Program::None;
    return role;
}

}  // namespace quorvane
