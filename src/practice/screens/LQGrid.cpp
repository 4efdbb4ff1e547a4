/*
 * Builds the practice screen's widgets and ties them to a PracticeModel, which decides what each
 * step does and which controls show. Control runs from a button, from Enter or from a box edit
 * into a method here, then into the model, and back through showControls, which copies the model's
 * PracticeControls onto the widgets. The model reaches back through the PracticeHost methods to
 * empty, focus or repaint the box. A WidgetTreeFilter sends the key and mouse events of every
 * child through eventFilter, so Enter and box keys work wherever the focus is, and the mouse
 * read-out clears when the pointer leaves the grid. The constructor's order matters: controls
 * before the model, and the model before showControls and the command hooks.
 */
#include "practice/screens/LQGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "entry/EquationBoxWidget.h"
#include "entry/QtEntryKeys.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/WidgetTreeFilter.h"
#include "practice/AnswerLayout.h"
#include "practice/PracticeTexts.h"
#include "ui/BoxScreenCommands.h"

namespace quorvane {

namespace {

// Passed as maxCells to the screen parts; setUpBox returns the box width measured for it.
constexpr int BoxCells = 29;

FontSpec Arial12() {
    return FontSpec{"Arial", 12, false, false};
}

// Copies one control's visibility and enabling from the model onto its button.
void Show(QPushButton* button, const ButtonState& state) {
    button->setVisible(state.visible);
    button->setEnabled(state.enabled);
}

}  // namespace

LQGrid::LQGrid(const PracticeStart& start, Clipboard& clipboard, Random& random, Options options,
               QWidget* parent)
    : QWidget(parent), options_(options) {
    // The twin registers as the plain screen.
    setObjectName(QStringLiteral("LQGrid"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Controls come first because the model takes the grid's and answer box's surfaces and the
    // message widget, which must already exist.
    buildControls(clipboard);

    model_ = std::make_unique<PracticeModel>(
        start, static_cast<PracticeHost&>(*this),
        PracticeModel::Surfaces{parts_->grid().surface(), picSeeAnswer_->surface()}, parts_->message(),
        random, options_.twin, options_.levelTableText);
    setWindowTitle(QString::fromStdString(model_->caption()));
    // Load sets up the first problem; showControls then mirrors the controls it leaves.
    model_->Load();
    showControls();

    BoxScreenCommands::Hooks hooks;
    hooks.edited = [this] { entryChanged(); };
    // The Edit commands reach the box only while the model enables entry.
    hooks.takesEdits = [this] { return model_->controls().entryEnabled; };
    commands_ = new BoxScreenCommands(*this, parts_->box(), std::move(hooks));

    // Keys and mouse moves of the screen's own widgets, wherever the focus is on it.
    new WidgetTreeFilter(*this, *this);
}

LQGrid::~LQGrid() = default;

QSize LQGrid::sizeHint() const {
    return layout_.form;
}

void LQGrid::buildControls(Clipboard& clipboard) {
    // A layout with box width 0 gives only the grid's size, which the parts need before the box
    // can measure itself; the second layout below uses the measured width.
    const LQGridLayout unmeasured = LayoutPractice(0, options_.twin);
    resize(unmeasured.form);
    GraphingScreenParts::Options parts;
    parts.kind = ScreenKind::Practice;
    parts.maxCells = BoxCells;
    parts.gridWidth = unmeasured.parts.grid.width();
    parts.gridHeight = unmeasured.parts.grid.height();
    parts.messagePoints = 12;
    parts.messageWraps = options_.twin;
    parts.gridName = "picGrid";
    parts_ = std::make_unique<GraphingScreenParts>(*this, clipboard, parts);
    parts_->equationCaption().setText(QString::fromLatin1(practice_text::EquationLabel));

    // The box measures itself for its 29 cells; the rest of the screen is placed around it.
    layout_ = LayoutPractice(parts_->setUpBox(), options_.twin);
    resize(layout_.form);
    // The twin fills the main window whatever its size.
    if (!options_.twin) setMinimumSize(layout_.form);
    parts_->place(layout_.parts);
    connect(&parts_->graphButton(), &QPushButton::clicked, this, &LQGrid::graphEquation);

    // Next Level and Another Problem share the Graph Equation rectangle (nextButton), so which one
    // is seen depends only on the visibility showControls applies.
    connect(addButton("btnNextLevel", practice_text::NextLevelButton, layout_.nextButton),
            &QPushButton::clicked, this, &LQGrid::nextLevel);
    connect(addButton("btnAnotherProblem", practice_text::AnotherProblemButton, layout_.nextButton),
            &QPushButton::clicked, this, &LQGrid::anotherProblem);
    connect(addButton("btnSeeAnswer", practice_text::SeeAnswerButton, layout_.seeAnswer),
            &QPushButton::clicked, this, &LQGrid::seeAnswer);
    connect(addButton("btnShowAsymptotes", practice_text::ShowAsymptotesButton, layout_.showAsymptotes),
            &QPushButton::clicked, this, &LQGrid::showAsymptotes);
    connect(addButton("btnRemoveGraphs", practice_text::RemoveGraphsButton, layout_.removeGraphs),
            &QPushButton::clicked, this, &LQGrid::removeGraphs);

    shpFrameLevel_ = new QFrame(this);
    shpFrameLevel_->setObjectName(QStringLiteral("shpFrameLevel"));
    shpFrameLevel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    shpFrameLevel_->setLineWidth(1);
    shpFrameLevel_->setGeometry(layout_.levelFrame);
    lblShowLevel_ = new QLabel(shpFrameLevel_);
    lblShowLevel_->setObjectName(QStringLiteral("lblShowLevel"));
    lblShowLevel_->setFont(toQFont(FontSpec{"Arial", 12, true, false}));
    lblShowLevel_->setAlignment(Qt::AlignCenter);
    // The label sits one pixel inside the frame on every side so the frame's 1-pixel border stays
    // uncovered.
    lblShowLevel_->setGeometry(1, 1, layout_.levelFrame.width() - 2, layout_.levelFrame.height() - 2);
    // Hidden until the model's levelBoxShown is set.
    shpFrameLevel_->hide();

    picSeeAnswer_ = new PlotSurfaceWidget(layout_.answer.width(), layout_.answer.height(), this);
    picSeeAnswer_->setObjectName(QStringLiteral("picSeeAnswer"));
    picSeeAnswer_->move(layout_.answer.topLeft());
    picSeeAnswer_->setFocusPolicy(Qt::NoFocus);
    picSeeAnswer_->surface().setFont(AnswerFont());
    picSeeAnswer_->surface().setPenColour(colours::Black);
    picSeeAnswer_->surface().clear();
    // Hidden until the model's answerShown is set.
    picSeeAnswer_->hide();

    picMouseLoc_ = new PlotSurfaceWidget(layout_.mouse.width(), layout_.mouse.height(), this);
    picMouseLoc_->setObjectName(QStringLiteral("picMouseLoc"));
    picMouseLoc_->move(layout_.mouse.topLeft());
    picMouseLoc_->setFocusPolicy(Qt::NoFocus);
    picMouseLoc_->surface().setFont(Arial12());
    picMouseLoc_->surface().setPenColour(colours::Black);
    picMouseLoc_->surface().clear();

    PlotSurfaceWidget& grid = parts_->grid();
    connect(&grid, &PlotSurfaceWidget::mouseMoved, this,
            [this](QPoint p, Qt::MouseButtons, Qt::KeyboardModifiers) { gridMouseMoved(p); });
    // A press on the grid drops any selection in the box.
    connect(&grid, &PlotSurfaceWidget::mousePressed, this,
            [this](QPoint, Qt::MouseButton, Qt::KeyboardModifiers) { clearEntrySelection(); });
}

QPushButton* LQGrid::addButton(const char* name, const char* caption, const QRect& place) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    // The keyboard stays with the box (or the grid once a problem is solved); Enter presses the
    // default button through the screen.
    b->setFocusPolicy(Qt::NoFocus);
    // Every button starts hidden; showControls reveals those the model marks visible.
    b->hide();
    return b;
}

QPushButton* LQGrid::button(const QString& name) const {
    // Searches direct children only, which covers the buttons addButton makes; an unknown name
    // gives null.
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

std::string LQGrid::messageText() const {
    return parts_->messageLabel().text().toStdString();
}

// ---------------------------------------------------------------- the steps

void LQGrid::graphEquation() {
    // The guard repeats the model's visibility and enabling, so a call from Enter or from a test
    // on a hidden or disabled button does nothing.
    if (!model_->controls().graphEquation.visible || !model_->controls().graphEquation.enabled) return;
    model_->GraphEquation(boxText());
    showControls();
}

void LQGrid::nextLevel() {
    // Only visibility is checked here, not enabling.
    if (!model_->controls().nextLevel.visible) return;
    model_->NextLevel();
    showControls();
    // After the step the keyboard goes back to the box.
    focusEntry();
}

void LQGrid::anotherProblem() {
    if (!model_->controls().anotherProblem.visible) return;
    model_->AnotherProblem();
    showControls();
    focusEntry();
}

void LQGrid::seeAnswer() {
    if (!model_->controls().seeAnswer.visible || !model_->controls().seeAnswer.enabled) return;
    model_->SeeAnswer();
    showControls();
    focusEntry();
}

void LQGrid::showAsymptotes() {
    if (!model_->controls().showAsymptotes.visible) return;
    model_->ShowAsymptotes();
    showControls();
}

void LQGrid::removeGraphs() {
    if (!model_->controls().removeGraphs.visible || !model_->controls().removeGraphs.enabled) return;
    model_->RemoveGraphs();
    showControls();
}

void LQGrid::pressDefault() {
    // Enter presses whichever button the model marks as default; None ignores it, and each target
    // still checks its own visibility.
    switch (model_->controls().defaultButton) {
        case PracticeButton::GraphEquation:
            graphEquation();
            break;
        case PracticeButton::NextLevel:
            nextLevel();
            break;
        case PracticeButton::AnotherProblem:
            anotherProblem();
            break;
        case PracticeButton::None:
            break;
    }
}

void LQGrid::entryChanged() {
    // Every edit hands the box's current text to the model so it can revise the controls.
    model_->EntryChanged(boxText());
    showControls();
}

void LQGrid::showControls() {
    const PracticeControls& c = model_->controls();
    Show(&parts_->graphButton(), c.graphEquation);
    Show(button(QStringLiteral("btnRemoveGraphs")), c.removeGraphs);
    Show(button(QStringLiteral("btnSeeAnswer")), c.seeAnswer);
    Show(button(QStringLiteral("btnShowAsymptotes")), c.showAsymptotes);
    Show(button(QStringLiteral("btnNextLevel")), c.nextLevel);
    Show(button(QStringLiteral("btnAnotherProblem")), c.anotherProblem);
    // At most one of these three is the Qt default, the one matching defaultButton.
    parts_->graphButton().setDefault(c.defaultButton == PracticeButton::GraphEquation);
    button(QStringLiteral("btnNextLevel"))->setDefault(c.defaultButton == PracticeButton::NextLevel);
    button(QStringLiteral("btnAnotherProblem"))
        ->setDefault(c.defaultButton == PracticeButton::AnotherProblem);

    parts_->box().setEnabled(c.entryEnabled);
    shpFrameLevel_->setVisible(c.levelBoxShown);
    lblShowLevel_->setText(QString::fromStdString(c.levelBoxText));
    picSeeAnswer_->setVisible(c.answerShown);
    // Clearing before hiding also tells the model that the mouse left the grid.
    if (!c.mouseReadoutShown) clearMouseLocation();
    picMouseLoc_->setVisible(c.mouseReadoutShown);
}

// ---------------------------------------------------------------- the box (PracticeHost)

void LQGrid::emptyEntry() {
    parts_->box().box().SetText("");
}

void LQGrid::clearEntrySelection() {
    parts_->box().box().editor().ClearSelection();
}

void LQGrid::focusEntry() {
    parts_->focusBox();
}

void LQGrid::focusGrid() {
    parts_->grid().setFocus(Qt::OtherFocusReason);
}

void LQGrid::redrawEntry() {
    // model_ is still null if this runs from inside the model's constructor, because the pointer
    // is set only after make_unique returns.
    if (model_) parts_->box().setEnabled(model_->controls().entryEnabled);
    parts_->box().box().Paint();
}

// ---------------------------------------------------------------- the mouse read-out

void LQGrid::gridMouseMoved(QPoint p) {
    const QRect& grid = layout_.parts.grid;
    // A point outside the grid's size counts as leaving it; e.g. x = 601 on the 601-wide grid.
    if (p.x() < 0 || p.y() < 0 || p.x() >= grid.width() || p.y() >= grid.height()) {
        clearMouseLocation();
        return;
    }
    // When the model gives no line, the read-out keeps whatever it last printed.
    if (const std::optional<std::string> line = model_->MouseOverGrid(p.x(), p.y()))
        printMouseLocation(*line);
}

void LQGrid::printMouseLocation(const std::string& line) {
    ImagePlotSurface& s = picMouseLoc_->surface();
    s.clear();
    if (!options_.twin) {
        // One line, centred in the height and 2 pixels from the left; e.g. a 24-pixel surface and
        // 16-pixel text give y = 4.
        s.moveTo(2, (s.height() - s.textHeight(line)) / 2);
        s.text(line);
        mouseText_ = line;
        return;
    }
    // The narrow column takes "Mouse is at" on a line of its own and the coordinates under it.
    const std::string lead = practice_text::MouseLead;
    // The offset is found in the lead text and applied to line, so line must begin with that lead;
    // first keeps the words before the coordinates, with trailing blanks dropped.
    const std::size_t x = lead.rfind("x = ");
    std::string first = line.substr(0, x);
    while (!first.empty() && first.back() == ' ')
        first.pop_back();
    const std::string second = line.substr(x);
    s.moveTo(2, 1);
    s.text(first);
    // The coordinates go 2 pixels under the first line.
    s.moveTo(2, 1 + s.textHeight(first) + 2);
    s.text(second);
    mouseText_ = first + " " + second;
}

void LQGrid::clearMouseLocation() {
    // The model is told every time, but the surface is cleared only when something was printed, so
    // repeated moves off the grid do not redraw it.
    model_->MouseLeftGrid();
    if (mouseText_.empty()) return;
    picMouseLoc_->surface().clear();
    mouseText_.clear();
}

void LQGrid::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The white box on the white screen needs an edge to be seen.
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // Growing the rectangle one pixel up and left makes the stroked outline fall one pixel outside
    // the box on every side.
    painter.drawRect(parts_->box().geometry().adjusted(-1, -1, 0, 0));
}

// ---------------------------------------------------------------- keys

bool LQGrid::isOnScreen(QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A widget belongs to the screen if it is the screen or any descendant; objects that are not
    // widgets never do.
    return widget == this || isAncestorOf(widget);
}

bool LQGrid::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        // Returning true for either key event keeps it from the watched widget.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (isOnScreen(watched) && screenKey(event)) return true;
            break;
        case QEvent::Enter:
        case QEvent::MouseMove:
            // The mouse went from the grid onto another control (or the screen itself).
            if (watched != &parts_->grid() && isOnScreen(watched)) clearMouseLocation();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

bool LQGrid::screenKey(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Enter with Ctrl or Alt is left to other handlers.
    const bool ctrlOrAlt = mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::AltModifier);
    if (!ctrlOrAlt && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        event->accept();
        // Enter is accepted both as an override and as a press, but the default is pressed only on
        // the press, so one Enter acts once.
        if (event->type() == QEvent::KeyPress) pressDefault();
        return true;
    }
    EquationBoxWidget& box = parts_->box();
    // While the model disables entry, keys take their normal path.
    if (!box.isEnabled()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the box types or edits with reach it before any shortcut of the same key.
        if (!BoxWantsKey(ToEntryKeyEvent(key->key(), mods, key->text()))) return false;
        event->accept();
        return true;
    }
    // PreviewKey tells whether the box took the key; only then is the edit reported to the model.
    if (!box.PreviewKey(*key)) return false;
    entryChanged();
    return true;
}

}  // namespace quorvane
