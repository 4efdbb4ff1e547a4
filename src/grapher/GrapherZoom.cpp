/*
 * Connects a ZoomModel to one Grapher screen. The constructor wires the screen's zoom buttons,
 * grid presses and grid overlay to the model, and takes over the ticks of the equation box's
 * timer. The model then calls back through the ZoomHost methods here to set the scale, redraw
 * graphs, draw or erase the centre marker and show or hide the controls. The box's single QTimer
 * is shared: restartZoomTimer sets it to the zoom delay while a zoom waits, and finishWaitingZoom
 * fires the zoom and restarts it at the blink interval. Set Bounds goes through a replaceable
 * asker, which by default shows frmSetBounds over the Grapher window.
 */
#include "grapher/GrapherZoom.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "entry/EquationBoxWidget.h"
#include "grapher/EGRectGraph.h"
#include "grapher/ZoomGridLink.h"
#include "grapher/ZoomMarker.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/BusyPointer.h"

namespace quorvane {

namespace {

// The interval the box's timer is restarted at once a waiting zoom has been drawn, so the pointer
// blinks again.
constexpr int BlinkMilliseconds = 500;
// The interval restartZoomTimer sets on the box's timer; the waiting zoom is drawn at the next
// tick.
constexpr int ZoomDelayMilliseconds = 1000;

// A missing button is skipped, so a screen that lacks one of the zoom buttons still gets the rest.
void showButton(QPushButton* button, bool shown, bool enabled) {
    if (button == nullptr) return;
    button->setVisible(shown);
    button->setEnabled(enabled);
}

}  // namespace

GrapherZoom::GrapherZoom(EGRectGraph& screen, int twipsPerPixel)
    : QObject(&screen), screen_(screen), twipsPerPixel_(twipsPerPixel), zoom_(*this, screen.twin()) {
    asker_ = [this](const std::array<std::string, 4>& texts) { return askWithDialog(texts); };

    // Connects a named button to a slot of this object; a name the screen does not have is not
    // connected.
    auto onClick = [this](const char* name, void (GrapherZoom::*action)()) {
        if (QPushButton* button = screen_.zoomButton(QString::fromLatin1(name)))
            connect(button, &QPushButton::clicked, this, action);
    };
    // Connects a named button to a ZoomModel member through a pointer to member, called on zoom_
    // each click.
    auto onZoomClick = [this](const char* name, void (ZoomModel::*action)()) {
        if (QPushButton* button = screen_.zoomButton(QString::fromLatin1(name)))
            connect(button, &QPushButton::clicked, this, [this, action] { (zoom_.*action)(); });
    };
    onZoomClick("btnZoom", &ZoomModel::zoomClicked);
    onZoomClick("btnZoomIn", &ZoomModel::zoomInClicked);
    onZoomClick("btnZoomOut", &ZoomModel::zoomOutClicked);
    onZoomClick("btnExitZoom", &ZoomModel::exitZoomClicked);
    onZoomClick("btnUndoAllZooms", &ZoomModel::undoAllZoomsClicked);
    onClick("btnSetBounds", &GrapherZoom::setBoundsClicked);
    // Set Bounds is shown once here; zoomControlsChanged governs only the other five buttons.
    if (QPushButton* setBounds = screen_.zoomButton(QStringLiteral("btnSetBounds"))) setBounds->show();

    screen_.setGridPressHandler(
        [this](QPoint pixel, Qt::KeyboardModifiers modifiers) { gridPressed(pixel, modifiers); });
    // While the model shows the marker, the overlay draws it again over the grid, so a grid redraw
    // does not lose it.
    screen_.model().setGridOverlay([this](PlotSurface& grid) {
        if (zoom_.markerShown()) DrawZoomMarker(grid, zoom_.centrePixel());
    });

    // The box's timer now ticks here: a waiting zoom first, the blink otherwise.
    EquationBoxWidget& box = screen_.equationBox();
    QTimer& timer = box.tmrEqArrow();
    // Without this disconnect each timeout would run the box's own Tick as well as timerTick,
    // blinking while a zoom waits; timerTick calls Tick itself when none waits.
    disconnect(&timer, &QTimer::timeout, &box, &EquationBoxWidget::Tick);
    connect(&timer, &QTimer::timeout, this, &GrapherZoom::timerTick);

    // The model starts from the bounds and view of the scale the screen already holds, then the
    // buttons are set to match.
    zoom_.adopt(ZoomBoundsOf(screen_.scale()), ZoomViewOf(screen_.scale(), screen_.request()));
    zoomControlsChanged();
}

// ---------------------------------------------------------------- the timer

void GrapherZoom::timerTick() {
    if (zoom_.zoomPending()) {
        finishWaitingZoom();
        return;
    }
    screen_.equationBox().Tick();
}

// Returns at once when nothing waits, so Save and Set Bounds can call it unconditionally.
void GrapherZoom::finishWaitingZoom() {
    if (!zoom_.zoomPending()) return;
    QTimer& timer = screen_.equationBox().tmrEqArrow();
    // Stop, fire, restart at the blink interval: this undoes the delay restartZoomTimer set, and
    // the pointer hidden by beginDelayedZoom is shown again.
    timer.stop();
    zoom_.timerFired();
    timer.start(BlinkMilliseconds);
    screen_.equationBox().box().editor().ShowPointer();
}

// ---------------------------------------------------------------- the grid and Set Bounds

void GrapherZoom::gridPressed(QPoint pixel, Qt::KeyboardModifiers modifiers) {
    // The centre without Shift is where the read-out says the mouse is.
    screen_.showMouseCoordinatesAt(pixel);
    // mouseX and mouseY are read after the read-out has been updated for this pixel; the model
    // decides what Shift means.
    GrapherModel& model = screen_.model();
    zoom_.gridPressed({pixel.x(), pixel.y()}, modifiers.testFlag(Qt::ShiftModifier), model.mouseX(),
                      model.mouseY());
}

void GrapherZoom::setBoundsClicked() {
    // The dialog shows the bounds the student sees, not those of a grid still waiting to be drawn.
    finishWaitingZoom();
    screen_.hideMouseCoordinates();
    EquationBox& box = screen_.equationBox().box();
    box.editor().HidePointer();
    // The pointer stays hidden while the dialog is up; an empty answer leaves the bounds as they
    // were.
    const std::optional<SetBoundsResult> chosen = asker_(zoom_.bounds().texts);
    if (chosen) zoom_.setBounds(chosen->texts, chosen->values);
    box.editor().ShowPointer();
    screen_.focusEquationBox();
}

std::optional<SetBoundsResult> GrapherZoom::askWithDialog(const std::array<std::string, 4>& texts) {
    // Placed by the Grapher's window: its frame in the main window, or the screen itself.
    QWidget* window = screen_.parentWidget() ? screen_.parentWidget() : &screen_;
    return frmSetBounds::ask(texts, window, screen_.twin(), twipsPerPixel_);
}

void GrapherZoom::loadFrom(const SavedGridRecord& record) {
    zoom_.loadFrom(record);
}

void GrapherZoom::applyBounds() {
    zoom_.applyBounds();
}

// ---------------------------------------------------------------- ZoomHost

ZoomScaleView GrapherZoom::applyScale(const ZoomBounds& bounds) {
    // The bounds go into the screen's scale, the scale is drawn, and the view read back from that
    // scale is returned to the model.
    CopyZoomBoundsToScale(bounds, screen_.scale());
    screen_.drawScale();
    return ZoomViewOf(screen_.scale(), screen_.request());
}

std::vector<ZoomPixel> GrapherZoom::gridMarks() const {
    return ZoomMarksOf(screen_.scale());
}

void GrapherZoom::redrawAllGraphs() {
    // The redraw may change the box's text; it is put back only when it differs, so an unchanged
    // box is not set again.
    const std::string kept = screen_.boxText();
    screen_.redrawAllGraphs();
    if (screen_.boxText() != kept) screen_.setBoxText(kept);
}

void GrapherZoom::redrawRecorded(bool withList) {
    screen_.repaintGrid();
    if (withList) screen_.model().RedrawRows();
}

void GrapherZoom::drawMarker(ZoomPixel at) {
    DrawZoomMarker(screen_.gridWidget().surface(), at);
}

void GrapherZoom::eraseMarker(ZoomPixel at) {
    EraseZoomMarker(screen_.gridWidget().surface(), at);
}

// While a zoom waits, the grid surface and bound labels are cleared and the pointer and its blink
// stopped, until finishWaitingZoom.
void GrapherZoom::beginDelayedZoom() {
    screen_.equationBox().box().editor().HidePointer();
    screen_.equationBox().tmrEqArrow().stop();
    screen_.gridWidget().surface().clear();
    screen_.hideBoundLabels();
}

void GrapherZoom::restartZoomTimer() {
    screen_.equationBox().tmrEqArrow().start(ZoomDelayMilliseconds);
}

void GrapherZoom::showMessage(const std::string& text) {
    screen_.showMessage(text);
}

void GrapherZoom::hideMouseCoordinates() {
    screen_.hideMouseCoordinates();
}

void GrapherZoom::focusEquationBox() {
    screen_.focusEquationBox();
}

void GrapherZoom::setBusy(bool busy) {
    if (busy)
        screen_.busyPointer().showBusy();
    else
        screen_.busyPointer().showIdle();
}

void GrapherZoom::zoomControlsChanged() {
    // Each zoom button takes its visibility, and all but Zoom its enabled state, from the model's
    // controls; Zoom is enabled whenever it shows.
    const ZoomControls c = zoom_.controls();
    showButton(screen_.zoomButton(QStringLiteral("btnZoom")), c.zoomShown, true);
    showButton(screen_.zoomButton(QStringLiteral("btnZoomIn")), c.zoomInShown, c.zoomInEnabled);
    showButton(screen_.zoomButton(QStringLiteral("btnZoomOut")), c.zoomOutShown, c.zoomOutEnabled);
    showButton(screen_.zoomButton(QStringLiteral("btnExitZoom")), c.exitZoomShown, c.exitZoomEnabled);
    showButton(screen_.zoomButton(QStringLiteral("btnUndoAllZooms")), c.undoAllZoomsShown,
               c.undoAllZoomsEnabled);
    // The centre's text is printed only when shown, but the label and the coordinates are shown or
    // hidden on every call.
    if (c.centreCoordinatesShown)
        PrintCoordinates(screen_.zoomCentreCoordinates().surface(), zoom_.centreText(), screen_.twin());
    screen_.zoomCentreLabel().setVisible(c.centreCoordinatesShown);
    screen_.zoomCentreCoordinates().setVisible(c.centreCoordinatesShown);
    // The mouse read-out gives the centre's own coordinates at its pixel.
    screen_.model().setCentre(zoom_.centreMark());
}

}  // namespace quorvane
