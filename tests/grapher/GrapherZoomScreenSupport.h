#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <string>

#include "GrapherScreenFixture.h"
#include "SavedGridTestSupport.h"
#include "entry/EquationBoxWidget.h"
#include "grapher/GrapherSavedGrid.h"
#include "grapher/GrapherZoom.h"
#include "grapher/SetBoundsDialog.h"
#include "grapher/ZoomMarker.h"

namespace quorvane::testing {

// Grapher windows opened from the menu, with their zoom, Set Bounds and saved grids, and a folder
// for the files of each test.
class GrapherWorkTest : public GrapherScreenTest {
protected:
    static GrapherZoom& zoomOf(EGRectGraph* s) {
        auto* zoom = s->findChild<GrapherZoom*>();
        EXPECT_NE(zoom, nullptr);
        return *zoom;
    }
    static GrapherSavedGrid& savedGridOf(EGRectGraph* s) {
        auto* saved = s->findChild<GrapherSavedGrid*>();
        EXPECT_NE(saved, nullptr);
        return *saved;
    }
    static QPushButton& button(EGRectGraph* s, const char* name) {
        QPushButton* b = s->zoomButton(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }
    // A click on a zoom button as the student makes it: only a shown, enabled button takes it.
    static void click(EGRectGraph* s, const char* name) {
        QPushButton& b = button(s, name);
        ASSERT_TRUE(b.isVisible()) << name << " is hidden";
        QTest::mouseClick(&b, Qt::LeftButton);
    }
    static void pressGrid(EGRectGraph* s, int px, int py, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(&s->gridWidget(), Qt::LeftButton, mods, QPoint(px, py));
    }
    // The box's timer fires, as it does a second after the last Zoom In or Zoom Out.
    static void tick(EGRectGraph* s) { zoomOf(s).timerTick(); }
    static QTimer& timer(EGRectGraph* s) { return s->equationBox().tmrEqArrow(); }

    // Answers the Set Bounds dialog that " &Set Bounds" is about to show: the four boxes are cleared
    // and typed into as a student types ("p" for pi), then OK (or Cancel) is clicked.
    static void answerSetBounds(std::array<const char*, 4> typed, bool ok = true) {
        QTimer::singleShot(0, [typed, ok] {
            auto* dialog = qobject_cast<frmSetBounds*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no Set Bounds dialog";
            for (int i = 0; i < 4; ++i) {
                if (typed[i] == nullptr) continue;
                dialog->box(i)->setFocus();
                dialog->box(i)->selectAll();
                QTest::keyClick(dialog->box(i), Qt::Key_Backspace);
                QTest::keyClicks(dialog->box(i), QString::fromLatin1(typed[i]));
            }
            QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
            // A dialog that stays open (a refused bound) is closed, so the test goes on.
            if (dialog->isVisible()) dialog->reject();
        });
    }

    static int countColour(EGRectGraph* s, Colour colour) {
        const ImagePlotSurface& g = s->gridWidget().surface();
        int n = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (g.pixel(x, y) == colour) ++n;
        return n;
    }
    // The dark blue outline around a pixel: some 16 pixels, of which a graph drawn afterwards may
    // cover a few.
    static int markerPixelsAround(EGRectGraph* s, ZoomPixel at) {
        int n = 0;
        for (int y = at.y - 5; y <= at.y + 5; ++y)
            for (int x = at.x - 5; x <= at.x + 5; ++x)
                if (gridPixel(s, x, y) == ZoomMarkerColour) ++n;
        return n;
    }
    static bool markerAt(EGRectGraph* s, ZoomPixel at) { return markerPixelsAround(s, at) >= 8; }
    static std::string centreShown(EGRectGraph* s) {
        const CoordinatePair p = zoomOf(s).zoom().centreText();
        return "x = " + p.xText + (p.xPi ? "pi" : "") + "   y = " + p.yText + (p.yPi ? "pi" : "");
    }

    // File > "&Save..." to this path; File > "&Open..." of this path.
    void saveTo(const std::string& path) {
        dialogs.answerFile(path);
        item("mnuFileSave")->trigger();
        settle();
    }
    EGRectGraph* openFrom(const std::string& path) {
        const QWidget* before = mdi->activeScreen();
        dialogs.answerFile(path);
        item("mnuFileOpen")->trigger();
        settle();
        auto* opened = qobject_cast<EGRectGraph*>(mdi->activeScreen());
        return opened != before ? opened : nullptr;
    }
    const ScriptedDialogs::Shown& lastShown() const { return dialogs.shown().back(); }

    SavedGridTempDir dir;
};

}  // namespace quorvane::testing
