#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

#include "platform/qt/ImagePlotSurface.h"

namespace quorvane {

// A fixed-size widget that shows its own ImagePlotSurface. Drawing on the surface schedules a paint;
// the surface's repaint() paints the widget at once. Mouse positions are logical surface pixels.
class PlotSurfaceWidget : public QWidget {
    Q_OBJECT

public:
    // devicePixelRatio 0 takes the ratio of the screen the widget starts on.
    PlotSurfaceWidget(int width, int height, QWidget* parent = nullptr, double devicePixelRatio = 0.0);
    ~PlotSurfaceWidget() override;

    ImagePlotSurface& surface() { return *surface_; }
    const ImagePlotSurface& surface() const { return *surface_; }

    QSize sizeHint() const override;

signals:
    void mousePressed(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseMoved(QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void mouseReleased(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseDoubleClicked(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<ImagePlotSurface> surface_;
};

}  // namespace quorvane
