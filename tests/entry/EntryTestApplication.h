#pragma once

#include <QApplication>

namespace quorvane::testing {

// The one QApplication of a test program, made on first use: fonts, widgets and the clipboard
// need it.
inline QApplication& EntryTestApplication() {
    static int argc = 1;
    static char name[] = "entry_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace quorvane::testing
