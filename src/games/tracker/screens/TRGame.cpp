/*
 * Runs a Tracker game on screen around a TrackerGame model. The constructor builds the controls,
 * wraps the dialogs so the Records see the screen up to date, wires the Records offer into the
 * game's services, opens the model with the handed-over choice, and hooks up the equation box's
 * commands and blink timer. Graph Equation, Switch, Forfeit and edits call the model and, once it
 * has acted, showControls, which copies the model's TrackerControls onto the widgets, so the model
 * decides which controls are shown and enabled. The screen also serves the model as its
 * TrackerEntryHost for clearing, focusing and pointing in the entry box.
 */
#include "games/tracker/screens/TRGame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "entry/EquationBoxWidget.h"
#include "games/tracker/TrackerTexts.h"
#include "platform/BusyPointer.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/WidgetTreeFilter.h"
#include "ui/BoxScreenCommands.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// Sets visibility and enabling together; enabled defaults to true, so a plain call shows an
// enabled widget.
void Show(QWidget* widget, bool visible, bool enabled = true) {
    widget->setVisible(visible);
    widget->setEnabled(enabled);
}

// Dialogs that bring the screen up to date before each box: a won game is offered to the Records in
// the middle of its last shot, and the board, the hidden count and the buttons are seen behind the box.
class RefreshingDialogs : public Dialogs {
public:
    // refresh runs before every message and askText box; the file pickers below pass straight
    // through without it.
    RefreshingDialogs(Dialogs& dialogs, std::function<void()> refresh)
        : dialogs_(dialogs), refresh_(std::move(refresh)) {}

    DialogAnswer message(const std::string& text, const std::string& title, DialogButtons buttons,
                         DialogIcon icon) override {
        refresh_();
        return dialogs_.message(text, title, buttons, icon);
    }
    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override {
        return dialogs_.openFile(title, filter, startPath);
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override {
        return dialogs_.saveFile(title, filter, startPath);
    }
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& initial, int maxLength) override {
        refresh_();
        return dialogs_.askText(prompt, title, initial, maxLength);
    }

private:
    Dialogs& dialogs_;
    std::function<void()> refresh_;
};

}  // namespace

TRGame::TRGame(const TrackerScreenServices& services, SessionSettings& settings, BusyPointer& busy,
               const Options& options, QWidget* parent)
    : TrackerBoardScreen(options.twin, settings.largeFonts(), parent),
      settings_(settings),
      busy_(busy),
      dialogs_(services.dialogs),
      options_(options) {
    // The twin registers as the plain screen.
    setObjectName(QStringLiteral("TRGame"));
    setWindowTitle(QString::fromLatin1(tracker_text::Title));
    // buildControls must come before the model and showControls, which use btnSwitch_, btnForfeit_
    // and btnNewGame_.
    buildControls(services.clipboard);

    // Wraps the services' dialogs and name prompt together with this screen.
    gameDialogs_ = std::make_unique<GameScreenDialogs>(services.dialogs, services.askName, *this);
    recordsDialogs_ = std::make_unique<RefreshingDialogs>(*gameDialogs_, [this] {
        // model_ is only made further down, so a box raised before then skips the refresh.
        if (!model_) return;
        showHiddenCount(model_->hiddenCountCaption());
        showControls();
    });
    // The Records access raises its boxes through the refreshing wrapper, so the board behind them
    // is current.
    access_ = std::make_unique<RecordsAccess>(services.files, services.clock, *recordsDialogs_, busy);
    // The offer holds a copy of the Records file path; graphEquation renews it before each shot.
    offer_.reset(
        new RecordsOfferServices{*access_, settings.records.games.gamesFile, settings.random(), busy});

    TrackerServices game{settings.random()};
    // The game keeps a raw pointer into offer_; offer_ is declared before model_, so it is
    // destroyed after the model.
    game.records = offer_.get();
    game.busy = &busy;
    model_ = std::make_unique<TrackerGame>(
        TrackerViews{gridWidget().surface(), boardCopy(), message(), scoreLine()},
        static_cast<TrackerEntryHost&>(*this), game, twin());
    model_->Open(options.choice, settings.largeFonts());
    showHiddenCount(model_->hiddenCountCaption());
    drawLegend(model_->legend());
    showControls();

    BoxScreenCommands::Hooks hooks;
    hooks.edited = [this] { entryChanged(); };
    // Box edits are taken only while the game is not over and the controls enable the entry.
    hooks.takesEdits = [this] { return !model_->over() && model_->controls().entryEnabled; };
    commands_ = new BoxScreenCommands(*this, parts_->box(), std::move(hooks));

    // The blink timer of the box also prints the axis labels after the board was drawn afresh.
    connect(&parts_->box().tmrEqArrow(), &QTimer::timeout, this, &TRGame::tick);
    // Keys and mouse moves of the screen's own widgets, wherever the focus is on it.
    new WidgetTreeFilter(*this, *this);
}

