/*
 * Connects the instruction screens to the main window's menus. RegisterHelp gives each program's
 * How to Write item and each instructions or rules item an opener. Each opener calls
 * OpenHowToWrite or OpenHelpScreen. These raise a screen already open under the same name, or else
 * build one from the session settings, give it a ScreenRole and add it to the host. How to Write
 * is a single screen for all programs, so it takes the current program again each time its window
 * is about to activate.
 */
#include "help/screens/HelpRegistration.h"

#include <QMdiSubWindow>
#include <QPointer>

#include "help/HelpTexts.h"
#include "help/screens/HelpScreen.h"
#include "help/screens/HowToWrite.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// The four programs that have a How to Write item of their own; any other program falls back to
// Grapher where one is needed.
bool IsStudentProgram(Program program) {
    return program == Program::Grapher || program == Program::Practice || program == Program::Zoglets ||
           program == Program::Tracker;
}

ScreenRole HowToWriteRole(HowToWrite& screen) {
    ScreenRole role;
    role.program = screen.program();
    role.menuItem = HowToWriteItemOf(screen.program());
    role.commands = screen.commands();
    return role;
}

}  // namespace

MenuItemId HowToWriteItemOf(Program program) {
    switch (program) {
        case Program::Practice:
            return MenuItemId::LQHowtoWrite;
        case Program::Zoglets:
            return MenuItemId::ZOHowtoWrite;
        case Program::Tracker:
            return MenuItemId::TRHowtoWrite;
        default:
            // Grapher and any program not listed get the Grapher item.
            return MenuItemId::EGHowtoWrite;
    }
}

HelpScreen* OpenHelpScreen(ScreenHost& host, const HelpText& text, Program program, MenuItemId item) {
    const QString name = QString::fromStdString(text.screenName);
    // An open screen with the text's screen name is raised and returned, so each text has at most
    // one screen.
    if (host.bringForward(name)) return qobject_cast<HelpScreen*>(host.findScreen(name));
    SessionSettings& settings = host.settings();
    HelpScreen::Options options;
    options.largeFonts = settings.largeFonts();
    options.random = &settings.random();
    auto* screen = new HelpScreen(text, options);
    ScreenRole role;
    role.program = program;
    role.menuItem = item;
    role.maximised = settings.smallDisplay();
    host.addScreen(screen, role);
    screen->setFocus(Qt::OtherFocusReason);
    return screen;
}

HowToWrite* OpenHowToWrite(ScreenHost& host, const HelpServices& services, Program program) {
    if (host.bringForward(QStringLiteral("HowToWrite")))
        return qobject_cast<HowToWrite*>(host.findScreen(QStringLiteral("HowToWrite")));
    SessionSettings& settings = host.settings();
    HowToWrite::Options options;
    options.largeFonts = settings.largeFonts();
    auto* screen =
        new HowToWrite(IsStudentProgram(program) ? program : Program::Grapher, services.clipboard, options);
    ScreenRole role = HowToWriteRole(*screen);
    role.maximised = settings.smallDisplay();
    host.addScreen(screen, role);

    // Just before the window becomes active again, the screen takes the current program as its own,
    // so the activation checks that program's item and leaves its menu shown.
    ScreenHost* main = &host;
    // The QPointer becomes null if the screen is deleted, so the handler returns early instead of
    // using a destroyed screen.
    QPointer<HowToWrite> watched(screen);
    // The handler is connected only when the host has placed the screen in an MDI subwindow;
    // otherwise the program is not updated on activation.
    if (auto* window = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) {
        QObject::connect(window, &QMdiSubWindow::aboutToActivate, screen,
                         [main, watched, maximised = role.maximised] {
                             if (!watched) return;
                             const Program current = main->settings().currentProgram;
                             if (IsStudentProgram(current) && current != watched->program())
                                 watched->setProgram(current);
                             ScreenRole updated = HowToWriteRole(*watched);
                             // HowToWriteRole does not set maximised, so the flag chosen at
                             // opening is carried over to keep the window's size on the small
                             // display.
                             updated.maximised = maximised;
                             main->setScreenRole(watched, updated);
                         });
    }
    screen->focusBox();
    return screen;
}

void RegisterHelp(ScreenHost& host, const HelpServices& services) {
    ScreenHost* main = &host;
    // The copy still refers to the same clipboard, because HelpServices holds a reference; that
    // clipboard has to outlive every opener registered here.
    const HelpServices shared = services;
    for (Program program : {Program::Grapher, Program::Practice, Program::Zoglets, Program::Tracker})
        host.setItemOpener(HowToWriteItemOf(program), [main, shared, program](const MenuChoice&) {
            OpenHowToWrite(*main, shared, program);
        });

    struct Opening {
        MenuItemId item;
        Program program;
        // A function pointer, so each opener builds its HelpText fresh when its item is chosen,
        // not once at registration.
        HelpText (*text)();
    };
    const Opening openings[] = {
        {MenuItemId::EGInstruct, Program::Grapher, &GrapherInstructionsText},
        {MenuItemId::LQSeeInstructions, Program::Practice, &PracticeInstructionsText},
        {MenuItemId::ZONoviceRules, Program::Zoglets, &NoviceRulesText},
        {MenuItemId::ZOExpertRules, Program::Zoglets, &ExpertRulesText},
        {MenuItemId::TRSeeInstructions, Program::Tracker, &TrackerInstructionsText},
    };
    // Each lambda captures its Opening by value, so every menu item keeps its own text, program
    // and item after the loop ends.
    for (const Opening& o : openings)
        host.setItemOpener(
            o.item, [main, o](const MenuChoice&) { OpenHelpScreen(*main, o.text(), o.program, o.item); });
}

}  // namespace quorvane
