/*
 * Schedules, on single-shot timers parented to the main window, the menu steps named by the
 * screenshot variables and then a capture of the whole display, storing the exit status in
 * finished_. The timers are chained 700 ms apart, so each step runs in whichever event loop is
 * live at that moment.
 */
#include "app/ScreenshotHook.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <cstdio>

#include "shell/MDI.h"

namespace quorvane {

namespace {

// The first step also waits one gap, and the capture comes one gap after the last step.
constexpr int kStepMs = 700;

void takeStep(MDI& mdi, const QString& step) {
    // "menu:" is five characters long, so mid(5) leaves the menu's name; an unknown menu name is
    // ignored silently, whereas an unknown item is reported.
    if (step.startsWith(QStringLiteral("menu:"))) {
        QMenu* m = mdi.menu(step.mid(5));
        if (m) mdi.menuBar()->setActiveAction(m->menuAction());
        return;
    }
    if (QAction* item = mdi.menuItem(step)) {
        item->trigger();
        return;
    }
    std::fprintf(stderr, "screenshot: no menu item %s\n", qPrintable(step));
}

}  // namespace

ScreenshotHook::ScreenshotHook(MDI& mdi) {
    const QString path = qEnvironmentVariable("QUORVANE_SCREENSHOT");
    if (path.isEmpty()) return;
    const QStringList steps =
        qEnvironmentVariable("QUORVANE_SCREENSHOT_ITEMS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    int delay = kStepMs;
    for (const QString& step : steps) {
        // A modal window runs its own event loop; the later steps still come in it.
        QTimer::singleShot(delay, &mdi, [&mdi, step] { takeStep(mdi, step.trimmed()); });
        delay += kStepMs;
    }
    QTimer::singleShot(delay, &mdi, [this, path] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
        const bool saved = !picture.isNull() && picture.save(path, "PNG");
        std::fprintf(stderr, saved ? "screenshot: saved %s\n" : "screenshot: could not save %s\n",
                     qPrintable(path));
        finished_ = saved ? 0 : 1;
        // Ends the main loop; a message box still open during start-up is closed with it.
        QCoreApplication::exit(*finished_);
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

}  // namespace quorvane
