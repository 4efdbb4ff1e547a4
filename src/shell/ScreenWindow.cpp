/*
 * A subwindow that is deleted when closed, that signals each resize, and that signals its accepted
 * close only once.
 */
#include "shell/ScreenWindow.h"

#include <QCloseEvent>

namespace quorvane {

ScreenWindow::ScreenWindow(QWidget* parent, Qt::WindowFlags flags) : QMdiSubWindow(parent, flags) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    // The flag keeps a repeated accepted close from emitting closed twice.
    if (event->isAccepted() && !closedReported_) {
        closedReported_ = true;
        emit closed(this);
    }
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    emit resized(this);
}

}  // namespace quorvane
