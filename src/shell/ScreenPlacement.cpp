/*
 * Places the program's screens: subwindows in the main window's MDI area and top-level dialogs.
 * Each is either maximised, when the display settings call for it, or centred through
 * centredInArea. CentreOnce records each screen kind in the settings so that kind is centred only
 * once, and FitPictures resizes tagged pictures when the settings report large fonts.
 */
#include "shell/ScreenPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "shell/ScreenGeometry.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

QMdiArea* areaOf(QMdiSubWindow* screen) {
    return screen ? screen->mdiArea() : nullptr;
}

void centreInArea(QMdiSubWindow* screen) {
    QMdiArea* area = areaOf(screen);
    if (!area) return;
    // The viewport is the visible client area inside the MDI area's frame.
    const QSize client = area->viewport()->size();
    const ScreenPoint p = centredInArea(client.width(), client.height(), screen->width(), screen->height());
    screen->move(p.left, p.top);
}

}  // namespace

DisplayMetrics displayMetricsOf(const QScreen* screen) {
    DisplayMetrics display;
    // A null screen returns the default-constructed metrics unchanged.
    if (!screen) return display;
    const QRect geometry = screen->geometry();
    display.widthPixels = geometry.width();
    display.heightPixels = geometry.height();
    display.twipsPerPixelX = DisplayMetrics::twipsPerPixelForDpi(screen->logicalDotsPerInchX());
    display.twipsPerPixelY = DisplayMetrics::twipsPerPixelForDpi(screen->logicalDotsPerInchY());
    return display;
}

void PlaceScreen(QMdiSubWindow* screen, const SessionSettings& settings) {
    if (!screen) return;
    if (screensOpenMaximised(settings.display())) {
        screen->showMaximized();
        return;
    }
    centreInArea(screen);
}

void PlaceScreen(QWidget* dialog, const QWidget* clientArea, const SessionSettings& settings) {
    if (!dialog) return;
    if (screensOpenMaximised(settings.display())) {
        // OR-ing the flag in keeps any other state bits already set.
        dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
        return;
    }
    if (!clientArea) return;
    // This takes the larger of the frame and the hint on each side: a 300 x 200 frame and a 320 x
    // 180 hint give 320 x 200.
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->sizeHint());
    const ScreenPoint p =
        centredInArea(clientArea->width(), clientArea->height(), size.width(), size.height());
    // A top-level dialog moves in global coordinates, so the point inside the client area is
    // mapped out to them.
    dialog->move(clientArea->mapToGlobal(QPoint(p.left, p.top)));
}

void CentreOnce(QMdiSubWindow* screen, SessionSettings& settings, const std::string& screenKind) {
    if (!screen) return;
    // This returns without noting the kind, so a later resize in normal state still centres it.
    if (screen->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    if (settings.wasCentred(screenKind)) return;
    centreInArea(screen);
    settings.noteCentred(screenKind);
}

void FitPictures(QWidget* form, const SessionSettings& settings) {
    if (!form || !settings.largeFonts()) return;
    const auto children = form->findChildren<QWidget*>();
    for (QWidget* picture : children) {
        if (picture->property("tag").toString() != QStringLiteral("CheckTwips")) continue;
        // With stretch off, the picture keeps its size hint and sits where fittedPicturePosition
        // puts it on the form.
        picture->setProperty("stretch", false);
        const QSize natural = picture->sizeHint();
        picture->resize(natural);
        const ScreenPoint p =
            fittedPicturePosition(form->width(), form->height(), natural.width(), natural.height());
        picture->move(p.left, p.top);
    }
}

}  // namespace quorvane
