/*
 * Builds the grapher screen as a widget and wires Qt input to a GrapherModel, which does the
 * graphing, the list selection and the coordinate work. The constructor lays the controls out with
 * LayoutGrapher and creates them through GraphingScreenParts and its own PlotSurfaceWidgets. It
 * then passes their surfaces to the model and connects the grid and list mouse signals. An event
 * filter over the screen's whole widget tree handles keys, focus leaving the list, and hiding the
 * mouse read-out. The widget also serves as the model's GrapherHost, giving it the equation box
 * text, the box pointer and the Graph button state.
 */
#include "grapher/EGRectGraph.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "entry/EntryText.h"
#include "entry/EquationBoxWidget.h"
#include "entry/QtEntryKeys.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/BusyPointer.h"
#include "platform/qt/WidgetTreeFilter.h"

namespace quorvane {

namespace {

// The cell limit of the equation box: given to the screen parts and to SetUpEntry, and the cap on
// text that restoreBoxText puts back.
constexpr int MaxCells = 38;
constexpr int LabelWidth = 240;
constexpr int LabelHeight = 22;

// Indexed 0..5 in the same order as layout_.zoomButtons; zoomButton() later finds each button by
// the name given here.
const char* const ZoomButtonNames[6] = {"btnZoom",     "btnZoomIn",       "btnZoomOut",
                                        "btnExitZoom", "btnUndoAllZooms", "btnSetBounds"};
const char* const ZoomButtonCaptions[6] = {"&Zoom",       " Zoom &In",        " Zoom &Out",
                                           " E&xit Zoom", " &Undo All Zooms", " &Set Bounds"};

QFont ArialFont(int points, bool bold) {
    return toQFont(FontSpec{"Arial", points, bold, false});
}

}  // namespace

EGRectGraph::EGRectGraph(Clipboard& clipboard, BusyPointer& busy, Options options, QWidget* parent)
    : QWidget(parent), busy_(busy), options_(options) {
    setObjectName(QStringLiteral("EGRectGraph"));
    setWindowTitle(QStringLiteral("Vivadada Derared"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Grid number 3 gets a 481-pixel-wide grid and any other number a 601-pixel one; the height is
    // 481 either way.
    const int gridWidth = options_.gridNumber == 3 ? 481 : 601;
    // First pass with box width 0, so the controls can be built. In the plain layout with a 601
    // grid, the form is 989 wide and the box left edge is (989 - 0) / 2 = 494 until the second
    // pass.
    layout_ = LayoutGrapher(gridWidth, 481, 0, options_.twin);
    resize(layout_.form);
    // The twin fills the main window whatever its size.
    if (!options_.twin) setMinimumSize(layout_.form);
    buildControls(clipboard);

    // The box sizes itself and centres across the screen; the caption and the button stand beside it.
    box_->SetUpEntry(MaxCells);
    // Only the box, its caption and the Graph button depend on the box width, so only those three
    // are moved again.
    layout_ = LayoutGrapher(gridWidth, 481, box_->width(), options_.twin);
    box_->move(layout_.box);
    lblEquation_->setGeometry(layout_.lblEquation);
    btnOK_->setGeometry(layout_.btnOK);

    // Load returns the widths the bound labels need for the stored scale; placing them also shows
    // them.
    placeBoundLabels(model_->Load(options_.gridNumber));
    box_->box().entry().snapshotText = "z";
    // The Graph button stays off until updateGraphButton finds text in the box.
    setGraphEnabled(false);
    // Moving from the grid onto the screen itself hides the mouse read-out.
    setMouseTracking(true);
    // Keys and mouse moves of the screen's own widgets, wherever the focus is on it.
    new WidgetTreeFilter(*this, *this);
}

// The model is declared after the parts and the spanning surface it refers to, so it is destroyed
// before them.
EGRectGraph::~EGRectGraph() = default;

QSize EGRectGraph::sizeHint() const {
    return layout_.form;
}

// Needs the first layout pass already in layout_. The model must be built after every surface it
// is given, and the signal connections come last because their lambdas call model_.
void EGRectGraph::buildControls(Clipboard& clipboard) {
    GraphingScreenParts::Options parts;
    parts.kind = ScreenKind::Grapher;
    parts.maxCells = MaxCells;
    parts.gridWidth = layout_.grid.width();
    parts.gridHeight = layout_.grid.height();
    // The small-display layout's narrow box takes the longest message (the zoom centre's) at 10 points.
    parts.messagePoints = options_.twin ? 10 : 12;
    parts.messageWraps = options_.twin;
    parts.gridName = "picEGRectGrid";
    parts_ = std::make_unique<GraphingScreenParts>(*this, clipboard, parts);
    lblMessage_ = &parts_->messageLabel();
    lblMessage_->setGeometry(layout_.lblMessage);
    message_ = &parts_->message();
    lblEquation_ = &parts_->equationCaption();
    box_ = &parts_->box();
    box_->move(layout_.box);
    btnOK_ = &parts_->graphButton();
    // The button and Enter (in screenKey) both end in graphEquation.
    connect(btnOK_, &QPushButton::clicked, this, &EGRectGraph::graphEquation);

    // NoFocus keeps a click from taking focus by itself; the press handler below gives the list
    // focus only when it is shown.
    list_ = new PlotSurfaceWidget(layout_.list.width(), layout_.list.height(), this);
    list_->setObjectName(QStringLiteral("picShowEq"));
    list_->move(layout_.list.topLeft());
    list_->setFocusPolicy(Qt::NoFocus);
    list_->surface().clear();
    grid_ = &parts_->grid();
    grid_->move(layout_.grid.topLeft());

    // Names are indexed by the bound constants themselves, so boundNames and bounds_ share
    // indices.
    const char* boundNames[5] = {"", "picLowerX", "picUpperX", "picLowerY", "picUpperY"};
    for (int b = BoundXMin; b <= BoundYMax; ++b) {
        // Created at the largest size; placeBoundLabels shrinks each one to the width the scale
        // needs.
        bounds_[b] = new PlotSurfaceWidget(LabelWidth, LabelHeight, this);
        bounds_[b]->setObjectName(QString::fromLatin1(boundNames[b]));
        bounds_[b]->setFocusPolicy(Qt::NoFocus);
    }

    // The mouse read-out stays hidden until gridMouseMoved first produces coordinates.
    lblMouse1_ = new QLabel(QStringLiteral("Mouse is at  "), this);
    lblMouse1_->setObjectName(QStringLiteral("lblMouse1"));
    lblMouse1_->setFont(ArialFont(12, false));
    lblMouse1_->setGeometry(layout_.lblMouse1);
    lblMouse1_->hide();
    picMouseCoord_ =
        new PlotSurfaceWidget(layout_.picMouseCoord.width(), layout_.picMouseCoord.height(), this);
    picMouseCoord_->setObjectName(QStringLiteral("picMouseCoord"));
    picMouseCoord_->move(layout_.picMouseCoord.topLeft());
    picMouseCoord_->setFocusPolicy(Qt::NoFocus);
    picMouseCoord_->hide();

    // The zoom-centre caption and read-out are only placed and hidden here; they are reached
    // through zoomCentreLabel() and zoomCentreCoordinates().
    lblZoom1_ = new QLabel(QStringLiteral("Zoom Center is at  "), this);
    lblZoom1_->setObjectName(QStringLiteral("lblZoom1"));
    lblZoom1_->setFont(ArialFont(12, false));
    lblZoom1_->setGeometry(layout_.lblZoom1);
    // In the small-display layout it covers the foot of the message box while zooming.
    lblZoom1_->setAutoFillBackground(true);
    lblZoom1_->hide();
    picZoomCenterCoord_ =
        new PlotSurfaceWidget(layout_.picZoomCenterCoord.width(), layout_.picZoomCenterCoord.height(), this);
    picZoomCenterCoord_->setObjectName(QStringLiteral("picZoomCenterCoord"));
    picZoomCenterCoord_->move(layout_.picZoomCenterCoord.topLeft());
    picZoomCenterCoord_->setFocusPolicy(Qt::NoFocus);
    picZoomCenterCoord_->hide();

    // The buttons are not kept in fields; zoomButton() finds them among the direct children by
    // object name.
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(ZoomButtonCaptions[i]), this);
        button->setObjectName(QString::fromLatin1(ZoomButtonNames[i]));
        button->setGeometry(layout_.zoomButtons[static_cast<std::size_t>(i)]);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
    }

    // The list rows are drawn on the screen: a long equation runs on over the grid.
    screen_ = std::make_unique<SpanningSurface>(
        layout_.form.width(), layout_.form.height(),
        std::vector<SpanningSurface::Part>{{&list_->surface(), layout_.list.left(), layout_.list.top()},
                                           {&grid_->surface(), layout_.grid.left(), layout_.grid.top()}});
    // Given in the order lower x, lower y, upper x, upper y, not in index order.
    BoundLabelSurfaces labels{&bounds_[BoundXMin]->surface(), &bounds_[BoundYMin]->surface(),
                              &bounds_[BoundXMax]->surface(), &bounds_[BoundYMax]->surface()};
    // The screen passes itself as the GrapherHost base, which is private and so reachable only
    // from inside the class.
    model_ = std::make_unique<GrapherModel>(
        static_cast<GrapherHost&>(*this), GrapherModel::Surfaces{grid_->surface(), *screen_, labels},
        *message_, clipboard, layout_.listGeometry(), options_.twin, options_.listShown);

    // Before the hook sees the press, the box's selection is cleared and the list leaves its
    // selection.
    connect(grid_, &PlotSurfaceWidget::mousePressed, this,
            [this](QPoint p, Qt::MouseButton, Qt::KeyboardModifiers mods) {
                clearBoxSelection();
                model_->LeaveListSelection();
                if (gridPressHandler_) gridPressHandler_(p, mods);
            });
    connect(
        grid_, &PlotSurfaceWidget::mouseMoved, this,
        [this](QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers) { gridMouseMoved(p, buttons); });
    // With the list hidden, a press only hides the read-out. Otherwise the list takes focus, so
    // that a later FocusOut on it can end the selection in eventFilter.
    connect(list_, &PlotSurfaceWidget::mousePressed, this,
            [this](QPoint p, Qt::MouseButton, Qt::KeyboardModifiers mods) {
                hideMouseCoordinates();
                if (!model_->listShown()) return;
                list_->setFocus(Qt::MouseFocusReason);
                model_->ListMouseDown(p.y(), mods.testFlag(Qt::ControlModifier),
                                      mods.testFlag(Qt::ShiftModifier));
            });
    connect(list_, &PlotSurfaceWidget::mouseMoved, this,
            [this](QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers) {
                hideMouseCoordinates();
                // The point is moved into screen coordinates, which dragOverList expects.
                if (buttons != Qt::NoButton) dragOverList(p + layout_.list.topLeft());
            });
}

// Lower labels are right-aligned on lowerLabelsRight. In the plain 481-high layout, the lower y
// label's top is 607 - 22 = 585, and the x label sits one pixel above it at 562.
void EGRectGraph::placeBoundLabels(const BoundLabelWidths& w) {
    const int h = LabelHeight;
    auto place = [&](int bound, int width, int x, int y) {
        PlotSurfaceWidget* label = bounds_[bound];
        // A width of 0 becomes 1, and 300 becomes 240.
        label->setFixedSize(std::max(1, std::min(width, LabelWidth)), h);
        label->move(x, y);
        label->show();
    };
    const int lowerYTop = layout_.lowerLabelsBottom - h;
    place(BoundYMin, w.lowerY, layout_.lowerLabelsRight - w.lowerY, lowerYTop);
    place(BoundXMin, w.lowerX, layout_.lowerLabelsRight - w.lowerX, lowerYTop - 1 - h);
    // Only the twin layout sets this edge. There the upper y label ends at it and the x label ends
    // 12 pixels to the left of the y label; with a grid top of 56, both tops are 56 - 22 + 1 = 35.
    if (layout_.upperLabelsAboveRight > 0) {
        const int right = layout_.upperLabelsAboveRight;
        // Clear of the box's frame above; the labels' blank foot covers the grid's top pixel row there.
        const int top = layout_.grid.top() - h + 1;
        place(BoundYMax, w.upperY, right - w.upperY, top);
        place(BoundXMax, w.upperX, right - w.upperY - 12 - w.upperX, top);
        return;
    }
    // In the plain layout, both upper labels start at the right column, the y label one row plus a
    // pixel below the x label.
    place(BoundXMax, w.upperX, layout_.upperLabelsLeft, layout_.upperLabelsTop);
    place(BoundYMax, w.upperY, layout_.upperLabelsLeft, layout_.upperLabelsTop + h + 1);
}

// No range check: bound must lie between BoundXMin and BoundYMax.
PlotSurfaceWidget& EGRectGraph::boundLabel(int bound) {
    return *bounds_[bound];
}

QPushButton* EGRectGraph::zoomButton(const QString& name) const {
    // Returns null when no direct child has that name.
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

// ---------------------------------------------------------------- graphing and the grid

void EGRectGraph::graphEquation() {
    model_->GraphEquation(boxText());
}

void EGRectGraph::drawScale() {
    // Resizing through placeBoundLabels also shows labels again after hideBoundLabels.
    placeBoundLabels(model_->DrawScale());
}

void EGRectGraph::redrawAllGraphs() {
    model_->RedrawAllGraphs();
}

void EGRectGraph::repaintGrid() {
    // The busy pointer is held for the whole repaint.
    BusyScope busy(busy_);
    model_->RepaintGrid();
}

// A press on the grid keeps sending moves to the grid, so p can lie outside it. Plain layout: grid
// at (248,110), p = (-100,50) gives (148,160), which is inside the list, so the drag selects list
// rows.
void EGRectGraph::gridMouseMoved(QPoint p, Qt::MouseButtons buttons) {
    if (buttons != Qt::NoButton) {
        const QPoint inScreen = p + layout_.grid.topLeft();
        if (layout_.list.contains(inScreen)) {
            dragOverList(inScreen);
            return;
        }
    }
    // Points off the grid hide the read-out instead of asking the model.
    if (p.x() < 0 || p.y() < 0 || p.x() >= layout_.grid.width() || p.y() >= layout_.grid.height()) {
        hideMouseCoordinates();
        return;
    }
    // Read before MouseOverGrid, so the caption and read-out are shown only when they were hidden.
    // A pixel that gives no pair leaves the read-out as it was.
    const bool wasShown = model_->coordinatesShown();
    const std::optional<CoordinatePair> pair = model_->MouseOverGrid(p.x(), p.y());
    if (!pair) return;
    PrintCoordinates(picMouseCoord_->surface(), *pair, options_.twin);
    if (!wasShown) {
        lblMouse1_->show();
        picMouseCoord_->show();
    }
}

void EGRectGraph::showMouseCoordinatesAt(QPoint pixel) {
    // The scale may have changed under a mouse that stayed where it was.
    model_->HideCoordinates();
    // Because the read-out was just hidden, wasShown is false and the labels are shown again.
    gridMouseMoved(pixel, Qt::NoButton);
}

void EGRectGraph::hideBoundLabels() {
    for (int b = BoundXMin; b <= BoundYMax; ++b)
        bounds_[b]->hide();
}

// The y passed on is counted from the list's top. Focus moves to the list once it is selecting, so
// keys and FocusOut reach it.
void EGRectGraph::dragOverList(QPoint inScreen) {
    if (!layout_.list.contains(inScreen)) return;
    model_->ListDragOver(inScreen.y() - layout_.list.top());
    if (model_->listSelecting() && QApplication::focusWidget() != list_)
        list_->setFocus(Qt::MouseFocusReason);
}

void EGRectGraph::hideMouseCoordinates() {
    // Nothing to do when neither the model nor the caption shows a read-out.
    if (!model_->coordinatesShown() && lblMouse1_->isHidden()) return;
    model_->HideCoordinates();
    lblMouse1_->hide();
    picMouseCoord_->hide();
}

void EGRectGraph::mousePressEvent(QMouseEvent* event) {
    // A click on the screen itself.
    clearBoxSelection();
    model_->LeaveListSelection();
    // Same clearing as a grid press, but the grid press hook is not called.
    QWidget::mousePressEvent(event);
}

void EGRectGraph::mouseMoveEvent(QMouseEvent* event) {
    hideMouseCoordinates();
    // Events on the screen itself already carry screen coordinates.
    if (event->buttons() != Qt::NoButton) dragOverList(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void EGRectGraph::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The white box on the white screen needs an edge to be seen.
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // A 1-pixel pen draws a rectangle one pixel wider and taller than given, so widening by one at
    // the top left puts the line just outside all four sides of the box.
    painter.drawRect(box_->geometry().adjusted(-1, -1, 0, 0));
}

// ---------------------------------------------------------------- the box and the host

std::string EGRectGraph::boxText() const {
    return box_->box().entry().text;
}

void EGRectGraph::setBoxText(const std::string& text) {
    box_->box().SetText(text);
    updateGraphButton();
}

void EGRectGraph::restoreBoxText(const std::string& text) {
    // Characters that are not printable are dropped, and the text is cut to MaxCells cells.
    box_->box().SetText(entry_text::FirstCells(entry_text::PrintableOnly(text), MaxCells));
    // Setting the box up again with no snapshot taken starts its undo history with this text.
    box_->box().entry().undoCount = 0;
    box_->SetUpEntry(MaxCells);
    // The box is put back at the layout's place after being set up again.
    box_->move(layout_.box);
    updateGraphButton();
}

void EGRectGraph::clearBoxSelection() {
    box_->box().editor().ClearSelection();
}

void EGRectGraph::hideBoxPointer() {
    box_->box().editor().HidePointer();
}

void EGRectGraph::showBoxPointer() {
    box_->box().editor().ShowPointer();
}

void EGRectGraph::focusBox() {
    // Does nothing while the box has no surface widget.
    if (box_->surfaceWidget()) box_->surfaceWidget()->setFocus(Qt::OtherFocusReason);
}

void EGRectGraph::setGraphEnabled(bool enabled) {
    btnOK_->setEnabled(enabled);
}

void EGRectGraph::updateGraphButton() {
    // The Graph button is on exactly when the box holds text.
    setGraphEnabled(!boxText().empty());
}

void EGRectGraph::showMessage(const std::string& text) {
    message_->setText(text);
}

std::string EGRectGraph::messageText() const {
    return message_->text();
}

// ---------------------------------------------------------------- Edit, Save, Show and Hide

EditMenuStates EGRectGraph::editStates() {
    // A list selection takes precedence: Cut, Copy and Delete on, Paste off. Otherwise the box's
    // states are used, or all defaults when it returns none.
    EditMenuStates s;
    if (model_->listSelecting()) {
        s.cut = s.copy = s.remove = true;
        return s;
    }
    if (const std::optional<EditMenuStates> box = box_->box().EditMenuRefresh()) return *box;
    return s;
}

void EGRectGraph::undoEdit() {
    box_->box().Undo();
    updateGraphButton();
}

void EGRectGraph::editItem(int index) {
    // Indices follow 0 Cut, 1 Copy, 2 Paste, 3 Delete. With the list selecting, the list handles
    // the item and the box is never touched.
    if (model_->listSelecting()) {
        switch (index) {
            case 0:
                model_->ListCut();
                break;
            case 1:
                model_->ListCopy();
                break;
            case 3:
                model_->EraseSelected();
                break;
            default:
                break;  // Paste does nothing to the list
        }
        return;
    }
    // Out-of-range indices are ignored before the cast to EditItem.
    if (index < 0 || index > 3) return;
    box_->box().EditEntry(static_cast<EditItem>(index));
    updateGraphButton();
}

void EGRectGraph::save() {
    // Without a handler, Save does nothing.
    if (saveHandler_) saveHandler_();
}

void EGRectGraph::showEquations(bool shown) {
    // Asking for the state the list is already in does nothing.
    if (shown == model_->listShown()) return;
    if (shown)
        model_->ShowList();
    else
        model_->HideList();
}

void EGRectGraph::activated(bool equationsShown) {
    showEquations(equationsShown);
}

// ---------------------------------------------------------------- keys

bool EGRectGraph::isOnScreen(QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // isAncestorOf checks the whole parent chain, so widgets nested at any depth count as on the
    // screen.
    return widget == this || isAncestorOf(widget);
}

bool EGRectGraph::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        // Accepting a ShortcutOverride makes Qt deliver the key as a KeyPress instead of firing a
        // shortcut. Returning true consumes the event.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (isOnScreen(watched) && screenKey(watched, event)) return true;
            break;
        case QEvent::FocusOut:
            if (watched == list_) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                // A menu, the menu bar (Alt+E) or another program taking the keyboard for a moment
                // leaves the selection.
                if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                    reason != Qt::MenuBarFocusReason)
                    model_->LeaveListSelection();
            }
            break;
        case QEvent::MouseMove:
            // The grid, the list and the screen hide or update the read-out in their own handlers;
            // this covers every other widget on the screen.
            if (watched != grid_ && watched != list_ && watched != this && isOnScreen(watched))
                hideMouseCoordinates();
            break;
        case QEvent::Leave:
            if (watched == grid_) hideMouseCoordinates();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// Called for both ShortcutOverride and KeyPress, so each action runs only on KeyPress; the
// override pass just claims the key.
bool EGRectGraph::screenKey(QObject*, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    // A key counts as typed only when it has text and no Ctrl or Alt.
    const bool ctrlOrAlt = mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::AltModifier);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool typed = !ctrlOrAlt && !key->text().isEmpty();

    if (model_->listSelecting()) {
        // Delete and Backspace erase the selected graphs; typing goes nowhere; other keys pass on.
        const bool erases =
            (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) || key->key() == Qt::Key_Backspace;
        if (!erases && !typed && !enter) return false;
        event->accept();
        if (event->type() == QEvent::KeyPress && erases) model_->EraseSelected();
        return true;
    }

    // Enter is always consumed; it graphs only when the Graph button is on, that is, when the box
    // has text.
    if (enter) {
        event->accept();
        if (event->type() == QEvent::KeyPress && btnOK_->isEnabled()) graphEquation();
        return true;
    }
    const EntryKeyEvent entryKey = ToEntryKeyEvent(key->key(), mods, key->text());
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the box types or edits with reach it before any shortcut of the same key.
        if (!box_->box().enabled() || !BoxWantsKey(entryKey)) return false;
        event->accept();
        return true;
    }
    // Keys the box declines pass on. A key it takes may change the text, so the button is
    // refreshed.
    if (!box_->PreviewKey(*key)) return false;
    updateGraphButton();
    return true;
}

}  // namespace quorvane
