#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quorvane::testing {

// Acts on the next modal window once it shows. A window the action leaves open is closed after two
// seconds and fails the test, so no test can hang on a dialog.
inline void whenModalShows(std::function<void(QWidget*)> act, int tries = 300) {
    QTimer::singleShot(10, [act, tries] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr) {
            if (tries > 0) whenModalShows(act, tries - 1);
            return;
        }
        act(w);
        QPointer<QWidget> left(w);
        QTimer::singleShot(2000, [left] {
            if (left && left->isVisible()) {
                ADD_FAILURE() << "a dialog stayed open: " << left->windowTitle().toStdString();
                left->close();
            }
        });
    });
}

}  // namespace quorvane::testing
