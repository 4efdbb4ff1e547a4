#pragma once

#include <QRect>
#include <QSize>

#include "ui/GraphingScreenParts.h"

namespace quorvane {

// Where the controls of the Zoglets game screen stand, in screen pixels. The plain layout (ZOGame)
// puts the score and the buttons in a column right of the board, the message above it and the mouse
// read-out under it; the small-display layout (ZOGameX) fits an 800 x 600 display: the score, the
// buttons, the message (a tall box with word wrap) and the two-line read-out in a narrow column left of
// the board.
struct ZOGameLayout {
    QSize form;
    GraphingScreenLayout parts;  // message, (caption unused), the box, " Graph Equation", the board
    QRect yourShot;              // "Your Shot :", its right edge 10 pixels left of the box
    QRect scoreFrame;            // shpScoreFrame with lblScoreTitle and lblShowScore in it
    QRect undoLastShot;
    QRect removeGraphs;
    QRect restartGame;
    QRect newGame;  // where Undo Last Shot stood: they are never shown together
    QRect mouse;    // picMouseLoc
};

// The layout for a box boxWidth pixels wide (0 before the box has measured itself).
ZOGameLayout LayoutZOGame(int boxWidth, bool twin);

// Where the controls of the replay screen stand: the plain layout (ZOReplay) names the player just
// above the board; the small-display layout (ZOReplayX) puts the name, the score, the buttons, the
// message and the read-out in a column left of the board.
struct ZOReplayLayout {
    QSize form;
    GraphingScreenLayout parts;  // message, (caption unused), the box, (no Graph Equation), the board
    QRect shot;                  // lblShot, its right edge 10 pixels left of the box
    QRect name;                  // lblRecName
    QRect scoreFrame;
    QRect nextShot;
    QRect cancelReplay;
    QRect mouse;
};

ZOReplayLayout LayoutZOReplay(int boxWidth, bool twin);

}  // namespace quorvane
