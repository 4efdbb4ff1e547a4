#pragma once

#include <QRect>
#include <QSize>

#include "ui/GraphingScreenParts.h"

namespace quorvane {

// Where the controls of the Tracker game screen stand, in screen pixels. The plain layout (TRGame) puts
// "Probe:", the box and " Graph Equation" across the top, the message under them, the board on the
// right and a column on its left: the hidden count, the legend, the score, Switch and Forfeit (New Game
// where Switch stood); the mouse read-out is under the board. The column's foot stays free for the
// equations a forfeit reveals. The small-display layout (TRGameX) fits an 800 x 600 display: the box
// row at the foot, the board above it on the right and a narrow column on its left with the legend,
// the hidden count, the score, the buttons, a tall message box and the two-line read-out.
struct TRGameLayout {
    QSize form;
    GraphingScreenLayout parts;  // message, (caption unused), the box, " Graph Equation", the board
    QRect probeOrTracker;        // lblProbeOrTracker, its right edge 10 pixels left of the box
    QRect hiddenCount;           // shpFrameSayHidden with lblSayHidden in it
    QRect legend;                // picLegend
    QRect scoreFrame;            // shpScoreFrame with lblScoreTitle and lblShowScore
    QRect switchButton;
    QRect forfeit;
    QRect newGame;  // where Switch stood: they are never shown together
    QRect mouse;    // picMouseLoc
    // Where the first revealed equation's exponents stand (each further one 24 pixels higher): the
    // screen's inner height less 40, or the box's top edge in the small-display layout.
    int revealedTop = 0;
};

// The layout for a box boxWidth pixels wide.
TRGameLayout LayoutTRGame(int boxWidth, bool twin);

// Where the controls of the replay screen stand: as on the game screen without its buttons, with the
// player's name just above the board (plain) or at the top of the column (small display), and Next
// Shot and Cancel Replay where Switch and Forfeit stand.
struct TRReplayLayout {
    QSize form;
    GraphingScreenLayout parts;
    QRect probeOrTracker;
    QRect name;  // lblRecName
    QRect hiddenCount;
    QRect legend;
    QRect scoreFrame;
    QRect nextShot;
    QRect cancelReplay;
    QRect mouse;
};

TRReplayLayout LayoutTRReplay(int boxWidth, bool twin);

}  // namespace quorvane
