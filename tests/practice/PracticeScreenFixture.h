#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "entry/EquationBoxWidget.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/testing/RecordingToneGenerator.h"
#include "platform/testing/SequenceRandom.h"
#include "practice/PracticeRegistration.h"
#include "practice/screens/LQChoose.h"
#include "practice/screens/LQGrid.h"
#include "practice/screens/LQHyper.h"
#include "practice/screens/LQMixed.h"
#include "shell/MDI.h"

namespace quorvane::testing {

// The main window with the practice's menu items, on a 1280 x 1024 display, with a memory clipboard,
// scripted dialogs and a recording tone generator. Every random number is 0.99, so each pool hands
// out its values from the lowest up: Lines level 1 is Y=1, level 2 Y=-2, Circles level 1
// X^2+Y^2=2^2. Screens are opened from the menu and driven with keys and clicks as a student does.
class PracticeScreenTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        fixRandom();
    }

    void registerPrograms(MDI& window) override {
        PracticeServices services{clipboard, dialogs, tones};
        services.stop = [this] { ++stops; };
        services.levelTableText = levelTable;
        RegisterPractice(window, services);
    }

    // A new main window on another display (the twin layouts below 1024 x 768).
    void makeDisplay(const DisplayMetrics& display) {
        makeWindow(display);
        fixRandom();
    }
    void fixRandom() {
        mdi->settings().setRandom(std::make_unique<SequenceRandom>(std::vector<double>{0.99}));
    }

    // Chooses the Practice item 0..4 ("&Lines" .. "&Hyperbolas") or "&Mixed Graphs" (-1).
    template <typename Screen>
    Screen* choose(int practiceItem) {
        mdi->chooseProgram(Program::Practice);
        settle();
        item(practiceItem < 0 ? QStringLiteral("mnuLQMixedGraphs")
                              : QStringLiteral("mnuLQPractice(%1)").arg(practiceItem))
            ->trigger();
        settle();
        auto* screen = qobject_cast<Screen*>(mdi->activeScreen());
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // A click on a button, option or check box where the student clicks (its indicator or caption).
    static void click(QAbstractButton& button) {
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button.height() / 2));
    }
    // Presses OK on a choice screen; the screen it opens becomes the active one.
    template <typename Screen = LQGrid>
    Screen* ok(ChoiceScreen& choice) {
        click(choice.okButton());
        settle();
        return qobject_cast<Screen*>(mdi->activeScreen());
    }
    // Opens a levelled practice of a Practice item's type from its first level.
    LQGrid* openEasyFirst(int practiceItem) {
        LQChoose* choice = choose<LQChoose>(practiceItem);
        if (!choice) return nullptr;
        click(choice->option(1));
        return ok(*choice);
    }
    // The same from a starting level typed in the level box.
    LQGrid* openAtLevel(int practiceItem, const char* level) {
        LQChoose* choice = choose<LQChoose>(practiceItem);
        if (!choice) return nullptr;
        click(choice->option(2));
        QTest::keyClicks(&choice->levelBox(), level);
        return ok(*choice);
    }

    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : mdi.get();
    }
    // Clears the box (Shift+Backspace), types an equation and presses Enter.
    void answer(const std::string& equation) {
        QTest::keyClick(keyTarget(), Qt::Key_Backspace, Qt::ShiftModifier);
        QTest::keyClicks(keyTarget(), QString::fromStdString(equation));
        press(Qt::Key_Return);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), key, mods);
        settle();
    }

    static bool shown(LQGrid* s, const char* button) {
        return s->button(QString::fromLatin1(button))->isVisible();
    }
    static bool enabled(LQGrid* s, const char* button) {
        return s->button(QString::fromLatin1(button))->isEnabled();
    }
    static Colour gridPixel(LQGrid* s, int x, int y) { return s->gridWidget().surface().pixel(x, y); }
    // How many pixels of a grid row have the colour.
    static int inRow(LQGrid* s, int y, Colour colour) {
        int n = 0;
        for (int x = 0; x < s->gridWidget().surface().width(); ++x)
            n += gridPixel(s, x, y) == colour;
        return n;
    }
    // The child window a screen stands in.
    QMdiSubWindow* windowOf(QWidget* screen) const {
        for (QMdiSubWindow* w : mdi->workspace()->subWindowList())
            if (w->widget() == screen) return w;
        return nullptr;
    }
    int openPracticeScreens() const {
        int n = 0;
        for (QMdiSubWindow* w : mdi->workspace()->subWindowList())
            n += qobject_cast<LQGrid*>(w->widget()) != nullptr;
        return n;
    }

    RecordingToneGenerator tones;
    std::string levelTable{LevelTableText};
    int stops = 0;
};

}  // namespace quorvane::testing
