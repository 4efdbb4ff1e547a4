#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "MainWindowFixture.h"
#include "help/screens/HelpRegistration.h"
#include "help/screens/HelpScreen.h"
#include "help/screens/HowToWrite.h"
#include "shell/MDI.h"

namespace quorvane::testing {

// The main window with the instruction, rules and How to Write items, on a 1280 x 1024 display.
// Screens are opened from the program menus as a student does.
class HelpScreenTest : public MainWindowFixture {
protected:
    void registerPrograms(MDI& window) override { RegisterHelp(window, HelpServices{clipboard}); }

    // Chooses the program in the Programs menu, then the item of its menu.
    QWidget* open(Program program, const char* itemName) {
        mdi->chooseProgram(program);
        settle();
        item(QString::fromLatin1(itemName))->trigger();
        settle();
        return mdi->activeScreen();
    }
    HelpScreen* openHelp(Program program, const char* itemName) {
        auto* screen = qobject_cast<HelpScreen*>(open(program, itemName));
        EXPECT_NE(screen, nullptr) << itemName;
        return screen;
    }
    HowToWrite* openHowToWrite(Program program, const char* itemName) {
        auto* screen = qobject_cast<HowToWrite*>(open(program, itemName));
        EXPECT_NE(screen, nullptr) << itemName;
        return screen;
    }

    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : mdi.get();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), key, mods);
        settle();
    }
    void type(const char* keys) {
        QTest::keyClicks(keyTarget(), keys);
        settle();
    }

    QMdiSubWindow* windowOf(QWidget* screen) const {
        for (QMdiSubWindow* w : mdi->workspace()->subWindowList())
            if (w->widget() == screen) return w;
        return nullptr;
    }
    bool checked(const char* name) const { return item(QString::fromLatin1(name))->isChecked(); }
};

}  // namespace quorvane::testing
