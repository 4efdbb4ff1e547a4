/*
 * Sets the application-wide override cursor to the wait cursor and removes it again.
 */
#include "platform/qt/HourglassPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quorvane {

void HourglassPointer::showBusy() {
    // Changing the top entry, rather than pushing a new one, keeps repeated busy calls from
    // stacking cursors; idle pops every entry, not just one.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void HourglassPointer::showIdle() {
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace quorvane
