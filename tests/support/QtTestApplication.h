#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace quorvane::testing {

// The one QApplication of a test program, made on first use (fonts, widgets and the clipboard need
// it) and deleted when the tests are over, before the program's static objects go: a QApplication
// left to static destruction crashes on its way out. The test runner sets the offscreen platform.
class QtTestApplicationEnvironment : public ::testing::Environment {
public:
    static QApplication& application() {
        static int argc = 1;
        static char name[] = "quorvane-test";
        static char* argv[] = {name, nullptr};
        if (app_ == nullptr) app_ = new QApplication(argc, argv);
        return *app_;
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    static inline QApplication* app_ = nullptr;
};

inline const bool qtTestApplicationRegistered =
    (::testing::AddGlobalTestEnvironment(new QtTestApplicationEnvironment), true);

inline QApplication& qtTestApplication() {
    return QtTestApplicationEnvironment::application();
}

}  // namespace quorvane::testing
