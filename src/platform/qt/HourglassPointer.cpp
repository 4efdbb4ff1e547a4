#include "shell/BusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quorvane {

void ShowBusy() {
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ShowIdle() {
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace quorvane
