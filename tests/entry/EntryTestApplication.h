#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace quorvane::testing {

// The one QApplication of a test program, made on first use (fonts, widgets and the clipboard need
// it) and deleted when the tests are over: left to the program's static destruction it would go
// after parts of Qt it still needs.
class EntryTestEnvironment : public ::testing::Environment {
public:
    static QApplication& application() {
        static int argc = 1;
        static char name[] = "entry_test";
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

inline const bool entryTestEnvironmentAdded =
    (::testing::AddGlobalTestEnvironment(new EntryTestEnvironment), true);

inline QApplication& EntryTestApplication() {
    return EntryTestEnvironment::application();
}

}  // namespace quorvane::testing
