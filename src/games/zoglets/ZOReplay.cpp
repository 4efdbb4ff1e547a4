/*
 * Plays back a stored Zoglets game one shot at a time on the same board screen as the game. The
 * constructor builds the display-only box, the labels and two buttons. It then opens the record in
 * a ZogletsReplay model and starts the axis-label ticks. Each nextShot moves the model on by one
 * stored shot and shows its caption and equation. Once the model is finished, the next press
 * leaves instead. leave runs once only because of leaving_: it stops the ticks, calls the leave
 * handler and closes the window. eventFilter maps Enter and Esc to the two buttons.
 */
#include "games/zoglets/ZOReplay.h"

#include <QKeyEvent>

#include "entry/EquationBoxWidget.h"
#include "games/common/GameScreenWindows.h"
#include "platform/BusyPointer.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/WidgetTreeFilter.h"
#include "ui/SessionSettings.h"

namespace quorvane {

ZOReplay::ZOReplay(Clipboard& clipboard, ToneGenerator& tones, Clock& clock, SessionSettings& settings,
                   BusyPointer& busy, const GlobGameRecord& record, const std::string& playerName,
                   Options options, QWidget* parent)
    : ZogletsBoardScreen(options.level, options.twin, settings.largeFonts(), parent),
      settings_(settings),
      busy_(busy),
      options_(options) {
    // The twin registers as the plain screen.
    setObjectName(QStringLiteral("ZOReplay"));
    setWindowTitle(QStringLiteral("Zoglets Record Game"));
    buildControls(clipboard, playerName);

    // The model draws on the grid and writes to the message and score lines. Its tones follow the
    // sound setting.
    model_ = std::make_unique<ZogletsReplay>(
        ZogletsReplay::Views{gridWidget().surface(), parts_->message(), scoreLine()},
        EngineServices{&tones, &clock, settings.soundOn});
    model_->Open(record, options.level);
    // Paired with stopAxisLabelTicks in leave.
    startAxisLabelTicks();

    new WidgetTreeFilter(*this, *this);
}

ZOReplay::~ZOReplay() = default;

void ZOReplay::buildControls(Clipboard& clipboard, const std::string& playerName) {
    // True builds the box for display only, so the stored equations can be shown but not edited.
    const int boxWidth = buildParts(clipboard, true);
    layout_ = LayoutZOReplay(boxWidth, twin());
    placeBoard(layout_.form, layout_.parts, layout_.scoreFrame, layout_.mouse);
    // A replay fires no equations of its own, so it has no graph button.
    parts_->graphButton().hide();
    // Shown with the first shot.
    parts_->box().hide();

    const QFont bold12 = toQFont(FontSpec{"Arial", 12, true, false});
    lblShot_ = new QLabel(QStringLiteral("Shot "), this);
    lblShot_->setObjectName(QStringLiteral("lblShot"));
    lblShot_->setFont(bold12);
    lblShot_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblShot_->setGeometry(layout_.shot);
    // Hidden until the first shot, along with the box.
    lblShot_->hide();

    lblRecName_ = new QLabel(QString::fromStdString(playerName), this);
    lblRecName_->setObjectName(QStringLiteral("lblRecName"));
    lblRecName_->setFont(bold12);
    // Plain text, so the player's name is never read as rich text.
    lblRecName_->setTextFormat(Qt::PlainText);
    lblRecName_->setWordWrap(twin());
    // The twin wraps the name and aligns it to the top. The plain layout keeps it on one line at
    // the bottom.
    lblRecName_->setAlignment(twin() ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignBottom));
    lblRecName_->setGeometry(layout_.name);

    btnNextShot_ = addButton("btnNextShot", " Next Shot", layout_.nextShot);
    connect(btnNextShot_, &QPushButton::clicked, this, &ZOReplay::nextShot);
    btnCancelReplay_ = addButton("btnCancelReplay", " &Cancel Replay", layout_.cancelReplay);
    PaintButton(*btnCancelReplay_, "#FF0000");
    connect(btnCancelReplay_, &QPushButton::clicked, this, &ZOReplay::cancelReplay);

    PlotSurfaceWidget& grid = gridWidget();
    connect(&grid, &PlotSurfaceWidget::mouseMoved, this,
            [this](QPoint p, Qt::MouseButtons, Qt::KeyboardModifiers) { showMouseLocation(p); });
}

void ZOReplay::focusBoard() {
    gridWidget().setFocus(Qt::OtherFocusReason);
}

void ZOReplay::nextShot() {
    // Presses that arrive while the screen is leaving are ignored.
    if (leaving_) return;
    gridWidget().setFocus(Qt::OtherFocusReason);
    if (model_->finished()) {
        // A press after the last shot leaves without cancelling.
        leave(false);
        return;
    }
    {
        BusyScope busy(busy_);
        // Before the first shot the count is 0, so the first press reveals the shot label and the
        // box.
        if (model_->currentShot() == 0) {
            lblShot_->show();
            parts_->box().show();
        }
        // The sound switch is read again for every shot.
        model_->SetSoundOn(settings_.soundOn);
        model_->NextShot();
        lblShot_->setText(QString::fromStdString(model_->shotCaption()));
        parts_->box().box().SetText(model_->currentEquation());
        // The shot has drawn over the axis labels, so they are marked for redrawing.
        axisLabelsOverdrawn();
    }
    // Checked after the shot, so the caption changes as soon as the last stored shot has been
    // shown. Cancel Replay stays only while a queue goes on.
    if (model_->finished()) {
        btnNextShot_->setText(QString::fromStdString(ZogletsReplay::FinishedCaption(options_.queueGoesOn)));
        if (!options_.queueGoesOn) btnCancelReplay_->hide();
    }
}

void ZOReplay::cancelReplay() {
    // Once the button is hidden, Esc no longer cancels.
    if (!btnCancelReplay_->isVisible()) return;
    leave(true);
}

void ZOReplay::leave(bool cancelled) {
    if (leaving_) return;
    // Set first, so a call made again during the handler or the close returns at once.
    leaving_ = true;
    stopAxisLabelTicks();
    // The busy pointer covers both the handler and the closing of the window.
    BusyScope busy(busy_);
    if (leaveHandler_) leaveHandler_(cancelled);
    CloseScreenWindow(*this);
}

bool ZOReplay::eventFilter(QObject* watched, QEvent* event) {
    // Only KeyPress is handled here, with no ShortcutOverride step.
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
    // Every event, keys included, is passed on for the mouse read-out.
    followMouseOffBoard(watched, event);
    return ZogletsBoardScreen::eventFilter(watched, event);
}

}  // namespace quorvane
