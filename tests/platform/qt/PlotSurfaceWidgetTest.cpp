/*
 * Tests PlotSurfaceWidget, a fixed-size widget that shows its ImagePlotSurface and turns mouse and
 * key events into signals carrying logical positions, buttons, modifiers and text. The paint tests
 * count QEvent::Paint through an event filter. They show that drawing only schedules a paint for
 * the event loop, while the surface's repaint() paints at once. LabelMessageLine is checked to
 * show plain text in a QLabel and to repaint straight away.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "QtTestApplication.h"
#include "platform/qt/LabelMessageLine.h"
#include "platform/qt/PlotSurfaceWidget.h"

namespace quorvane {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Installs itself as a filter on the widget. The widget does not own it, so the counter must
    // outlive the events it is counting.
    explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false lets every event, including paints, still reach the widget.
        return false;
    }
};

class PlatformQtSurfaceWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::qtTestApplication(); }
    // The size is 120x90 with no parent, and the ratio is fixed at 1.0 so that logical and device
    // pixels match in grab().
    PlotSurfaceWidget widget{120, 90, nullptr, 1.0};
};

TEST_F(PlatformQtSurfaceWidget, HasTheSurfaceSizeAndShowsItsPicture) {
    EXPECT_EQ(widget.size(), QSize(120, 90));
    // Equal minimum and maximum sizes mean the widget cannot be resized away from the surface
    // size.
    EXPECT_EQ(widget.minimumSize(), widget.maximumSize());
    EXPECT_EQ(widget.surface().width(), 120);
    widget.surface().fillBox(10, 10, 20, 20, colours::Red);
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(25, 25), qRgb(255, 255, 255));
}

TEST_F(PlatformQtSurfaceWidget, RepaintOfTheSurfacePaintsAtOnceAndDrawingLater) {
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Paints left over from showing the widget are handled before the counter is installed, so
    // they are not counted.
    QCoreApplication::processEvents();
    PaintCounter counter(widget);
    widget.surface().line(0, 0, 50, 50);
    EXPECT_EQ(counter.paints, 0) << "a drawing call alone does not paint in the middle of a drawing";
    widget.surface().repaint();
    EXPECT_EQ(counter.paints, 1) << "repaint() shows the picture without waiting for the event loop";
    widget.surface().line(0, 50, 50, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 2) << "drawing is shown when the event loop next runs";
}

TEST_F(PlatformQtSurfaceWidget, MouseSignalsCarryLogicalPixelsButtonsAndModifiers) {
    QSignalSpy pressed(&widget, &PlotSurfaceWidget::mousePressed);
    QSignalSpy released(&widget, &PlotSurfaceWidget::mouseReleased);
    QSignalSpy moved(&widget, &PlotSurfaceWidget::mouseMoved);
    QSignalSpy doubled(&widget, &PlotSurfaceWidget::mouseDoubleClicked);

    QTest::mousePress(&widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].toPoint(), QPoint(10, 20));
    EXPECT_EQ(pressed[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed[0][2].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);

    // The event is built by hand because QTest takes whole-pixel positions, and a fractional
    // position is needed here. The right button is reported as held during the move.
    QMouseEvent move(QEvent::MouseMove, QPointF(30.75, 40.25), widget.mapToGlobal(QPointF(30.75, 40.25)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][0].toPoint(), QPoint(30, 40)) << "a fraction of a pixel belongs to the pixel";
    EXPECT_EQ(moved[0][1].value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));

    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released[0][0].toPoint(), QPoint(5, 6));
    EXPECT_EQ(released[0][1].value<Qt::MouseButton>(), Qt::RightButton);

    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    // A double-click sequence delivers several mouse events, so the test only asks for at least
    // one double-click signal and checks the last one.
    ASSERT_GE(doubled.count(), 1);
    EXPECT_EQ(doubled.last()[0].toPoint(), QPoint(50, 60));
}

TEST_F(PlatformQtSurfaceWidget, KeySignalsCarryKeyModifiersAndText) {
    QSignalSpy pressed(&widget, &PlotSurfaceWidget::keyPressed);
    QSignalSpy released(&widget, &PlotSurfaceWidget::keyReleased);
    QTest::keyClick(&widget, Qt::Key_X, Qt::NoModifier);
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);  // also presses and releases Ctrl itself
    // Three presses are counted: X, then Ctrl, then Z. So index 2 is Z, and its arguments are the
    // key, the modifiers and the text.
    ASSERT_EQ(pressed.count(), 3);
    EXPECT_EQ(pressed[0][0].toInt(), Qt::Key_X);
    EXPECT_EQ(pressed[0][2].toString(), QStringLiteral("x"));
    EXPECT_EQ(pressed[2][0].toInt(), Qt::Key_Z);
    EXPECT_EQ(pressed[2][1].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_EQ(released.count(), 3);
}

TEST_F(PlatformQtSurfaceWidget, TakesTheScreenRatioWhenNoneIsGiven) {
    PlotSurfaceWidget w(30, 20);
    // With no ratio argument, the surface takes the widget's device pixel ratio.
    EXPECT_DOUBLE_EQ(w.surface().devicePixelRatio(), w.devicePixelRatioF());
    EXPECT_EQ(w.surface().width(), 30);
}

TEST(PlatformQtLabelMessageLine, ShowsPlainTextAndRepaintsAtOnce) {
    testing::qtTestApplication();
    QLabel label;
    LabelMessageLine line(label);
    // The text contains '<' and markup tags, and ends with a UTF-8 multi-byte sequence. text()
    // must return the same bytes, and the label must hold them decoded as UTF-8.
    line.setText("Y<X is not an equation: <b>\xCF\x80</b>");
    EXPECT_EQ(line.text(), "Y<X is not an equation: <b>\xCF\x80</b>");
    EXPECT_EQ(label.text(), QString::fromUtf8("Y<X is not an equation: <b>\xCF\x80</b>"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText) << "a message is never read as markup";

    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QCoreApplication::processEvents();
    PaintCounter counter(label);
    line.setText("12");
    // setText followed by repaint() paints the label once, without waiting for the event loop.
    line.repaint();
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace quorvane
