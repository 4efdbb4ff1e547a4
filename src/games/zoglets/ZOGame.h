#pragma once

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>

#include "games/common/RecordsOffer.h"
#include "games/common/frmMakeName.h"
#include "games/zoglets/GridPictureCopy.h"
#include "games/zoglets/ZogletsBoardScreen.h"
#include "games/zoglets/ZogletsGame.h"
#include "games/zoglets/ZogletsLayouts.h"
#include "games/zoglets/ZogletsScreenServices.h"
#include "records/RecordsAccess.h"

namespace quorvane {

class BusyPointer;
class ScreenCommands;
class SessionSettings;

// The Zoglets game screen: "Your Shot :" and the equation box (25 characters in a Novice game, 38 in an
// Expert game), " Graph Equation", the board with its globs (and an Expert game's absorbers), the
// score, " &Undo Last Shot" (red; Esc), " &Remove Graphs", " Re&start Game" (grey), " &New Game" once
// the game is over, the message line and the mouse read-out. The game itself is the ZogletsGame model;
// the screen forwards the keys and clicks, shows the model's controls, keeps the hidden copy of the
// board picture, asks the restart question, offers a finished game to the Records, and saves the game
// (File > "&Save..."). ZOGameX, for small displays, is the same screen in its twin layout.
class ZOGame : public ZogletsBoardScreen {
    Q_OBJECT

public:
    struct Options {
        GameLevel level = GameLevel::Novice;
        bool twin = false;  // ZOGameX
        // A saved game that File > Open has read and checked: the screen opens on it (its board
        // rebuilt, its shots re-played, the equation being typed back in the box) instead of on a new
        // random board. Its level is the record's.
        const GlobGameRecord* saved = nullptr;
    };

    // A new game with a new random board, or the saved game.
    ZOGame(const ZogletsScreenServices& services, SessionSettings& settings, BusyPointer& busy,
           Options options, QWidget* parent = nullptr);
    ~ZOGame() override;

    // --- What the buttons, Enter and Esc do
    void graphEquation();
    void undoLastShot();
    void removeGraphs();
    void restartGame();
    void newGame();
    // File > "&Save...".
    void save();

    // " &New Game" opens the next screen through this (the registration sets it).
    void setNewGameHandler(std::function<void()> handler) { newGameHandler_ = std::move(handler); }

    ZogletsGame& model() { return *model_; }
    const ZOGameLayout& layoutOfScreen() const { return layout_; }
    ScreenCommands* commands() const { return commands_; }
    // Its buttons (button()): "btnOK", "btnUndoLastShot", "btnRemoveGraphs", "btnRestartGame",
    // "btnNewGame".
    QLabel& yourShotLabel() {
        return level_ == GameLevel::Expert ? *lblExpertYourShot_ : *lblNoviceYourShot_;
    }
    QLabel* findLabel(const QString& name) const;
    const GridPictureCopy& pictureCopy() const { return *pictureCopy_; }
    void focusEquationBox() { parts_->focusBox(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildControls(Clipboard& clipboard);
    void restore(const GlobGameRecord& record);
    void showControls();
    void entryChanged();
    void gameOver();
    bool screenKey(QEvent* event);
    void tick();
    void focusGrid();
    void clearBoxSelection();

    SessionSettings& settings_;
    BusyPointer& busy_;
    FileSystem& files_;
    Options options_;
    ZOGameLayout layout_;
    QLabel* lblNoviceYourShot_ = nullptr;
    QLabel* lblExpertYourShot_ = nullptr;
    QPushButton* btnUndoLastShot_ = nullptr;
    QPushButton* btnRemoveGraphs_ = nullptr;
    QPushButton* btnRestartGame_ = nullptr;
    QPushButton* btnNewGame_ = nullptr;
    std::unique_ptr<GridPictureCopy> pictureCopy_;
    std::unique_ptr<GameScreenDialogs> dialogs_;
    std::unique_ptr<RecordsAccess> access_;
    std::unique_ptr<RecordsOfferServices> offer_;
    std::unique_ptr<ZogletsGame> model_;
    ScreenCommands* commands_ = nullptr;
    std::function<void()> newGameHandler_;
};

}  // namespace quorvane
