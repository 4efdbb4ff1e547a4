#include "platform/qt/WidgetTreeFilter.h"

#include <QChildEvent>
#include <QWidget>

namespace quorvane {

WidgetTreeFilter::WidgetTreeFilter(QWidget& root, QObject& filter)
    : QObject(&root), root_(&root), filter_(&filter) {
    watch(&root);
}

// Qt forgets a filter when its object goes, so nothing is taken off here: the tree may already be
// half destroyed when this goes with its root.
WidgetTreeFilter::~WidgetTreeFilter() = default;

void WidgetTreeFilter::watch(QObject* object) {
    if (!object->isWidgetType() || !filter_) return;
    // The screen's filter first, then this one on top of it for the children that come later.
    object->removeEventFilter(filter_);
    object->installEventFilter(filter_);
    object->removeEventFilter(this);
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watch(child);
}

bool WidgetTreeFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child && child->isWidgetType()) watch(child);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvane
