/*
 * Shows an owned ImagePlotSurface in a fixed-size widget and turns Qt mouse and key events into
 * signals with whole surface pixels. The surface's change handler schedules a paint through
 * update(), while its repaint handler paints before returning.
 */
#include "platform/qt/PlotSurfaceWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace quorvane {

namespace {

// Floors rather than truncates, so a position such as (10.7, -0.3) becomes (10, -1), not (10, 0).
QPoint logicalPixel(const QMouseEvent* event) {
    const QPointF p = event->position();
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

}  // namespace

PlotSurfaceWidget::PlotSurfaceWidget(int width, int height, QWidget* parent, double devicePixelRatio)
    : QWidget(parent) {
    // A ratio of zero or below falls back to the widget's current device pixel ratio.
    const double ratio = devicePixelRatio > 0.0 ? devicePixelRatio : devicePixelRatioF();
    surface_ = std::make_unique<ImagePlotSurface>(width, height, ratio);
    setFixedSize(surface_->width(), surface_->height());
    // paintEvent draws the surface image from the top-left corner, so Qt is told not to clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    surface_->setChangeHandler([this] { update(); });
    surface_->setRepaintHandler([this] { QWidget::repaint(); });
}

// Both handlers capture this, so they are emptied before the widget goes.
PlotSurfaceWidget::~PlotSurfaceWidget() {
    surface_->setChangeHandler({});
    surface_->setRepaintHandler({});
}

QSize PlotSurfaceWidget::sizeHint() const {
    return QSize(surface_->width(), surface_->height());
}

void PlotSurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), surface_->image());
}

void PlotSurfaceWidget::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(logicalPixel(event), event->button(), event->modifiers());
}

void PlotSurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    // A move reports every button held, while press and release report the single button that
    // changed.
    emit mouseMoved(logicalPixel(event), event->buttons(), event->modifiers());
}

void PlotSurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(logicalPixel(event), event->button(), event->modifiers());
}

void PlotSurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseDoubleClicked(logicalPixel(event), event->button(), event->modifiers());
}

void PlotSurfaceWidget::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key(), event->modifiers(), event->text());
}

void PlotSurfaceWidget::keyReleaseEvent(QKeyEvent* event) {
    emit keyReleased(event->key(), event->modifiers(), event->text());
}

}  // namespace quorvane
