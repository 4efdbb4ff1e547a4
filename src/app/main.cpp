// Quorvane: the main window with its menus; every program is chosen from the Programs menu.
#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "app/ParentedDialogs.h"
#include "app/ScreenshotHook.h"
#include "games/common/RecordReplays.h"
#include "games/tracker/TrackerRegistration.h"
#include "games/zoglets/ZogletsRegistration.h"
#include "grapher/GrapherRegistration.h"
#include "help/screens/HelpRegistration.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtToneGenerator.h"
#include "practice/PracticeRegistration.h"
#include "shell/MDI.h"
#include "shell/ProgramArguments.h"
#include "shell/ScreenPlacement.h"
#include "shell/TitleArt.h"
#include "teacher/screens/TeacherRegistration.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setWindowIcon(quorvane::titleIcon());

    quorvane::QtClipboard clipboard;
    quorvane::ParentedDialogs dialogs;
    quorvane::PosixFileSystem files;
    quorvane::SystemClock clock;
    quorvane::QtToneGenerator tones;
    // The record scores screens open each game's replay through it.
    quorvane::RecordReplays replays;
    QScreen* screen = QGuiApplication::primaryScreen();
    quorvane::MDI mdi({clipboard, dialogs, files, clock}, quorvane::displayMetricsOf(screen));
    dialogs.setParent(&mdi);
    // The Vivadada Derared menu's grid items open grapher windows; File > Open opens saved grids.
    quorvane::RegisterGrapher(mdi, {clipboard, dialogs, files});
    // The Zoglets menu's games and record scores; File > Open opens saved games (.zom).
    quorvane::RegisterZoglets(mdi,
                              {clipboard, dialogs, files, clock, tones, replays, quorvane::AskNameInForm});
    // The Tracker menu's choice screens, games and record scores.
    quorvane::RegisterTracker(mdi, {clipboard, dialogs, files, clock, replays, quorvane::AskNameInForm});
    // The Duvadi & Duvidedev Ivurud menu's practice items open the choice screens and the practice.
    quorvane::RegisterPractice(mdi, {clipboard, dialogs, tones});
    // Every program menu's instruction, rules and How to Write Equations items.
    quorvane::RegisterHelp(mdi, {clipboard});
    // Teacher Options: the gateway, the password screens and the Records file maintenance screens.
    quorvane::RegisterTeacherOptions(mdi, {dialogs, files, clock, tones, &replays});

    // Without a window manager a maximised window would keep its default size; it is given the whole
    // available area first.
    if (screen) mdi.setGeometry(screen->availableGeometry());
    mdi.showMaximized();

    // Installed before start-up, so a picture can also show a start-up message.
    const quorvane::ScreenshotHook screenshot(mdi);
    // Each argument is one file name as given; the default Records file sits beside the program.
    const quorvane::StartUpCommand command =
        quorvane::startUpCommandFrom(QCoreApplication::arguments(), QCoreApplication::applicationDirPath());
    // A start-up failure has shown its message; the program ends without writing anything.
    if (!mdi.start(command)) return EXIT_FAILURE;
    if (screenshot.finished()) return *screenshot.finished();
    return app.exec();
}
