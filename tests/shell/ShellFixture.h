#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <memory>

#include "FakeScreen.h"
#include "QtTestApplication.h"
#include "StartUpFiles.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/MemoryClipboard.h"
#include "platform/testing/ScriptedDialogs.h"
#include "shell/BusyPointer.h"
#include "shell/MDI.h"

namespace quorvane::testing {

// A shown, active main window on a 1280 x 1024 display at 15 twips per pixel, with a memory
// clipboard, scripted dialogs, a fake clock and the real file layer; the program's folder is a
// temporary folder.
class ShellFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtTestApplication(); }

    void SetUp() override { makeWindow(DisplayMetrics{1280, 1024, 15, 15}); }

    void TearDown() override {
        mdi.reset();
        settle();
        ShowIdle();
    }

    void makeWindow(const DisplayMetrics& display) {
        mdi.reset();
        mdi = std::make_unique<MDI>(ShellServices{clipboard, dialogs, files, clock}, display);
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
    bool checked(const QString& name) const { return item(name)->isChecked(); }
    bool enabled(const QString& name) const { return item(name)->isEnabled(); }
    bool visible(const QString& name) const { return item(name)->isVisible(); }

    // Opens a fake screen registered with a program and the item that opened it.
    FakeScreen* openFake(const QString& name, Program program, const QString& itemName, bool takesEdits) {
        auto* screen = new FakeScreen(name);
        ScreenRole role;
        role.program = program;
        role.menuItem = itemName.isEmpty() ? nullptr : item(itemName);
        role.commands = takesEdits ? screen : nullptr;
        mdi->addScreen(screen, role);
        screen->setFocus();
        return screen;
    }

    // The default Records file beside the program.
    std::string defaultRecordsFile(const std::string& title = "Our school", StartUpFiles::Sound sound = {}) {
        return startUpFiles.recordsFile(programFolder() + "/Zoglets Records.zog", title, sound);
    }
    // The folder of the program file (with a blank in its name, as on many school machines).
    std::string programFolder() const { return folder.subfolder("program folder"); }

    // The main window's start with these names on the command line.
    bool startWith(const std::vector<std::string>& names) { return mdi->start({programFolder(), names}); }
    // An ordinary start: the default Records file beside the program and no names.
    void startNormally() {
        defaultRecordsFile();
        ASSERT_TRUE(startWith({}));
    }

    QMdiSubWindow* windowOf(QWidget* screen) const {
        for (QMdiSubWindow* w : mdi->workspace()->subWindowList())
            if (w->widget() == screen) return w;
        return nullptr;
    }

    MemoryClipboard clipboard;
    ScriptedDialogs dialogs;
    PosixFileSystem files;
    FakeClock clock;
    TempFolder folder;
    StartUpFiles startUpFiles;
    std::unique_ptr<MDI> mdi;
};

}  // namespace quorvane::testing
