/*
 * Runs one game of Zoglets by linking the ZogletsGame model to the widgets on screen. The
 * constructor first builds the labels and buttons. It then creates the picture copy, the dialogs,
 * the Records access and the offer services, since the model points at them. Last it builds the
 * model and either restores a saved record or deals a new board. Each action (a button, Enter, Esc
 * or an edit in the box) calls the model and then showControls, which copies the model's
 * ZogletsControls flags onto the widgets. The model alone therefore decides what is visible and
 * enabled. A WidgetTreeFilter sends the keys of every child widget through eventFilter.
 */
#include "games/zoglets/ZOGame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "entry/EntryText.h"
#include "entry/EquationBoxWidget.h"
#include "games/zoglets/SavedGameFile.h"
#include "games/zoglets/ZogletsMessages.h"
#include "platform/BusyPointer.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/WidgetTreeFilter.h"
#include "ui/BoxScreenCommands.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// Sets visibility and enablement together, because showControls gets these two as a shown/enabled
// pair from the model for each button.
void Show(QPushButton* button, bool visible, bool enabled) {
    button->setVisible(visible);
    button->setEnabled(enabled);
}

}  // namespace

// The order of steps matters: buildControls builds the grid that the picture copy and the model
// draw on, and the model needs offer_ to exist first. showControls can only run once both the
// buttons and the model exist.
ZOGame::ZOGame(const ZogletsScreenServices& services, SessionSettings& settings, BusyPointer& busy,
               Options options, QWidget* parent)
    : ZogletsBoardScreen(options.level, options.twin, settings.largeFonts(), parent),
      settings_(settings),
      busy_(busy),
      files_(services.files),
      options_(options) {
    // The twin registers as the plain screen.
    setObjectName(QStringLiteral("ZOGame"));
    setWindowTitle(QString::fromLatin1(kZogletsTitle));
    buildControls(services.clipboard);

    // gridWidget() only exists once buildControls, through buildParts, has built the board.
    pictureCopy_ = std::make_unique<GridPictureCopy>(gridWidget().surface());
    dialogs_ = std::make_unique<GameScreenDialogs>(services.dialogs, services.askName, *this);
    access_ = std::make_unique<RecordsAccess>(services.files, services.clock, *dialogs_, busy);
    // The members are declared in the order pictureCopy_, dialogs_, access_, offer_, model_, so
    // they are destroyed in reverse. The model goes first, then each service before the one it
    // holds a reference to.
    offer_.reset(
        new RecordsOfferServices{*access_, settings.records.games.gamesFile, settings.random(), busy});

    ZogletsServices game{settings.random()};
    game.engine = EngineServices{&services.tones, &services.clock, settings.soundOn};
    game.holdClock = &services.clock;
    game.busy = &busy;
    // A raw pointer into offer_. It stays valid because model_ is destroyed before offer_.
    game.records = offer_.get();
    // Before the offer's questions: the read-out goes and the box is out of use.
    game.gameEnding = [this] {
        clearMouseLocation();
        mouseLocation().hide();
        parts_->box().setEnabled(false);
    };
    // The model draws on the grid surface and writes to the message line and the score line. It
    // keeps its board snapshot in the screen's picture copy.
    model_ = std::make_unique<ZogletsGame>(
        ZogletsViews{gridWidget().surface(), parts_->message(), scoreLine(), *pictureCopy_}, game);
    // NewGame uses the level from the options, while Restore takes the level from the saved
    // record.
    if (options.saved)
        restore(*options.saved);
    else
        model_->NewGame(options.level);
    // Brings the buttons and the box into line with the model's starting flags.
    showControls();

    BoxScreenCommands::Hooks hooks;
    hooks.save = [this] { save(); };
    hooks.edited = [this] { entryChanged(); };
    // Edit commands are refused once the model has disabled the box, for example after the game
    // ends.
    hooks.takesEdits = [this] { return model_->controls().equationBoxEnabled; };
    commands_ = new BoxScreenCommands(*this, parts_->box(), std::move(hooks));

    // The blink timer of the box also prints the axis labels after the board was drawn afresh.
    connect(&parts_->box().tmrEqArrow(), &QTimer::timeout, this, &ZOGame::tick);
    // Keys and mouse moves of the screen's own widgets, wherever the focus is on it.
    new WidgetTreeFilter(*this, *this);
}

ZOGame::~ZOGame() = default;

