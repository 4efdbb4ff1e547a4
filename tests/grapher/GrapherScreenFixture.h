#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>
#include <string>

#include "MainWindowFixture.h"
#include "grapher/EGRectGraph.h"
#include "grapher/GrapherRegistration.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/MemoryClipboard.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/qt/HourglassPointer.h"
#include "shell/MDI.h"

namespace quorvane::testing {

// The main window with the grapher's grid items, on a 1280 x 1024 display, with a memory clipboard,
// scripted dialogs and a fake clock. Grapher windows are opened from the menu as a student does.
class GrapherScreenTest : public MainWindowFixture {
protected:
    void registerPrograms(MDI& window) override {
        RegisterGrapher(window, GrapherServices{clipboard, dialogs, files});
    }

    // Chooses grid 1, 2 or 3 in the Vivadada Derared menu.
    EGRectGraph* openGrid(int grid) {
        mdi->chooseProgram(Program::Grapher);
        item(QStringLiteral("mnuEGGrid(%1)").arg(grid - 1))->trigger();
        settle();
        auto* screen = qobject_cast<EGRectGraph*>(mdi->activeScreen());
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : mdi.get();
    }
    // Clears the box (Shift+Backspace), types an equation and presses Enter.
    void graph(const char* equation) {
        QTest::keyClick(keyTarget(), Qt::Key_Backspace, Qt::ShiftModifier);
        QTest::keyClicks(keyTarget(), equation);
        QTest::keyClick(keyTarget(), Qt::Key_Return);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), key, mods);
    }
    // A click in the middle of list row r.
    void clickRow(EGRectGraph* s, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(&s->listWidget(), Qt::LeftButton, mods, QPoint(30, 20 * (row - 1) + 10));
    }
    static Colour gridPixel(EGRectGraph* s, int x, int y) { return s->gridWidget().surface().pixel(x, y); }
    static std::vector<std::string> equations(EGRectGraph* s) {
        std::vector<std::string> out;
        for (const GraphRow& r : s->model().list().rows())
            out.push_back(r.equation);
        return out;
    }
    static std::vector<int> slotsOf(EGRectGraph* s) {
        std::vector<int> out;
        for (const GraphRow& r : s->model().list().rows())
            out.push_back(r.slot);
        return out;
    }
};

}  // namespace quorvane::testing
