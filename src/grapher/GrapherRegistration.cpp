#include "grapher/GrapherRegistration.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

#include "grapher/EGRectGraph.h"
#include "grapher/GrapherCommands.h"
#include "grapher/GrapherSavedGrid.h"
#include "grapher/GrapherZoom.h"
#include "grapher/SavedGridFile.h"
#include "shell/MDI.h"

namespace quorvane {

namespace {

struct OpenedGrapher {
    EGRectGraph* screen = nullptr;
    GrapherSavedGrid* savedGrid = nullptr;
};

OpenedGrapher MakeGrapherScreen(MDI& mdi, const GrapherServices& services, int gridNumber) {
    SessionSettings& settings = mdi.settings();
    EGRectGraph::Options options;
    options.gridNumber = gridNumber;
    options.twin = settings.smallDisplay();
    options.listShown = settings.showEquations;
    auto* screen = new EGRectGraph(services.clipboard, options);
    auto* zoom = new GrapherZoom(*screen, settings.display().twipsPerPixelY);
    auto* savedGrid =
        new GrapherSavedGrid(*screen, *zoom, services.dialogs, services.files, settings.savedWorkPath);
    return {screen, savedGrid};
}

void AddGrapherScreen(MDI& mdi, EGRectGraph* screen) {
    SessionSettings& settings = mdi.settings();
    ScreenRole role;
    role.program = Program::Grapher;
    role.menuItem = mdi.menuItem(QStringLiteral("mnuEGGrid(%1)").arg(screen->model().gridNumber() - 1));
    role.commands = MakeGrapherCommands(*screen);
    role.maximised = screen->twin();

    // Each time the window becomes the active one, its list follows the Show/Hide choice.
    QPointer<EGRectGraph> watched(screen);
    QObject::connect(mdi.workspace(), &QMdiArea::subWindowActivated, screen,
                     [watched, &settings](QMdiSubWindow* window) {
                         if (!watched || !window || window->widget() != watched) return;
                         // The twin fills the main window again if it was made smaller.
                         if (watched->twin() && !window->isMaximized()) window->showMaximized();
                         watched->activated(settings.showEquations);
                     });
    mdi.addScreen(screen, role);
    screen->focusEquationBox();
}

}  // namespace

EGRectGraph* OpenGrapherScreen(MDI& mdi, const GrapherServices& services, int gridNumber) {
    const OpenedGrapher opened = MakeGrapherScreen(mdi, services, gridNumber);
    AddGrapherScreen(mdi, opened.screen);
    return opened.screen;
}

EGRectGraph* OpenSavedGrapherScreen(MDI& mdi, const GrapherServices& services,
                                    const SavedGridRecord& record) {
    mdi.settings().gridNumber = record.gridNumber;
    const OpenedGrapher opened = MakeGrapherScreen(mdi, services, record.gridNumber);
    // Shown first, so the rebuilt grid is drawn in a window the student can see.
    AddGrapherScreen(mdi, opened.screen);
    opened.savedGrid->restore(record);
    return opened.screen;
}

void RegisterGrapher(MDI& mdi, const GrapherServices& services) {
    MDI* main = &mdi;
    const GrapherServices shared = services;
    for (int i = 0; i < 3; ++i) {
        mdi.setItemOpener(QStringLiteral("mnuEGGrid(%1)").arg(i),
                          [main, shared] { OpenGrapherScreen(*main, shared, main->settings().gridNumber); });
    }

    // The record the check reads is the one the new window copies.
    auto chosen = std::make_shared<SavedGridRecord>();
    SavedWorkKind kind;
    kind.check = [shared, chosen](const std::string& path) {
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
    kind.open = [main, shared, chosen](const std::string&) {
        OpenSavedGrapherScreen(*main, shared, *chosen);
    };
    mdi.setSavedWorkKind(Program::Grapher, std::move(kind));
}

}  // namespace quorvane