void ZOGame::buildControls(Clipboard& clipboard) {
    const int boxWidth = buildParts(clipboard, false);
    // The measured box width feeds the layout, so the box has to be built before any geometry is
    // placed.
    layout_ = LayoutZOGame(boxWidth, twin());
    placeBoard(layout_.form, layout_.parts, layout_.scoreFrame, layout_.mouse);

    const QFont caption = toQFont(FontSpec{"Arial", 12, true, false});
    // Both labels are built at the same geometry, and only the one for this screen's level is
    // shown. yourShotLabel picks between them the same way.
    auto yourShot = [&](const char* name) {
        auto* label = new QLabel(QStringLiteral("Your Shot :"), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(layout_.yourShot);
        return label;
    };
    lblNoviceYourShot_ = yourShot("lblNoviceYourShot");
    lblExpertYourShot_ = yourShot("lblExpertYourShot");
    lblNoviceYourShot_->setVisible(level_ == GameLevel::Novice);
    lblExpertYourShot_->setVisible(level_ == GameLevel::Expert);

    QPushButton& graph = parts_->graphButton();
    graph.setFont(toQFont(FontSpec{"Arial", 10, true, false}));
    connect(&graph, &QPushButton::clicked, this, &ZOGame::graphEquation);
    // Each button gets the object name that button() looks it up by.
    btnUndoLastShot_ = addButton("btnUndoLastShot", " &Undo Last Shot", layout_.undoLastShot);
    PaintButton(*btnUndoLastShot_, "#FF0000");
    connect(btnUndoLastShot_, &QPushButton::clicked, this, &ZOGame::undoLastShot);
    btnRemoveGraphs_ = addButton("btnRemoveGraphs", " &Remove Graphs", layout_.removeGraphs);
    connect(btnRemoveGraphs_, &QPushButton::clicked, this, &ZOGame::removeGraphs);
    btnRestartGame_ = addButton("btnRestartGame", " Re&start Game", layout_.restartGame);
    PaintButton(*btnRestartGame_, "#C0C0C0");
    connect(btnRestartGame_, &QPushButton::clicked, this, &ZOGame::restartGame);
    btnNewGame_ = addButton("btnNewGame", " &New Game", layout_.newGame);
    // Hidden until the model sets newGameShown at the end of the game.
    btnNewGame_->hide();
    connect(btnNewGame_, &QPushButton::clicked, this, &ZOGame::newGame);

    PlotSurfaceWidget& grid = gridWidget();
    connect(&grid, &PlotSurfaceWidget::mouseMoved, this,
            [this](QPoint p, Qt::MouseButtons, Qt::KeyboardModifiers) {
                // The mouse read-out stops once the game is over, because gameOver clears and
                // hides it.
                if (!model_->over()) showMouseLocation(p);
            });
    connect(&grid, &PlotSurfaceWidget::mousePressed, this,
            [this](QPoint, Qt::MouseButton, Qt::KeyboardModifiers) { clearBoxSelection(); });
}

QLabel* ZOGame::findLabel(const QString& name) const {
    // findChild searches all descendants by object name and returns nullptr when none matches.
    return findChild<QLabel*>(name);
}

void ZOGame::restore(const GlobGameRecord& record) {
    // The model rebuilds the board and replays the stored shots before the box is filled in.
    model_->Restore(record);
    // The box takes the equation being typed, cut to its cells, the pointer at its end; it is the
    // first entry of its undo history.
    const int cells = equationBoxLength(model_->level());
    EquationBoxWidget& box = parts_->box();
    // Non-printable characters are dropped first, then the text is cut to the box's cell count. A
    // saved equation longer than the box keeps only its first cells.
    box.box().SetText(entry_text::FirstCells(entry_text::PrintableOnly(model_->equationText()), cells));
    box.box().entry().undoCount = 0;
    box.SetUpEntry(cells);
    box.move(layout_.parts.box);
    // The model's equation is reset to what the box really holds, which may be shorter than the
    // saved text. graphEquationEnabled then follows the box.
    model_->EquationChanged(boxText());
    showControls();
}

// ---------------------------------------------------------------- the steps

void ZOGame::graphEquation() {
    const ZogletsControls& c = model_->controls();
    // These are the same checks the model makes, so a guarded press also leaves the focus and
    // selection alone.
    if (!c.graphEquationShown || !c.graphEquationEnabled || model_->over()) return;
    parts_->focusBox();
    clearBoxSelection();
    // The Records file and the sound switch as they are now.
    offer_->file = settings_.records.games.gamesFile;
    model_->SetSoundOn(settings_.soundOn);
    const ShotReport report = model_->GraphEquation(boxText());
    // After the last shot the game-over steps run instead. The pointer is shown again only while
    // the box still takes input.
    if (report.gameOver) {
        gameOver();
    } else if (parts_->box().isEnabled()) {
        parts_->box().box().editor().ShowPointer();
    }
    showControls();
}

void ZOGame::gameOver() {
    // Hides the read-out and the box pointer, then gives the grid the keyboard focus, since the
    // box is now disabled.
    clearMouseLocation();
    mouseLocation().hide();
    parts_->box().box().editor().HidePointer();
    showControls();
    focusGrid();
}

void ZOGame::undoLastShot() {
    // Tests the widget state that showControls set, so Esc does nothing while the button is hidden
    // or greyed. The model still applies its own checks, such as the hold time after an undo.
    if (!btnUndoLastShot_->isVisible() || !btnUndoLastShot_->isEnabled()) return;
    parts_->focusBox();
    model_->UndoLastShot();
    showControls();
}

void ZOGame::removeGraphs() {
    if (!btnRemoveGraphs_->isVisible() || !btnRemoveGraphs_->isEnabled()) return;
    parts_->focusBox();
    model_->RemoveGraphs();
    showControls();
}

void ZOGame::restartGame() {
    if (!model_->controls().restartGameEnabled) return;
    EquationBox& box = parts_->box().box();
    if (parts_->box().isEnabled()) parts_->focusBox();
    // The pointer is hidden while the question is open. On No it comes back only if it was shown
    // before.
    const bool pointerShown = box.entry().pointerActive;
    box.editor().HidePointer();
    if (!ZogletsGame::AskRestart(*dialogs_)) {
        if (pointerShown) box.editor().ShowPointer();
        focusGrid();
        return;
    }
    // Read before RestartGame clears over_. A finished game had hidden the read-out, so it is
    // shown again.
    const bool wasOver = model_->over();
    model_->RestartGame();
    if (wasOver) mouseLocation().show();
    showControls();
    // The box is repainted and its pointer shown for the fresh game, then the box takes the focus.
    box.Paint();
    box.editor().ShowPointer();
    parts_->focusBox();
}

void ZOGame::newGame() {
    if (!btnNewGame_->isVisible()) return;
    // The busy pointer lasts for the whole handler call. Nothing happens if no handler was set.
    BusyScope busy(busy_);
    if (newGameHandler_) newGameHandler_();
}

void ZOGame::save() {
    const std::optional<std::string> path = AskSavedGamePath(*dialogs_, settings_.savedWorkPath);
    // An empty optional means no path was chosen, and nothing is saved.
    if (!path) return;
    // The path is remembered before writing, so it is kept even if the write fails.
    settings_.savedWorkPath = *path;
    FileStatus written;
    {
        // The inner block ends the busy pointer before the write result is reported in a dialog.
        BusyScope busy(busy_);
        // The record is built from the model plus the text now in the box.
        written = WriteSavedGame(files_, *path, model_->RecordForSaving(boxText(), settings_.random()));
    }
    ReportSavedGameWrite(*dialogs_, written);
}

void ZOGame::entryChanged() {
    // Each edit passes the box text to the model. An empty box disables Graph Equation unless the
    // game is over.
    model_->EquationChanged(boxText());
    showControls();
}

void ZOGame::showControls() {
    const ZogletsControls& c = model_->controls();
    Show(&parts_->graphButton(), c.graphEquationShown, c.graphEquationEnabled);
    Show(btnUndoLastShot_, c.undoLastShotShown, c.undoLastShotEnabled);
    Show(btnRemoveGraphs_, c.removeGraphsShown, c.removeGraphsEnabled);
    // Restart Game only changes enablement, and New Game only changes visibility.
    btnRestartGame_->setEnabled(c.restartGameEnabled);
    btnNewGame_->setVisible(c.newGameShown);
    parts_->box().setEnabled(c.equationBoxEnabled);
}

void ZOGame::tick() {
    // The blink timer calls this over and over. The model clears its flag after every redraw of
    // the board, so the labels are drawn once after each redraw.
    if (model_->gridLabelsDrawn()) return;
    drawAxisLabels();
    model_->setGridLabelsDrawn(true);
}

void ZOGame::focusGrid() {
    gridWidget().setFocus(Qt::OtherFocusReason);
}

void ZOGame::clearBoxSelection() {
    parts_->box().box().editor().ClearSelection();
}

void ZOGame::mousePressEvent(QMouseEvent* event) {
    // A click on the screen's background.
    clearBoxSelection();
    // Passes the press on so the base screen still handles it.
    ZogletsBoardScreen::mousePressEvent(event);
}

// ---------------------------------------------------------------- keys

bool ZOGame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        // ShortcutOverride is accepted too, so Enter and Esc are not taken by shortcuts. Only the
        // KeyPress carries out the action.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // Keys count only for widgets on this screen, and a handled key stops there.
            if (isOnScreen(watched) && screenKey(event)) return true;
            break;
        default:
            // Keys never reach followMouseOffBoard, but every other event does.
            followMouseOffBoard(watched, event);
            break;
    }
    return ZogletsBoardScreen::eventFilter(watched, event);
}

bool ZOGame::screenKey(QEvent* event) {
    // screenKey sees both event types, and only a press may act.
    const bool press = event->type() == QEvent::KeyPress;
    switch (ScreenKeyOf(*static_cast<QKeyEvent*>(event))) {
        case ScreenKey::Enter:
            // Enter presses " Graph Equation" while it is enabled; otherwise it is swallowed.
            event->accept();
            if (press) graphEquation();
            return true;
        case ScreenKey::Escape:
            // Esc is " &Undo Last Shot".
            event->accept();
            if (press) undoLastShot();
            return true;
        case ScreenKey::Other:
            break;
    }
    // While the box is disabled, other keys pass on to the base filter.
    if (!parts_->box().isEnabled()) return false;
    // Keys the box takes are followed by entryChanged, so the model and the buttons track the
    // text.
    return giveKeyToBox(event, [this] { entryChanged(); });
}

}  // namespace quorvane
