/*
 * Waits a fixed delay after the page shows, then runs the model's check once and goes where it
 * leads, unless the page is gone or leaving by then.
 */
#include "teacher/screens/CheckDiskPass.h"

#include <QPointer>
#include <QTimer>

#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

CheckDiskPass::CheckDiskPass(TeacherFrame& frame)
    : TeacherPage(frame, "CheckDiskPass", false), model_(frame.context()) {
    setMinimumHeight(120);
}

TeacherStep CheckDiskPass::shown() {
    // The QPointer turns to null if the page is destroyed before the timer fires, so the lambda
    // never touches a deleted page.
    QPointer<CheckDiskPass> self(this);
    QTimer::singleShot(CheckDiskPassModel::kActDelayMs, this, [self] {
        if (self && !self->leaving()) self->go(self->model_.run());
    });
    return stay();
}

}  // namespace quorvane
