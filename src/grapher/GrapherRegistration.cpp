#include "grapher/GrapherRegistration.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "grapher/EGRectGraph.h"
#include "grapher/GrapherCommands.h"
#include "shell/MDI.h"

namespace quorvane {

EGRectGraph* OpenGrapherScreen(MDI& mdi, Clipboard& clipboard, int gridNumber) {
    SessionSettings& settings = mdi.settings();
    EGRectGraph::Options options;
    options.gridNumber = gridNumber;
    options.twin = settings.smallDisplay();
    options.listShown = settings.showEquations;
    auto* screen = new EGRectGraph(clipboard, options);

    ScreenRole role;
    role.program = Program::Grapher;
    role.menuItem = mdi.menuItem(QStringLiteral("mnuEGGrid(%1)").arg(gridNumber - 1));
    role.commands = MakeGrapherCommands(*screen);
    role.maximised = options.twin;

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
    return screen;
}

void RegisterGrapher(MDI& mdi, Clipboard& clipboard) {
    for (int i = 0; i < 3; ++i) {
        MDI* main = &mdi;
        Clipboard* board = &clipboard;
        mdi.setItemOpener(QStringLiteral("mnuEGGrid(%1)").arg(i),
                          [main, board] { OpenGrapherScreen(*main, *board, main->settings().gridNumber); });
    }
}

}  // namespace quorvane