TRGame::~TRGame() = default;

void TRGame::buildControls(Clipboard& clipboard) {
    // The layout depends on the box width that buildParts returns and on the twin flag.
    const int boxWidth = buildParts(clipboard, false);
    layout_ = LayoutTRGame(boxWidth, twin());
    placeParts({layout_.form, layout_.parts, layout_.probeOrTracker, layout_.hiddenCount, layout_.legend,
                layout_.scoreFrame, layout_.mouse});

    QPushButton& graph = parts_->graphButton();
    graph.setFont(toQFont(FontSpec{"Arial", 10, true, false}));
    connect(&graph, &QPushButton::clicked, this, &TRGame::graphEquation);
    btnSwitch_ = addButton("btnSwitch", tracker_text::SwitchToTracker, layout_.switchButton);
    // The Switch button is painted red; its caption comes from the controls in showControls.
    PaintButton(*btnSwitch_, "#FF0000");
    connect(btnSwitch_, &QPushButton::clicked, this, &TRGame::switchShot);
    btnForfeit_ = addButton("btnForfeit", " &Forfeit", layout_.forfeit);
    connect(btnForfeit_, &QPushButton::clicked, this, &TRGame::forfeit);
    btnNewGame_ = addButton("btnNewGame", " &New Game", layout_.newGame);
    // New Game stays hidden until the controls show it once the game is over.
    btnNewGame_->hide();
    connect(btnNewGame_, &QPushButton::clicked, this, &TRGame::newGame);

    PlotSurfaceWidget& grid = gridWidget();
    connect(&grid, &PlotSurfaceWidget::mouseMoved, this,
            [this](QPoint p, Qt::MouseButtons, Qt::KeyboardModifiers) {
                // The read-out follows the mouse only while the controls show it; model_ is
                // checked because the connection is made before the model exists.
                if (model_ && model_->controls().mouseReadoutShown) showMouseLocation(p);
            });
    connect(&grid, &PlotSurfaceWidget::mousePressed, this,
            [this](QPoint, Qt::MouseButton, Qt::KeyboardModifiers) { clearEntrySelection(); });
}

// ---------------------------------------------------------------- the entry host

void TRGame::clearEntry() {
    EquationBox& box = parts_->box().box();
    box.editor().ClearEntry();
    // Paint makes the box show that it is now empty.
    box.Paint();
}

void TRGame::clearEntrySelection() {
    parts_->box().box().editor().ClearSelection();
}

void TRGame::focusGrid() {
    gridWidget().setFocus(Qt::OtherFocusReason);
}

void TRGame::showEntryPointer(bool shown) {
    EntryEditor& editor = parts_->box().box().editor();
    if (shown)
        editor.ShowPointer();
    else
        editor.HidePointer();
}

// ---------------------------------------------------------------- the steps

void TRGame::graphEquation() {
    const TrackerControls& c = model_->controls();
    // Enter also reaches here, so the controls and the game's end are checked again before a shot.
    if (!c.graphEquationShown || !c.graphEquationEnabled || model_->over()) return;
    // The Records file as it is now.
    offer_->file = settings_.records.games.gamesFile;
    const TrackerShotReport report = model_->GraphEquation(boxText());
    // When the model did nothing, the screen is left as it was.
    if (!report.acted) return;
    // The shot drew over the axis labels; tick reprints them.
    axisLabelsOverdrawn();
    showHiddenCount(model_->hiddenCountCaption());
    if (report.won) {
        clearMouseLocation();
        // The game may have been offered to the Records: the message line shows the wait no more.
        focusGrid();
    }
    showControls();
}

