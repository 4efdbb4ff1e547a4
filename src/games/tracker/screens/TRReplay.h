#pragma once

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>

#include "games/tracker/TrackerReplay.h"
#include "games/tracker/screens/TrackerBoardScreen.h"
#include "games/tracker/screens/TrackerLayouts.h"

namespace quorvane {

class BusyPointer;
class Dialogs;
class SessionSettings;

// "Tracker Record Game": a stored Tracker game watched again shot by shot. The hidden graphs are
// rebuilt from the record; each " Next Shot" shows the next stored shot in the display-only box with
// "Probe:" or "Tracker:" before it, marks its crossings or draws and judges it as the game did, shows
// the running score and says what the next shot will be. At its end (every graph found, the stored
// history cut short, or a damaged record, each of the last two with its box) the button reads "Next
// Game" while a teacher's queue goes on, otherwise "See Records" (and " &Cancel Replay" goes). Pressing
// it then, or Cancel Replay at any time, leaves through the leave handler. TRReplayX, for small
// displays, is the same screen in its twin layout. It never writes anything.
class TRReplay : public TrackerBoardScreen {
    Q_OBJECT

public:
    struct Options {
        TrackerMode mode = TrackerMode::Novice;  // the section's kind of game
        bool twin = false;                       // TRReplayX
        bool queueGoesOn = false;                // a teacher's queue has games after this one
    };

    TRReplay(Clipboard& clipboard, Dialogs& dialogs, SessionSettings& settings, BusyPointer& busy,
             const TrackerGameRecord& record, const std::string& playerName, Options options,
             QWidget* parent = nullptr);
    ~TRReplay() override;

    // A record that cannot be replayed at all says so in its box, once the screen is shown; the replay
    // then stands at its end.
    void showOpeningNotice();

    // " Next Shot" (Enter), and " &Cancel Replay" (Esc).
    void nextShot();
    void cancelReplay();
    // Where the replay goes when it ends or is cancelled (cancelled: Cancel Replay); the screen closes
    // after it.
    void setLeaveHandler(std::function<void(bool cancelled)> handler) { leaveHandler_ = std::move(handler); }

    TrackerReplay& model() { return *model_; }
    const TRReplayLayout& layoutOfScreen() const { return layout_; }
    QLabel& nameLabel() { return *lblRecName_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(Clipboard& clipboard, const std::string& playerName);
    void showEnd();
    void leave(bool cancelled);

    Dialogs& dialogs_;
    BusyPointer& busy_;
    Options options_;
    TRReplayLayout layout_;
    QLabel* lblRecName_ = nullptr;
    QPushButton* btnNextShot_ = nullptr;
    QPushButton* btnCancelReplay_ = nullptr;
    bool leaving_ = false;
    bool opened_ = false;
    std::unique_ptr<TrackerReplay> model_;
    std::function<void(bool)> leaveHandler_;
};

}  // namespace quorvane
