/*
 * Builds grapher windows and tells the shell how to open them. MakeGrapherScreen creates the
 * screen with its zoom and saved-grid helpers from the session settings; AddGrapherScreen hands
 * the screen to the host with its menu item, commands and activation hook. RegisterGrapher binds
 * the three grid items to new windows and sets the check-then-open pair for saved grids, and both
 * functions of that pair share one record.
 */
#include "grapher/GrapherRegistration.h"

#include <QPointer>
#include <memory>

#include "grapher/EGRectGraph.h"
#include "grapher/GrapherCommands.h"
#include "grapher/GrapherSavedGrid.h"
#include "grapher/GrapherZoom.h"
#include "grapher/SavedGridFile.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// Indexed by grid number minus one, so grid 2 maps to the second item.
constexpr MenuItemId GridItems[] = {MenuItemId::EGGrid0, MenuItemId::EGGrid1, MenuItemId::EGGrid2};

struct OpenedGrapher {
    EGRectGraph* screen = nullptr;
    GrapherSavedGrid* savedGrid = nullptr;
};

OpenedGrapher MakeGrapherScreen(ScreenHost& host, const GrapherServices& services, int gridNumber) {
    SessionSettings& settings = host.settings();
    EGRectGraph::Options options;
    options.gridNumber = gridNumber;
    options.twin = settings.smallDisplay();
    options.listShown = settings.showEquations;
    auto* screen = new EGRectGraph(services.clipboard, host.busyPointer(), options);
    auto* zoom = new GrapherZoom(*screen, settings.display().twipsPerPixelY);
    auto* savedGrid =
        new GrapherSavedGrid(*screen, *zoom, services.dialogs, services.files, settings.savedWorkPath);
    return {screen, savedGrid};
}

void AddGrapherScreen(ScreenHost& host, EGRectGraph* screen) {
    SessionSettings& settings = host.settings();
    ScreenRole role;
    role.program = Program::Grapher;
    // The model's grid number minus one picks the menu item.
    role.menuItem = GridItems[screen->model().gridNumber() - 1];
    role.commands = MakeGrapherCommands(*screen);
    role.maximised = screen->twin();
    // Each time the window becomes the active one, its list follows the Show/Hide choice.
    QPointer<EGRectGraph> watched(screen);
    role.activated = [watched, &settings] {
        if (!watched) return;
        // The twin fills the main window again if it was made smaller.
        QWidget* window = watched->parentWidget();
        if (watched->twin() && window && !window->isMaximized()) window->showMaximized();
        watched->activated(settings.showEquations);
    };
    host.addScreen(screen, role);
    screen->focusEquationBox();
}

}  // namespace

EGRectGraph* OpenGrapherScreen(ScreenHost& host, const GrapherServices& services, int gridNumber) {
    const OpenedGrapher opened = MakeGrapherScreen(host, services, gridNumber);
    AddGrapherScreen(host, opened.screen);
    return opened.screen;
}

EGRectGraph* OpenSavedGrapherScreen(ScreenHost& host, const GrapherServices& services,
                                    const SavedGridRecord& record) {
    const OpenedGrapher opened = MakeGrapherScreen(host, services, record.gridNumber);
    // Shown first, so the rebuilt grid is drawn in a window the student can see.
    AddGrapherScreen(host, opened.screen);
    opened.savedGrid->restore(record);
    return opened.screen;
}

void RegisterGrapher(ScreenHost& host, const GrapherServices& services) {
    ScreenHost* main = &host;
    // Each lambda gets its own copy of the services, but the copies hold the same clipboard,
    // dialogs and files references, and those must outlive the host's openers.
    const GrapherServices shared = services;
    for (MenuItemId item : GridItems)
        host.setItemOpener(item, [main, shared](const MenuChoice& choice) {
            // The menu choice's number is taken as the grid number.
            OpenGrapherScreen(*main, shared, choice.number);
        });

    // The record the check reads is the one the new window copies.
    auto chosen = std::make_shared<SavedGridRecord>();
    SavedWorkKind kind;
    kind.check = [shared, chosen](const std::string& path) {
        // Only Accepted and WrongKind pass through; Failed, and any value the switch does not
        // name, report Cancelled.
        switch (CheckSavedGridForOpening(shared.files, shared.dialogs, path, *chosen)) {
            case SavedGridOpenCheck::Accepted:
                return SavedWorkCheck::Accepted;
            case SavedGridOpenCheck::WrongKind:
                return SavedWorkCheck::WrongKind;
            case SavedGridOpenCheck::Failed:
                break;
        }
        return SavedWorkCheck::Cancelled;
    };
    // The path is ignored; open uses the record the check just filled, so the check must run first
    // for each file.
    kind.open = [main, shared, chosen](const std::string&) { OpenSavedGrapherScreen(*main, shared, *chosen); };
    host.setSavedWorkKind(Program::Grapher, std::move(kind));
}

}  // namespace quorvane