void TRGame::switchShot() {
    // Acts only while the button is visible, so a call when it is hidden does nothing.
    if (!btnSwitch_->isVisible()) return;
    model_->Switch();
    showControls();
}

void TRGame::forfeit() {
    if (!btnForfeit_->isVisible()) return;
    // When Forfeit returns false the game goes on and only the controls are refreshed.
    if (!model_->Forfeit(dialogs_)) {
        showControls();
        return;
    }
    clearMouseLocation();
    // After a forfeit the hidden count's caption is emptied.
    showHiddenCount("");
    // The equations still hidden, printed on the screen under the board's side; the backdrop keeps
    // them through every repaint.
    DrawRevealedEquations(backdrop(), model_->revealed(), layout_.revealedTop);
    axisLabelsOverdrawn();
    showControls();
    focusGrid();
}

void TRGame::newGame() {
    if (!btnNewGame_->isVisible()) return;
    // The busy pointer is held while the handler opens the next screen.
    BusyScope busy(busy_);
    if (newGameHandler_) newGameHandler_();
}

void TRGame::entryChanged() {
    // Each edit passes the box's whole text to the model, which may change the controls.
    model_->EquationChanged(boxText());
    showControls();
}

void TRGame::showControls() {
    const TrackerControls& c = model_->controls();
    probeOrTrackerLabel().setText(QString::fromStdString(c.probeOrTrackerLabel));
    probeOrTrackerLabel().setVisible(c.probeOrTrackerLabelShown);
    btnSwitch_->setText(QString::fromStdString(c.switchCaption));
    Show(&parts_->graphButton(), c.graphEquationShown, c.graphEquationEnabled);
    btnSwitch_->setVisible(c.switchShown);
    btnForfeit_->setVisible(c.forfeitShown);
    btnNewGame_->setVisible(c.newGameShown);
    parts_->box().setVisible(c.entryShown);
    // The box is enabled only when it is shown as well.
    parts_->box().setEnabled(c.entryEnabled && c.entryShown);
    messageLabel().setVisible(c.messageShown);
    mouseLocation().setVisible(c.mouseReadoutShown);
    scoreFrame().setVisible(c.scoreShown);
    // The hidden count is only hidden here; this method never shows it again.
    if (!c.hiddenCountShown) hiddenCountFrame().hide();
    update();
}

void TRGame::tick() {
    // Runs on each timeout of the box's blink timer.
    redrawAxisLabels();
}

void TRGame::mousePressEvent(QMouseEvent* event) {
    // A click on the screen's background.
    clearEntrySelection();
    // The base screen still gets the press.
    TrackerBoardScreen::mousePressEvent(event);
}

// ---------------------------------------------------------------- keys

bool TRGame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        // Both ShortcutOverride and KeyPress go through screenKey, so the screen can claim Enter
        // before any shortcut takes it; other events go to followMouseOffBoard.
        case QEvent::KeyPress:
            // Only keys aimed at this screen's own widgets are handled here.
            if (isOnScreen(watched) && screenKey(event)) return true;
            break;
        default:
            followMouseOffBoard(watched, event);
            break;
    }
    // Keys that were not claimed, and every other event, fall through to the base screen.
    return TrackerBoardScreen::eventFilter(watched, event);
}

bool TRGame::screenKey(QEvent* event) {
    if (ScreenKeyOf(*static_cast<QKeyEvent*>(event)) == ScreenKey::Enter) {
        // Enter presses " Graph Equation" while it is enabled; otherwise it is swallowed.
        event->accept();
        // Enter is claimed on ShortcutOverride too, but the shot is taken only on KeyPress, so one
        // press graphs once.
        if (event->type() == QEvent::KeyPress) graphEquation();
        return true;
    }
    EquationBoxWidget& box = parts_->box();
    // Other keys go to the box only while it is enabled and visible; otherwise they are left
    // unhandled.
    if (!box.isEnabled() || !box.isVisible()) return false;
    // Edits made by the key are reported through entryChanged, like edits from the commands.
    return giveKeyToBox(event, [this] { entryChanged(); });
}

}  // namespace quorvane
