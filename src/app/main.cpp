// Quorvane: the main window with its menus; every program is chosen from the Programs menu.
#include <QApplication>
#include <QScreen>

#include "app/ScreenshotHook.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtDialogs.h"
#include "shell/MDI.h"
#include "shell/ScreenPlacement.h"
#include "shell/TitleArt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setWindowIcon(quorvane::titleIcon());

    quorvane::QtClipboard clipboard;
    quorvane::QtDialogs dialogs;
    QScreen* screen = QGuiApplication::primaryScreen();
    quorvane::MDI mdi({clipboard, dialogs}, quorvane::displayMetricsOf(screen));

    // Without a window manager a maximised window would keep its default size; it is given the whole
    // available area first.
    if (screen) mdi.setGeometry(screen->availableGeometry());
    mdi.showMaximized();
    mdi.start();

    quorvane::installScreenshotHook(mdi);
    return app.exec();
}
