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
#include "MainWindowFixture.h"
#include "StartUpFiles.h"

namespace quorvane::testing {

// The main window as a test drives it, with a temporary folder as the program's folder.
class ShellFixture : public MainWindowFixture {
protected:
    bool checked(const QString& name) const { return item(name)->isChecked(); }
    bool enabled(const QString& name) const { return item(name)->isEnabled(); }
    bool visible(const QString& name) const { return item(name)->isVisible(); }

    // Opens a fake screen registered with a program and the item that opened it.
    FakeScreen* openFake(const QString& name, Program program, const QString& itemName, bool takesEdits) {
        auto* screen = new FakeScreen(name);
        ScreenRole role;
        role.program = program;
        if (!itemName.isEmpty()) role.menuItem = mdi->menus().idOf(itemName);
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

    TempFolder folder;
    StartUpFiles startUpFiles;
};

}  // namespace quorvane::testing
