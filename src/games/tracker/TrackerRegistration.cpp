/*
 * Wires the Tracker menu items and record-score replays to the screens that run the game. Each
 * Open function builds a screen and gives it callbacks that capture the host pointer and a copy of
 * the services. It then registers the screen with the host under a role naming the program and
 * menu item. The callbacks chain the screens: practice leads to the type choice, a choice or
 * expert setup to the game, New Game back to the matching chooser, and a replay back to record
 * scores or on to the next queued replay.
 */
#include "games/tracker/TrackerRegistration.h"

#include <QPointer>
#include <memory>

#include "games/common/GameScreenWindows.h"
#include "games/common/RecordReplays.h"
#include "games/common/RecordScoresScreens.h"
#include "games/tracker/screens/TRChoose.h"
#include "games/tracker/screens/TRGame.h"
#include "games/tracker/screens/TRPractice.h"
#include "games/tracker/screens/TRReplay.h"
#include "levels/LevelTable.h"
#include "platform/BusyPointer.h"
#include "platform/Dialogs.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// Practice, and any value outside the named cases, maps to the practice item.
MenuItemId itemOf(TrackerMode mode) {
    switch (mode) {
        case TrackerMode::Novice:
            return MenuItemId::TRNoviceStart;
        case TrackerMode::Expert:
            return MenuItemId::TRExpertStart;
        case TrackerMode::Practice:
            break;
    }
    return MenuItemId::TRPractice;
}

// Only the Expert section gives Expert; every other section replays as Novice.
TrackerMode modeOfSection(RecordsSection section) {
    return section == RecordsSection::TrackerExpert ? TrackerMode::Expert : TrackerMode::Novice;
}

// Copies out the four services the record scores screens use.
RecordScoresServices recordsServicesOf(const TrackerScreenServices& services) {
    return {services.dialogs, services.files, services.clock, services.replays};
}

// Only program and menu item are set; callers add commands or maximising where they need them.
ScreenRole choiceRole(TrackerMode mode) {
    ScreenRole role;
    role.program = Program::Tracker;
    role.menuItem = itemOf(mode);
    return role;
}

// The choice screen New Game opens again for the game's kind.
void openChooser(ScreenHost& host, const TrackerScreenServices& services, const TrackerChoice& played) {
    // ChooserForNewGame decides which chooser to open; the Novice type chooser is opened with a
    // count of 3.
    switch (ChooserForNewGame(played.mode)) {
        case TrackerChooser::Practice:
            OpenTrackerPractice(host, services);
            return;
        case TrackerChooser::NoviceTypes:
            OpenTrackerTypes(host, services, TrackerMode::Novice, 3);
            return;
        case TrackerChooser::Expert:
            OpenTrackerExpert(host, services);
            return;
    }
}

// Takes the next game from the shared queue, or returns null once advance yields nothing. The
// leave handler calls this function again for the next game, so the chain runs until the queue is
// exhausted. LeaveQueuedReplay receives both that continuation and backToTeacher. Holding the
// queue by shared_ptr lets every link of the chain see the same position.
TRReplay* openQueued(ScreenHost& host, const TrackerScreenServices& services,
                     const std::shared_ptr<TrackerReplayQueue>& queue, RecordsSection section,
                     const std::function<void()>& backToTeacher) {
    const std::optional<QueuedReplay<TrackerGameRecord>> game = queue->advance();
    if (!game) return nullptr;
    TRReplay::Options options;
    options.mode = modeOfSection(section);
    // A teacher's replays keep the plain layout.
    options.twin = false;
    // Records whether another game follows this one in the queue.
    options.queueGoesOn = queue->hasNext();
    auto* screen = new TRReplay(services.clipboard, services.dialogs, host.settings(), host.busyPointer(),
                                game->record, game->playerName, options);
    // The host is captured as a pointer and the services by value, so the callback does not hold
    // the caller's references.
    ScreenHost* main = &host;
    const TrackerScreenServices shared = services;
    screen->setLeaveHandler(LeaveQueuedReplay(
        queue,
        [main, shared, queue, section, backToTeacher] {
            openQueued(*main, shared, queue, section, backToTeacher);
        },
        backToTeacher));
    host.addScreen(screen, QueuedReplayRole());
    screen->showOpeningNotice();
    return screen;
}

}  // namespace

// Picking a graph count on the practice screen opens the Practice type choice with that count.
TRPractice* OpenTrackerPractice(ScreenHost& host, const TrackerScreenServices& services) {
    ScreenHost* main = &host;
    const TrackerScreenServices shared = services;
    auto* screen = new TRPractice(
        [main, shared](int graphs) { OpenTrackerTypes(*main, shared, TrackerMode::Practice, graphs); });
    host.addScreen(screen, choiceRole(TrackerMode::Practice));
    return screen;
}

// chosen hands the choice to the game screen, backToPractice reopens practice, and again reopens a
// chooser with the same mode and count.
TRChoose* OpenTrackerTypes(ScreenHost& host, const TrackerScreenServices& services, TrackerMode mode,
                           int graphs) {
    ScreenHost* main = &host;
    const TrackerScreenServices shared = services;
    TRChoose::Handlers handlers;
    handlers.chosen = [main, shared](const TrackerChoice& choice) { OpenTrackerGame(*main, shared, choice); };
    handlers.backToPractice = [main, shared] { OpenTrackerPractice(*main, shared); };
    handlers.again = [main, shared, mode, graphs] { OpenTrackerTypes(*main, shared, mode, graphs); };
    auto* screen = new TRChoose(mode, graphs, host.settings().random(), host.settings().largeFonts(),
                                std::move(handlers));
    host.addScreen(screen, choiceRole(mode));
    return screen;
}

