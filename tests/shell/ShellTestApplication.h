#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace quorvane::testing {

// The one QApplication of a shell test program, made on first use and deleted when the tests are
// over (a QApplication left to static destruction crashes on its way out). The test runner sets the
// offscreen platform.
class ShellTestApplication : public ::testing::Environment {
public:
    static QApplication& application() {
        static int argc = 1;
        static char name[] = "quorvane-shell-test";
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

inline const bool shellTestApplicationRegistered =
    (::testing::AddGlobalTestEnvironment(new ShellTestApplication), true);

}  // namespace quorvane::testing
