/*
 * Replays a stored Tracker game shot by shot around a TrackerReplay model. The constructor builds
 * the controls and opens the record in the model, going straight to the end state when the record
 * can't be opened; showOpeningNotice then tells the player. Next Shot and Enter step the model and
 * copy its controls onto the widgets, and once every stored shot is replayed the same button
 * leaves. Cancel Replay and Escape leave at once; leave runs only once, tells the leave handler
 * whether it was a cancel, stops the axis-label ticks and closes the window.
 */
#include "games/tracker/screens/TRReplay.h"

#include <QKeyEvent>

#include "entry/EquationBoxWidget.h"
#include "games/common/GameScreenWindows.h"
#include "platform/BusyPointer.h"
#include "platform/Dialogs.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/WidgetTreeFilter.h"
#include "ui/SessionSettings.h"

namespace quorvane {

TRReplay::TRReplay(Clipboard& clipboard, Dialogs& dialogs, SessionSettings& settings, BusyPointer& busy,
                   const TrackerGameRecord& record, const std::string& playerName, Options options,
                   QWidget* parent)
    : TrackerBoardScreen(options.twin, settings.largeFonts(), parent),
      dialogs_(dialogs),
      busy_(busy),
      options_(options) {
    // The twin registers as the plain screen.
    setObjectName(QStringLiteral("TRReplay"));
    setWindowTitle(QStringLiteral("Tracker Record Game"));
    buildControls(clipboard, playerName);

    model_ = std::make_unique<TrackerReplay>(
        TrackerReplay::Views{gridWidget().surface(), boardCopy(), message(), scoreLine()}, twin());
    // When opening fails, showEnd puts the finished caption on Next Shot right away, so its first
    // press leaves.
    opened_ = model_->Open(record, options.mode, settings.largeFonts());
    showHiddenCount(model_->hiddenCountCaption());
    drawLegend(model_->legend());
    if (!opened_) showEnd();
    // The ticks that reprint the axis labels run until leave stops them.
    startAxisLabelTicks();

    new WidgetTreeFilter(*this, *this);
}

TRReplay::~TRReplay() = default;

void TRReplay::buildControls(Clipboard& clipboard, const std::string& playerName) {
    const int boxWidth = buildParts(clipboard, true);
    layout_ = LayoutTRReplay(boxWidth, twin());
    placeParts({layout_.form, layout_.parts, layout_.probeOrTracker, layout_.hiddenCount, layout_.legend,
                layout_.scoreFrame, layout_.mouse});
    // The Graph Equation button is never used in a replay.
    parts_->graphButton().hide();
    // Shown with the first shot.
    parts_->box().hide();
    probeOrTrackerLabel().hide();

    lblRecName_ = new QLabel(QString::fromStdString(playerName), this);
    lblRecName_->setObjectName(QStringLiteral("lblRecName"));
    lblRecName_->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    // Plain text, so the player's name is never read as markup.
    lblRecName_->setTextFormat(Qt::PlainText);
    // In the twin layout the name wraps and hangs from the top; otherwise it sits on the bottom.
    lblRecName_->setWordWrap(twin());
    lblRecName_->setAlignment(twin() ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignBottom));
    lblRecName_->setGeometry(layout_.name);

    btnNextShot_ = addButton("btnNextShot", " Next Shot", layout_.nextShot);
    btnCancelReplay_ = addButton("btnCancelReplay", " &Cancel Replay", layout_.cancelReplay);
    PaintButton(*btnCancelReplay_, "#FF0000");
    connect(btnNextShot_, &QPushButton::clicked, this, &TRReplay::nextShot);
    connect(btnCancelReplay_, &QPushButton::clicked, this, &TRReplay::cancelReplay);

    PlotSurfaceWidget& grid = gridWidget();
    // Unlike the game screen, the read-out always follows the mouse.
    connect(&grid, &PlotSurfaceWidget::mouseMoved, this,
            [this](QPoint p, Qt::MouseButtons, Qt::KeyboardModifiers) { showMouseLocation(p); });
}

void TRReplay::showOpeningNotice() {
    // Speaks only after a failed open, and only when the model has a notice.
    if (opened_ || !model_->notice()) return;
    const ReplayNotice& notice = *model_->notice();
    dialogs_.message(notice.text, notice.title, DialogButtons::Ok, DialogIcon::Warning);
}

void TRReplay::nextShot() {
    // Once leaving has begun, further presses and Enter are ignored.
    if (leaving_) return;
    gridWidget().setFocus(Qt::OtherFocusReason);
    // At the end, or once every stored shot is replayed, the press leaves without counting as a
    // cancel.
    if (model_->atEnd() || model_->shotsReplayed() == model_->storedShots()) {
        leave(false);
        return;
    }
    ReplayedTrackerShot shot;
    {
        // The busy scope covers the shot and the redraw and ends before any notice box is raised.
        BusyScope busy(busy_);
        shot = model_->NextShot();
        const TrackerReplayControls& c = model_->controls();
        probeOrTrackerLabel().setText(QString::fromStdString(c.probeOrTrackerLabel));
        probeOrTrackerLabel().setVisible(c.probeOrTrackerLabelShown);
        parts_->box().setVisible(c.entryShown);
        // The box's text changes only for a shot that acted with an equation; otherwise the
        // previous text stays.
        if (shot.acted && !shot.equation.empty()) parts_->box().box().SetText(shot.equation);
        messageLabel().setVisible(c.messageShown);
        showHiddenCount(model_->hiddenCountCaption());
        axisLabelsOverdrawn();
        update();
    }
    if (shot.notice)
        dialogs_.message(shot.notice->text, shot.notice->title, DialogButtons::Ok, DialogIcon::None);
    // After the last shot the button takes the finished caption for the next press.
    if (model_->atEnd() || model_->shotsReplayed() == model_->storedShots()) showEnd();
}

void TRReplay::showEnd() {
    btnNextShot_->setText(QString::fromStdString(TrackerReplay::FinishedCaption(options_.queueGoesOn)));
    // Cancel Replay stays only when the queue goes on.
    if (!options_.queueGoesOn) btnCancelReplay_->hide();
}

void TRReplay::cancelReplay() {
    // Escape also reaches here, so a hidden Cancel Replay button does nothing.
    if (!btnCancelReplay_->isVisible()) return;
    leave(true);
}

void TRReplay::leave(bool cancelled) {
    // Guards against leaving twice, e.g. a second press while the handler runs.
    if (leaving_) return;
    leaving_ = true;
    stopAxisLabelTicks();
    BusyScope busy(busy_);
    if (leaveHandler_) leaveHandler_(cancelled);
    CloseScreenWindow(*this);
}

bool TRReplay::eventFilter(QObject* watched, QEvent* event) {
    // Enter and Escape are handled only on KeyPress of the screen's own widgets, and both are
    // consumed.
    if (event->type() == QEvent::KeyPress && isOnScreen(watched)) {
        switch (ScreenKeyOf(*static_cast<QKeyEvent*>(event))) {
            case ScreenKey::Enter:
                nextShot();
                return true;
            case ScreenKey::Escape:
                cancelReplay();
                return true;
            case ScreenKey::Other:
                break;
        }
    }
    // Every other event still goes through followMouseOffBoard and then the base screen.
    followMouseOffBoard(watched, event);
    return TrackerBoardScreen::eventFilter(watched, event);
}

}  // namespace quorvane
