/*
 * Plugs Zoglets into the screen host: the two start-game menu items, the record scores items, the
 * replay hooks in services.replays, and the saved-work kind behind File > Open. Each screen is
 * built with new and handed to host.addScreen. The callbacks capture a pointer to the host and a
 * copy of the services so they can open further screens later, so the host must outlive them. A
 * single replay leads back to the record scores; queued replays share one queue through a
 * shared_ptr and open one after another.
 */
#include "games/zoglets/ZogletsRegistration.h"

#include <QPointer>
#include <memory>

#include "games/common/GameScreenWindows.h"
#include "games/common/RecordReplays.h"
#include "games/common/RecordScoresScreens.h"
#include "games/zoglets/SavedGameFile.h"
#include "games/zoglets/ZOGame.h"
#include "games/zoglets/ZOReplay.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

GameLevel levelOfSection(RecordsSection section) {
    // Every section other than ZogletsExpert, including any non-Zoglets section, gives Novice.
    return section == RecordsSection::ZogletsExpert ? GameLevel::Expert : GameLevel::Novice;
}

MenuItemId startItemOf(GameLevel level) {
    return level == GameLevel::Expert ? MenuItemId::ZOExpertStart : MenuItemId::ZONoviceStart;
}

RecordScoresServices recordsServicesOf(const ZogletsScreenServices& services) {
    return {services.dialogs, services.files, services.clock, services.replays};
}

ZOGame* openGame(ScreenHost& host, const ZogletsScreenServices& services, GameLevel level, bool twin,
                 const GlobGameRecord* saved) {
    ZOGame::Options options;
    options.level = level;
    options.twin = twin;
    options.saved = saved;
    // The screen takes the host's settings and busy pointer. The saved record, when given, is
    // passed through options for the screen to restore.
    auto* screen = new ZOGame(services, host.settings(), host.busyPointer(), options);

    // " &New Game": a new screen of the same kind and level in place of this one.
    ScreenHost* main = &host;
    // A copy, so the New Game handler does not refer to the caller's services object, which may be
    // gone by the time the button is pressed.
    const ZogletsScreenServices shared = services;
    // QPointer turns null if this screen is destroyed first, and the close below is then skipped.
    QPointer<ZOGame> watched(screen);
    screen->setNewGameHandler([main, shared, level, twin, watched] {
        // The replacement is opened before this screen closes. It is always a new random board,
        // since nothing saved is passed.
        openGame(*main, shared, level, twin, nullptr);
        if (watched) CloseScreenWindow(*watched);
    });

    ScreenRole role;
    role.program = Program::Zoglets;
    role.menuItem = startItemOf(level);
    role.commands = screen->commands();
    // Twin screens open maximised, and KeepMaximised is hooked to their activation.
    role.maximised = twin;
    if (twin) role.activated = KeepMaximised(screen);
    host.addScreen(screen, role);
    screen->focusEquationBox();
    return screen;
}

ZOReplay* openQueued(ScreenHost& host, const ZogletsScreenServices& services,
                     const std::shared_ptr<ZogletsReplayQueue>& queue, RecordsSection section,
                     const std::function<void()>& backToTeacher) {
    // Takes the next queued game. When the queue is empty it returns null and no screen opens.
    const std::optional<QueuedReplay<GlobGameRecord>> game = queue->advance();
    if (!game) return nullptr;
    ZOReplay::Options options;
    options.level = levelOfSection(section);
    // A teacher's replays keep the plain layout.
    options.twin = false;
    // Tells the replay whether another game follows after this one.
    options.queueGoesOn = queue->hasNext();
    auto* screen = new ZOReplay(services.clipboard, services.tones, services.clock, host.settings(),
                                host.busyPointer(), game->record, game->playerName, options);
    ScreenHost* main = &host;
    const ZogletsScreenServices shared = services;
    // The queue is captured by shared_ptr, so it stays alive across the whole chain of replays.
    // Each continuation calls openQueued again for the next game.
    screen->setLeaveHandler(LeaveQueuedReplay(
        queue,
        [main, shared, queue, section, backToTeacher] {
            openQueued(*main, shared, queue, section, backToTeacher);
        },
        backToTeacher));
    host.addScreen(screen, QueuedReplayRole());
    screen->focusBoard();
    return screen;
}

}  // namespace

