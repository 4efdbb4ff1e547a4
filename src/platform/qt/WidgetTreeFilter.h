#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quorvane {

// Puts an event filter on a widget and on every widget inside it, now and whenever one is added, so a
// screen sees the events of its own widgets without filtering the whole application. It lives as a
// child of the root.
class WidgetTreeFilter : public QObject {
public:
    WidgetTreeFilter(QWidget& root, QObject& filter);
    ~WidgetTreeFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);

    QPointer<QWidget> root_;
    QPointer<QObject> filter_;
};

}  // namespace quorvane
