#pragma once

#include <QMdiSubWindow>

namespace quorvane {

// The child window that hosts one screen in the main window. It reports when it has closed and
// when it is resized, so the main window can keep its bookkeeping and centre each kind once.
class ScreenWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit ScreenWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

signals:
    void closed(ScreenWindow* window);
    void resized(ScreenWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool closedReported_ = false;
};

}  // namespace quorvane
