#pragma once

#include <QWidget>
#include <string>

#include "games/common/GameBoardScreen.h"
#include "games/zoglets/GameLevel.h"

namespace quorvane {

class Clipboard;

// The board screen of the Zoglets game and replay screens (GameBoardScreen): the box of the level's
// length (25 characters in a Novice game, 38 in an Expert game) and a read-out column 176 pixels wide
// in the small-display layout. A maximised twin is wider than its form: the screen behind the board
// grows with it, so the labels behind the board's right edge have room.
class ZogletsBoardScreen : public GameBoardScreen {
    Q_OBJECT

public:
    ~ZogletsBoardScreen() override;

    GameLevel level() const { return level_; }
    std::string messageText() const;

protected:
    ZogletsBoardScreen(GameLevel level, bool twin, bool largeFonts, QWidget* parent);

    // Builds the shared parts; the box is measured (or set up for display only) and its width returned.
    int buildParts(Clipboard& clipboard, bool displayOnlyBox);

    void resizeEvent(QResizeEvent* event) override;

    GameLevel level_;
};

}  // namespace quorvane
