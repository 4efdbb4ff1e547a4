#pragma once

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>

#include "games/zoglets/ZogletsBoardScreen.h"
#include "games/zoglets/ZogletsLayouts.h"
#include "games/zoglets/ZogletsReplay.h"

namespace quorvane {

class BusyPointer;
class Clock;
class SessionSettings;
class ToneGenerator;

// "Zoglets Record Game": a stored game watched again shot by shot. The board is rebuilt from the
// record; each " Next Shot" shows the next stored equation in the display-only box ("Shot 1:" before
// it) and graphs it with the same engine calls as the game, so globs burst, tones play (as the sound
// switch says) and the score grows as they did. After the last shot the button reads "Next Game" while
// a teacher's queue goes on, otherwise "See Records" (and " &Cancel Replay" goes). Pressing it then, or
// Cancel Replay at any time, leaves through the leave handler. ZOReplayX, for small displays, is the
// same screen in its twin layout. It never writes anything.
class ZOReplay : public ZogletsBoardScreen {
    Q_OBJECT

public:
    struct Options {
        GameLevel level = GameLevel::Novice;
        bool twin = false;         // ZOReplayX
        bool queueGoesOn = false;  // a teacher's queue has games after this one
    };

    ZOReplay(Clipboard& clipboard, ToneGenerator& tones, Clock& clock, SessionSettings& settings,
             BusyPointer& busy, const GlobGameRecord& record, const std::string& playerName, Options options,
             QWidget* parent = nullptr);
    ~ZOReplay() override;

    // " Next Shot" (Enter), and " &Cancel Replay" (Esc).
    void nextShot();
    void cancelReplay();
    // Where the replay goes when it ends (cancelled: Cancel Replay) or is cancelled; the screen closes
    // after it.
    void setLeaveHandler(std::function<void(bool cancelled)> handler) { leaveHandler_ = std::move(handler); }

    // The keyboard goes to the board, so Enter and Esc reach the screen.
    void focusBoard();

    ZogletsReplay& model() { return *model_; }
    const ZOReplayLayout& layoutOfScreen() const { return layout_; }
    // Its buttons (button()): "btnNextShot", "btnCancelReplay".
    QLabel& shotLabel() { return *lblShot_; }
    QLabel& nameLabel() { return *lblRecName_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(Clipboard& clipboard, const std::string& playerName);
    void leave(bool cancelled);

    SessionSettings& settings_;
    BusyPointer& busy_;
    Options options_;
    ZOReplayLayout layout_;
    QLabel* lblShot_ = nullptr;
    QLabel* lblRecName_ = nullptr;
    QPushButton* btnNextShot_ = nullptr;
    QPushButton* btnCancelReplay_ = nullptr;
    bool leaving_ = false;
    std::unique_ptr<ZogletsReplay> model_;
    std::function<void(bool)> leaveHandler_;
};

}  // namespace quorvane
