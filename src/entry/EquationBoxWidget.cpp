/*
 * Hosts an EquationBox on a PlotSurfaceWidget sized in whole cells and routes Qt input to it.
 * SetUp measures the width on a scratch surface, rebuilds the surface and box only when that width
 * changes, and starts or stops the blink timer. Mouse and key signals from the surface reach the
 * box directly. Keys elsewhere on the screen reach it through eventFilter, which also claims
 * shortcut overrides for keys the box wants. Display-only mode and the widget's enabled state gate
 * these paths.
 */
#include "entry/EquationBoxWidget.h"

#include <QApplication>
#include <QKeyEvent>

#include "entry/QtEntryKeys.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/WidgetTreeFilter.h"

namespace quorvane {

namespace {

constexpr int BlinkMilliseconds = 500;

// The width a box of maxCells cells needs in the box font; text measures the same on any size of
// surface.
int MeasureBoxWidth(int maxCells) {
    // A one-pixel-wide scratch surface and a throwaway record give the width before the real
    // surface exists, since that surface's size depends on it.
    ImagePlotSurface scratch(1, EntryPainter::BoxHeight);
    EquationEntry entry;
    return EntryPainter(entry, scratch).MeasureGeometry(maxCells);
}

}  // namespace

EquationBoxWidget::EquationBoxWidget(ScreenKind kind, MessageLine& messages, Clipboard& clipboard,
                                     QWidget* parent)
    : QWidget(parent), kind_(kind), messages_(messages), clipboard_(clipboard) {
    tmrEqArrow_.setInterval(BlinkMilliseconds);
    // The timer is only configured here; SetUp starts it for an editing box.
    connect(&tmrEqArrow_, &QTimer::timeout, this, &EquationBoxWidget::Tick);
}

EquationBoxWidget::~EquationBoxWidget() {
    tmrEqArrow_.stop();
    delete screenFilter_;
}

void EquationBoxWidget::SetUpEntry(int maxCells) {
    SetUp(maxCells, false);
}

void EquationBoxWidget::SetUpEntryDisplay(int maxCells) {
    SetUp(maxCells, true);
}

void EquationBoxWidget::SetUp(int maxCells, bool displayOnly) {
    displayOnly_ = displayOnly;
    const int width = MeasureBoxWidth(maxCells);
    // The width is maxCells times cellWidth plus 6, so setting up again with the same cell count
    // keeps the box and its history.
    if (surfaceWidget_ == nullptr || surfaceWidget_->surface().width() != width) {
        // The box holds references to the old surface, so it must go before the surface is
        // deleted.
        box_.reset();
        delete surfaceWidget_;
        surfaceWidget_ = new PlotSurfaceWidget(width, EntryPainter::BoxHeight, this);
        surfaceWidget_->move(0, 0);
        surfaceWidget_->show();
        box_ = std::make_unique<EquationBox>(surfaceWidget_->surface(), messages_, clipboard_);
        box_->painter().setLargeFonts(largeFonts_);
        ConnectMouse();
    }
    box_->SetUp(maxCells, kind_);
    // A fresh box starts enabled, so it is matched to the widget's current state.
    box_->setEnabled(isEnabled());
    box_->Paint();
    setFixedSize(width, EntryPainter::BoxHeight);
    surfaceWidget_->setCursor(displayOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (parentWidget() != nullptr && kind_ != ScreenKind::HowToWrite) {
        move((parentWidget()->width() - width) / 2, y());
    }
    if (displayOnly) {
        tmrEqArrow_.stop();
    } else {
        tmrEqArrow_.start();
    }
}

void EquationBoxWidget::ConnectMouse() {
    connect(surfaceWidget_, &PlotSurfaceWidget::mousePressed, this,
            [this](QPoint p, Qt::MouseButton, Qt::KeyboardModifiers mods) {
                // Each handler reads displayOnly_ when the event arrives, so setting the same box
                // up as display-only silences it without reconnecting.
                if (!displayOnly_) box_->MouseDown(ToKeyModifiers(mods), p.x(), p.y());
            });
    connect(surfaceWidget_, &PlotSurfaceWidget::mouseMoved, this,
            [this](QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
                if (!displayOnly_)
                    box_->MouseMove(buttons != Qt::NoButton, ToKeyModifiers(mods), p.x(), p.y());
            });
    connect(surfaceWidget_, &PlotSurfaceWidget::mouseReleased, this,
            [this](QPoint, Qt::MouseButton, Qt::KeyboardModifiers) {
                if (!displayOnly_) box_->MouseUp();
            });
    connect(surfaceWidget_, &PlotSurfaceWidget::mouseDoubleClicked, this,
            [this](QPoint, Qt::MouseButton, Qt::KeyboardModifiers) {
                if (!displayOnly_) box_->DoubleClick();
            });
    // A box that has the focus itself gets its keys even on a screen that previews nothing.
    connect(surfaceWidget_, &PlotSurfaceWidget::keyPressed, this,
            [this](int key, Qt::KeyboardModifiers mods, const QString& text) {
                if (!displayOnly_ && box_) box_->KeyEvent(ToEntryKeyEvent(key, mods, text));
            });
}

ImagePlotSurface& EquationBoxWidget::surface() {
    return surfaceWidget_->surface();
}

void EquationBoxWidget::setLargeFonts(bool largeFonts) {
    largeFonts_ = largeFonts;
    if (box_) {
        box_->painter().setLargeFonts(largeFonts);
        box_->Paint();
    }
}

void EquationBoxWidget::Tick() {
    if (box_) box_->Tick();
}

void EquationBoxWidget::PreviewKeysOf(QWidget* screen) {
    screen_ = screen;
    delete screenFilter_;
    // The previous filter is deleted before a new one is made; a null screen leaves none.
    if (screen != nullptr) screenFilter_ = new WidgetTreeFilter(*screen, *this);
}

bool EquationBoxWidget::PreviewKey(const QKeyEvent& event) {
    if (!box_ || displayOnly_) return false;
    return box_->KeyEvent(ToEntryKeyEvent(event.key(), event.modifiers(), event.text()));
}

bool EquationBoxWidget::IsOnScreen(QObject* watched) const {
    // screen_ is a QPointer, so a destroyed screen reads as null and nothing counts as on it.
    if (screen_ == nullptr || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A dialog opened from the screen is a window of its own and keeps its keys.
    if (widget->window() != screen_->window()) return false;
    return widget == screen_ || screen_->isAncestorOf(widget);
}

bool EquationBoxWidget::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // Anything the box cannot take passes to the base filter untouched, so a disabled or
    // display-only box sees no keys from the screen.
    if (!key || !box_ || displayOnly_ || !box_->enabled() || !IsOnScreen(watched)) {
        return QWidget::eventFilter(watched, event);
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the box types or edits with reach it before any shortcut of the same key.
        if (BoxWantsKey(ToEntryKeyEvent(keyEvent->key(), keyEvent->modifiers(), keyEvent->text()))) {
            // Accepting the override tells Qt to skip the shortcut and deliver the key as a key
            // press, which this filter then previews.
            event->accept();
            return true;
        }
        return false;
    }
    // Returning true for a key the box used keeps the watched widget from also receiving it.
    return PreviewKey(*keyEvent);
}

void EquationBoxWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && box_) {
        // The box mirrors the widget's enabled state, so disabling a parent widget also silences
        // keys, undo and ticks.
        box_->setEnabled(isEnabled());
        // The pointer rests while the box is off.
        if (isEnabled()) {
            box_->editor().ShowPointer();
        } else {
            box_->editor().HidePointer();
        }
    }
    QWidget::changeEvent(event);
}

}  // namespace quorvane