// The graph count picked becomes a choice through ExpertChoice with the session's random source.
// This runs under a busy pointer, and OpenTrackerGame builds the game screen under its own busy
// scope as well.
TRExpert* OpenTrackerExpert(ScreenHost& host, const TrackerScreenServices& services) {
    ScreenHost* main = &host;
    const TrackerScreenServices shared = services;
    auto* screen = new TRExpert([main, shared](int graphs) {
        BusyScope busy(main->busyPointer());
        OpenTrackerGame(*main, shared, ExpertChoice(graphs, main->settings().random()));
    });
    host.addScreen(screen, choiceRole(TrackerMode::Expert));
    return screen;
}

// The busy pointer is held for the whole build. On a LevelTableError it is set back to idle before
// the critical message is shown, and null is returned with no screen added.
TRGame* OpenTrackerGame(ScreenHost& host, const TrackerScreenServices& services,
                        const TrackerChoice& choice) {
    BusyScope busy(host.busyPointer());
    SessionSettings& settings = host.settings();
    TRGame::Options options;
    options.choice = choice;
    options.twin = settings.smallDisplay();
    TRGame* screen = nullptr;
    try {
        screen = new TRGame(services, settings, host.busyPointer(), options);
    } catch (const LevelTableError& error) {
        // The program's own data is broken: no graph can be hidden, and nothing has been changed.
        host.busyPointer().showIdle();
        services.dialogs.message(error.what(), "Tracker", DialogButtons::Ok, DialogIcon::Critical);
        return nullptr;
    }

    // " &New Game": the choice screen of the same kind in place of this screen.
    ScreenHost* main = &host;
    const TrackerScreenServices shared = services;
    // The QPointer becomes null if the game screen is destroyed, so the New Game handler only
    // closes a screen that still exists. The chooser opens before the game window closes.
    QPointer<TRGame> watched(screen);
    screen->setNewGameHandler([main, shared, choice, watched] {
        openChooser(*main, shared, choice);
        if (watched) CloseScreenWindow(*watched);
    });

    // On a small display the game screen is added maximised, and KeepMaximised supplies its
    // activation handler.
    ScreenRole role = choiceRole(choice.mode);
    role.commands = screen->commands();
    role.maximised = options.twin;
    if (options.twin) role.activated = KeepMaximised(screen);
    host.addScreen(screen, role);
    screen->focusEquationBox();
    return screen;
}

// Every leave reopens the record scores for the same section and file, whatever the flag passed.
TRReplay* OpenTrackerReplay(ScreenHost& host, const TrackerScreenServices& services, RecordsSection section,
                            const TrackerGameRecord& record, const std::string& playerName,
                            const NamedRecordsFile& file) {
    TRReplay::Options options;
    options.mode = modeOfSection(section);
    options.twin = host.settings().smallDisplay();
    auto* screen = new TRReplay(services.clipboard, services.dialogs, host.settings(), host.busyPointer(),
                                record, playerName, options);
    // Ended or cancelled, the record scores of the same file and section come back.
    ScreenHost* main = &host;
    const RecordScoresServices records = recordsServicesOf(services);
    screen->setLeaveHandler(
        [main, records, section, file](bool) { OpenRecordScores(*main, records, section, file); });
    host.addScreen(screen, ReplayScreenRole(host, Program::Tracker, section, file, options.twin, screen));
    screen->showOpeningNotice();
    return screen;
}

// The queue is moved into shared storage, so all the chained leave handlers advance the same
// queue.
TRReplay* OpenTrackerReplays(ScreenHost& host, const TrackerScreenServices& services,
                             TrackerReplayQueue queue, RecordsSection section,
                             std::function<void()> backToTeacher) {
    return openQueued(host, services, std::make_shared<TrackerReplayQueue>(std::move(queue)), section,
                      backToTeacher);
}

// Each opener captures the host pointer and a copy of the services.
void RegisterTracker(ScreenHost& host, const TrackerScreenServices& services) {
    ScreenHost* main = &host;
    const TrackerScreenServices shared = services;
    host.setItemOpener(MenuItemId::TRPractice,
                       [main, shared](const MenuChoice&) { OpenTrackerPractice(*main, shared); });
    // The item hands over game kind 2: the type choice set for a Novice game.
    host.setItemOpener(MenuItemId::TRNoviceStart, [main, shared](const MenuChoice&) {
        OpenTrackerTypes(*main, shared, TrackerMode::Novice, 3);
    });
    host.setItemOpener(MenuItemId::TRExpertStart,
                       [main, shared](const MenuChoice&) { OpenTrackerExpert(*main, shared); });

    // The record scores of both kinds of game, and the Tracker replay behind their rows.
    RegisterRecordsItems(host, recordsServicesOf(services), Program::Tracker);
    // Only a replay whose game holds a TrackerGameRecord opens a screen; any other alternative of
    // the variant is ignored.
    services.replays.setTrackerReplay([main, shared](const RecordReplay& replay) {
        if (const auto* record = std::get_if<TrackerGameRecord>(&replay.game))
            OpenTrackerReplay(*main, shared, replay.section, *record, replay.playerName, replay.file);
    });
    services.replays.setTrackerQueueReplay([main, shared](TrackerReplayQueue queue, RecordsSection section,
                                                          std::function<void()> backToTeacher) {
        OpenTrackerReplays(*main, shared, std::move(queue), section, std::move(backToTeacher));
    });
}

}  // namespace quorvane
