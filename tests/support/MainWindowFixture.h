#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

#include "QtTestApplication.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/MemoryClipboard.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/qt/HourglassPointer.h"
#include "shell/MDI.h"

namespace quorvane::testing {

// A shown, active main window on a 1280 x 1024 display at 15 twips per pixel, with a memory
// clipboard, scripted dialogs, a fake clock and the real file layer. Fixtures that need programs
// plugged in register them in registerPrograms.
class MainWindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtTestApplication(); }

    void SetUp() override { makeWindow(DisplayMetrics{1280, 1024, 15, 15}); }

    void TearDown() override {
        mdi.reset();
        settle();
        HourglassPointer().showIdle();
    }

    virtual void registerPrograms(MDI&) {}

    void makeWindow(const DisplayMetrics& display) {
        mdi.reset();
        mdi = std::make_unique<MDI>(ShellServices{clipboard, dialogs, files, clock}, display);
        registerPrograms(*mdi);
        mdi->resize(1200, 900);
        mdi->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    }

    // Lets closed windows go and queued work run.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAction* item(const QString& name) const {
        QAction* a = mdi->menuItem(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }

    MemoryClipboard clipboard;
    ScriptedDialogs dialogs;
    PosixFileSystem files;
    FakeClock clock;
    std::unique_ptr<MDI> mdi;
};

}  // namespace quorvane::testing
