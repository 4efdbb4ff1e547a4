/*
 * Connects the practice section to the screen host. RegisterPractice installs an opener for each
 * Practice item and for Mixed Graphs. Each opener builds a choice screen (LQChoose, LQHyper or
 * LQMixed) whose callback opens the next screen; the hyperbola choice leads to a level choice, and
 * the level choice and Mixed Graphs lead to OpenPracticeScreen. Every callback captures the host
 * by pointer and a copy of the services, so the host must outlive the screens it holds.
 */
#include "practice/PracticeRegistration.h"

#include <QCoreApplication>
#include <QPointer>
#include <cstdlib>

#include "levels/LevelTable.h"
#include "platform/BusyPointer.h"
#include "platform/Dialogs.h"
#include "practice/screens/LQChoose.h"
#include "practice/screens/LQGrid.h"
#include "practice/screens/LQHyper.h"
#include "practice/screens/LQMixed.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// Indexed by the grid model's menu item 0..4. RegisterPractice gives only the first four a level
// choice; index 4 opens the hyperbola choice.
constexpr MenuItemId PracticeItems[] = {MenuItemId::LQPractice0, MenuItemId::LQPractice1,
                                        MenuItemId::LQPractice2, MenuItemId::LQPractice3,
                                        MenuItemId::LQPractice4};
constexpr const char* FaultTitle = "Duvadi & Duvidedev Ivurud";

// Prefers the injected stop hook; otherwise it asks the event loop to exit with EXIT_FAILURE.
void StopProgram(const PracticeServices& services) {
    if (services.stop)
        services.stop();
    else
        QCoreApplication::exit(EXIT_FAILURE);
}

// A role for a choice screen: program and checked item only, with no commands and no activation
// hook.
ScreenRole ChoiceRole(MenuItemId item) {
    ScreenRole role;
    role.program = Program::Practice;
    role.menuItem = item;
    return role;
}

}  // namespace

LQGrid* OpenPracticeScreen(ScreenHost& host, const PracticeServices& services, const PracticeStart& start) {
    // The busy pointer stays up while LQGrid is constructed, which includes parsing the level
    // table.
    BusyScope busy(host.busyPointer());
    SessionSettings& settings = host.settings();
    LQGrid::Options options;
    options.twin = settings.smallDisplay();
    options.levelTableText = services.levelTableText;
    LQGrid* screen = nullptr;
    // If construction throws, no screen exists and nothing has been added to the host.
    try {
        screen = new LQGrid(start, services.clipboard, settings.random(), options);
    } catch (const LevelTableError& error) {
        // The program's own data is broken: nothing can be practised, and nothing has been changed.
        host.busyPointer().showIdle();
        services.dialogs.message(error.what(), FaultTitle, DialogButtons::Ok, DialogIcon::Critical);
        StopProgram(services);
        return nullptr;
    }

    ScreenRole role;
    role.program = Program::Practice;
    const int item = screen->model().menuItem();
    // A menu item of -1 means Mixed Graphs and must not index the array. For example, 2 maps to
    // LQPractice2.
    role.menuItem = item < 0 ? MenuItemId::LQMixedGraphs : PracticeItems[item];
    role.commands = screen->commands();
    role.maximised = screen->twin();
    // A guarded pointer, so the activation hook does nothing once the screen has been destroyed.
    QPointer<LQGrid> watched(screen);
    role.activated = [watched] {
        // The twin fills the main window again if it was made smaller.
        if (!watched || !watched->twin()) return;
        QWidget* window = watched->parentWidget();
        if (window && !window->isMaximized()) window->showMaximized();
    };
    host.addScreen(screen, role);
    screen->focusEquationBox();
    return screen;
}

LQChoose* OpenPracticeChoice(ScreenHost& host, const PracticeServices& services, int type,
                             MenuItemId openedBy) {
    ScreenHost* main = &host;
    // Each confirmed start opens a new grid screen. Its result is dropped; a broken table has
    // already been reported and the program stopped.
    auto* screen = new LQChoose(type, services.tones, [main, services](const PracticeStart& start) {
        OpenPracticeScreen(*main, services, start);
    });
    host.addScreen(screen, ChoiceRole(openedBy));
    screen->setFocus(Qt::OtherFocusReason);
    return screen;
}

LQHyper* OpenHyperbolaChoice(ScreenHost& host, const PracticeServices& services) {
    ScreenHost* main = &host;
    auto* screen = new LQHyper(
        [main, services](int type) { OpenPracticeChoice(*main, services, type, MenuItemId::LQPractice4); });
    host.addScreen(screen, ChoiceRole(MenuItemId::LQPractice4));
    screen->setFocus(Qt::OtherFocusReason);
    return screen;
}

LQMixed* OpenMixedGraphs(ScreenHost& host, const PracticeServices& services) {
    ScreenHost* main = &host;
    auto* screen = new LQMixed(
        [main, services](const PracticeStart& start) { OpenPracticeScreen(*main, services, start); });
    host.addScreen(screen, ChoiceRole(MenuItemId::LQMixedGraphs));
    screen->setFocus(Qt::OtherFocusReason);
    return screen;
}

void RegisterPractice(ScreenHost& host, const PracticeServices& services) {
    ScreenHost* main = &host;
    // The lambdas keep this copy, so the caller's struct may go away. The references inside it
    // still point at the caller's clipboard, dialogs and tones.
    const PracticeServices shared = services;
    // Items 0..3 open the level choice, taking the graph type from the choice's number.
    for (int i = 0; i < 4; ++i)
        host.setItemOpener(PracticeItems[i], [main, shared](const MenuChoice& choice) {
            OpenPracticeChoice(*main, shared, choice.number, choice.item);
        });
    host.setItemOpener(MenuItemId::LQPractice4,
                       [main, shared](const MenuChoice&) { OpenHyperbolaChoice(*main, shared); });
    host.setItemOpener(MenuItemId::LQMixedGraphs,
                       [main, shared](const MenuChoice&) { OpenMixedGraphs(*main, shared); });
}

}  // namespace quorvane