ZOGame* OpenZogletsGame(ScreenHost& host, const ZogletsScreenServices& services, GameLevel level) {
    return openGame(host, services, level, host.settings().smallDisplay(), nullptr);
}

ZOGame* OpenSavedZogletsGame(ScreenHost& host, const ZogletsScreenServices& services,
                             const GlobGameRecord& record) {
    // The level number sits in saveInfo[1]; a number levelFromNumber does not recognise falls back
    // to Novice.
    const GameLevel level = levelFromNumber(record.saveInfo[1]).value_or(GameLevel::Novice);
    return openGame(host, services, level, host.settings().smallDisplay(), &record);
}

ZOReplay* OpenZogletsReplay(ScreenHost& host, const ZogletsScreenServices& services, RecordsSection section,
                            const GlobGameRecord& record, const std::string& playerName,
                            const NamedRecordsFile& file) {
    ZOReplay::Options options;
    options.level = levelOfSection(section);
    options.twin = host.settings().smallDisplay();
    auto* screen = new ZOReplay(services.clipboard, services.tones, services.clock, host.settings(),
                                host.busyPointer(), record, playerName, options);
    // Ended or cancelled, the record scores of the same file and section come back.
    ScreenHost* main = &host;
    const RecordScoresServices records = recordsServicesOf(services);
    screen->setLeaveHandler(
        [main, records, section, file](bool) { OpenRecordScores(*main, records, section, file); });
    host.addScreen(screen, ReplayScreenRole(host, Program::Zoglets, section, file, options.twin, screen));
    screen->focusBoard();
    return screen;
}

ZOReplay* OpenZogletsReplays(ScreenHost& host, const ZogletsScreenServices& services,
                             ZogletsReplayQueue queue, RecordsSection section,
                             std::function<void()> backToTeacher) {
    // The queue moves into shared ownership here, so every replay in the chain sees the same
    // advancing queue.
    return openQueued(host, services, std::make_shared<ZogletsReplayQueue>(std::move(queue)), section,
                      backToTeacher);
}

void RegisterZoglets(ScreenHost& host, const ZogletsScreenServices& services) {
    ScreenHost* main = &host;
    const ZogletsScreenServices shared = services;
    for (MenuItemId item : {MenuItemId::ZONoviceStart, MenuItemId::ZOExpertStart})
        host.setItemOpener(item, [main, shared](const MenuChoice& choice) {
            OpenZogletsGame(*main, shared, levelFromNumber(choice.number).value_or(GameLevel::Novice));
        });

    // The record scores of both levels, and the Zoglets replay behind their rows.
    RegisterRecordsItems(host, recordsServicesOf(services), Program::Zoglets);
    services.replays.setZogletsReplay([main, shared](const RecordReplay& replay) {
        // Replays holding any other kind of game record are ignored.
        if (const auto* record = std::get_if<GlobGameRecord>(&replay.game))
            OpenZogletsReplay(*main, shared, replay.section, *record, replay.playerName, replay.file);
    });
    services.replays.setZogletsQueueReplay([main, shared](ZogletsReplayQueue queue, RecordsSection section,
                                                          std::function<void()> backToTeacher) {
        OpenZogletsReplays(*main, shared, std::move(queue), section, std::move(backToTeacher));
    });

    // File > "&Open..." of a saved game: the record the check reads is the one the new screen restores.
    auto chosen = std::make_shared<GlobGameRecord>();
    SavedWorkKind kind;
    kind.check = [shared, chosen](const std::string& path) {
        // Accepted maps to Accepted and TryAnother to WrongKind. Cancelled, and any value outside
        // the three cases, falls through to Cancelled.
        switch (CheckSavedGameForOpening(shared.files, shared.dialogs, path, *chosen)) {
            case SavedGameOpenCheck::Accepted:
                return SavedWorkCheck::Accepted;
            case SavedGameOpenCheck::TryAnother:
                return SavedWorkCheck::WrongKind;
            case SavedGameOpenCheck::Cancelled:
                break;
        }
        return SavedWorkCheck::Cancelled;
    };
    // The path is ignored; the record read during the check is the one restored.
    kind.open = [main, shared, chosen](const std::string&) { OpenSavedZogletsGame(*main, shared, *chosen); };
    host.setSavedWorkKind(Program::Zoglets, std::move(kind));
}

}  // namespace quorvane
