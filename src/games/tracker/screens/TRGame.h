#pragma once

#include <QPushButton>
#include <functional>
#include <memory>

#include "games/common/RecordsOffer.h"
#include "games/common/frmMakeName.h"
#include "games/tracker/TrackerChoice.h"
#include "games/tracker/TrackerGame.h"
#include "games/tracker/screens/TrackerBoardScreen.h"
#include "games/tracker/screens/TrackerLayouts.h"
#include "games/tracker/screens/TrackerScreenServices.h"
#include "records/RecordsAccess.h"

namespace quorvane {

class BusyPointer;
class ScreenCommands;
class SessionSettings;

// The Tracker game screen: "Probe:" or "Tracker:" and the equation box (29 characters), " Graph
// Equation", the board with the marks of the Probes and the graphs of the Trackers, the hidden count,
// the legend, the score (Novice and Expert games), " &Switch to Tracker" / " &Switch to Probe" (red),
// " &Forfeit", " &New Game" once the game is over, the message line and the mouse read-out. The game
// itself is the TrackerGame model; the screen forwards keys and clicks, shows the model's controls,
// keeps the hidden copy of the board, offers a won Novice or Expert game to the Records and prints the
// equations a forfeit reveals. TRGameX, for small displays, is the same screen in its twin layout.
class TRGame : public TrackerBoardScreen, private TrackerEntryHost {
    Q_OBJECT

public:
    struct Options {
        TrackerChoice choice;
        bool twin = false;  // TRGameX
    };

    // A new game of the hand-over. A broken level table throws LevelTableError before the screen is
    // shown.
    TRGame(const TrackerScreenServices& services, SessionSettings& settings, BusyPointer& busy,
           const Options& options, QWidget* parent = nullptr);
    ~TRGame() override;

    // --- What the buttons and Enter do
    void graphEquation();
    void switchShot();
    void forfeit();
    void newGame();

    // " &New Game" opens the choice screen again through this (the registration sets it).
    void setNewGameHandler(std::function<void()> handler) { newGameHandler_ = std::move(handler); }

    TrackerGame& model() { return *model_; }
    const TRGameLayout& layoutOfScreen() const { return layout_; }
    ScreenCommands* commands() const { return commands_; }
    void focusEquationBox() { parts_->focusBox(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // TrackerEntryHost
    void clearEntry() override;
    void clearEntrySelection() override;
    void focusEntry() override { parts_->focusBox(); }
    void focusGrid() override;
    void showEntryPointer(bool shown) override;

    void buildControls(Clipboard& clipboard);
    void showControls();
    void entryChanged();
    bool screenKey(QEvent* event);
    void tick();

    SessionSettings& settings_;
    BusyPointer& busy_;
    Dialogs& dialogs_;
    Options options_;
    TRGameLayout layout_;
    QPushButton* btnSwitch_ = nullptr;
    QPushButton* btnForfeit_ = nullptr;
    QPushButton* btnNewGame_ = nullptr;
    std::unique_ptr<GameScreenDialogs> gameDialogs_;
    // The Records' dialogs, which show the screen as the game left it before each box.
    std::unique_ptr<Dialogs> recordsDialogs_;
    std::unique_ptr<RecordsAccess> access_;
    std::unique_ptr<RecordsOfferServices> offer_;
    std::unique_ptr<TrackerGame> model_;
    ScreenCommands* commands_ = nullptr;
    std::function<void()> newGameHandler_;
};

}  // namespace quorvane
