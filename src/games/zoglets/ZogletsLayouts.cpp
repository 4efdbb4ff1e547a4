/*
 * Works out where each control of the Zoglets game and replay screens stands, in pixels, for two
 * layouts; the twin flag of the two public functions picks one. The plain builders centre the
 * equation box across a form at least as wide as the board plus its right-hand column, and put the
 * score and buttons right of the 601 x 481 board. The twin builders stack the caption, score,
 * buttons, message and read-out in a 176-pixel column left of the board. Each builder works from
 * boxWidth alone and keeps no state between calls.
 */
#include "games/zoglets/ZogletsLayouts.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr int GridWidth = 601;
constexpr int GridHeight = 481;
constexpr int BoxHeight = 30;
constexpr int CaptionWidth = 96;
constexpr int CaptionGap = 10;
constexpr int ButtonWidth = 130;

// The plain screens: the box centred across the screen, with room for its caption on the left and
// " Graph Equation" on the right.
int PlainWidth(int boxWidth, int columnRight) {
    // The box needs room on each side for a 130-pixel button, a 10-pixel gap and an 8-pixel
    // margin, which is 148 per side. With a 300-pixel box that is 596, less than the 795 the plain
    // column needs (22 + 601 + 14 + 150 + 8). So the form widens only for boxes wider than 499
    // pixels.
    return std::max(columnRight, boxWidth + 2 * (ButtonWidth + 10 + 8));
}

ZOGameLayout PlainGame(int boxWidth) {
    ZOGameLayout l;
    // Room on the left for the "-10" label, which starts left of the board.
    const int gridLeft = 22;
    const int gridTop = 84;
    const int column = gridLeft + GridWidth + 14;
    const int columnWidth = 150;
    // Height is board top 84 + board 481 + 10 gap + 24 read-out + 6 margin = 605.
    l.form = QSize(PlainWidth(boxWidth, column + columnWidth + 8), gridTop + GridHeight + 10 + 24 + 6);

    // Centres the box in the form. For example, a form 795 wide and a box 300 wide give boxLeft
    // 247, which puts the caption at 247 - 10 - 96 = 141.
    const int boxLeft = (l.form.width() - boxWidth) / 2;
    l.parts.box = QPoint(boxLeft, 8);
    l.yourShot = QRect(boxLeft - CaptionGap - CaptionWidth, 8, CaptionWidth, BoxHeight);
    l.parts.equationCaption = l.yourShot;
    l.parts.graphButton = QRect(boxLeft + boxWidth + 10, 8, ButtonWidth, BoxHeight);
    l.parts.message = QRect(8, 46, l.form.width() - 16, 30);
    l.parts.grid = QRect(gridLeft, gridTop, GridWidth, GridHeight);

    l.scoreFrame = QRect(column, gridTop, columnWidth, 66);
    // The buttons start 22 pixels under the 66-pixel score frame and are 30 pixels tall, 40 apart.
    // That puts Undo at y 172, Remove Graphs at 212 and Restart at 252.
    int y = gridTop + 66 + 22;
    for (QRect* button : {&l.undoLastShot, &l.removeGraphs, &l.restartGame}) {
        *button = QRect(column, y, columnWidth, 30);
        y += 40;
    }
    l.newGame = l.undoLastShot;
    // Clear of the "-8" label, which ends below the board.
    l.mouse = QRect(gridLeft, gridTop + GridHeight + 10, GridWidth, 24);
    return l;
}

ZOGameLayout TwinGame(int boxWidth) {
    ZOGameLayout l;
    const int column = 4;
    const int columnWidth = 176;
    const int gridLeft = column + columnWidth + 6;
    // The "8" label starts above the board, clear of the box.
    const int gridTop = 44;
    // Comes to 791 x 533: the column, the board and small margins.
    l.form = QSize(gridLeft + GridWidth + 4, gridTop + GridHeight + 8);

    // The box starts right after the caption: 4 + 96 + 10 = 110.
    const int boxLeft = column + CaptionWidth + CaptionGap;
    l.parts.box = QPoint(boxLeft, 4);
    l.yourShot = QRect(column, 4, CaptionWidth, BoxHeight);
    l.parts.equationCaption = l.yourShot;
    l.parts.graphButton = QRect(boxLeft + boxWidth + 6, 4, 124, BoxHeight);
    l.parts.grid = QRect(gridLeft, gridTop, GridWidth, GridHeight);

    l.scoreFrame = QRect(column, gridTop, columnWidth, 58);
    // The buttons start at 44 + 58 + 10 = 112 and are 26 pixels tall, 32 apart (112, 144, 176).
    // This leaves y at 208 for the message below.
    int y = gridTop + 58 + 10;
    for (QRect* button : {&l.undoLastShot, &l.removeGraphs, &l.restartGame}) {
        *button = QRect(column, y, columnWidth, 26);
        y += 32;
    }
    l.newGame = l.undoLastShot;
    // The read-out on two lines at the foot of the column, the message above it.
    l.mouse = QRect(column, gridTop + GridHeight - 44, columnWidth, 44);
    const int messageTop = y + 8;
    // The message fills the gap between the buttons and the read-out. It starts at 208 + 8 = 216
    // and is 481 - 8 - 216 = 257 tall.
    l.parts.message = QRect(column, messageTop, columnWidth, l.mouse.top() - 8 - messageTop);
    return l;
}

ZOReplayLayout PlainReplay(int boxWidth) {
    ZOReplayLayout l;
    const int gridLeft = 22;
    const int gridTop = 112;
    const int column = gridLeft + GridWidth + 14;
    const int columnWidth = 150;
    // The width rule is the same as the game's, but the board sits lower (112) to make room for
    // the name label. The height is 112 + 481 + 40 = 633.
    l.form = QSize(PlainWidth(boxWidth, column + columnWidth + 8), gridTop + GridHeight + 10 + 24 + 6);

    const int boxLeft = (l.form.width() - boxWidth) / 2;
    l.parts.box = QPoint(boxLeft, 8);
    l.shot = QRect(boxLeft - CaptionGap - CaptionWidth, 8, CaptionWidth, BoxHeight);
    l.parts.equationCaption = l.shot;
    // An empty rectangle, because the replay has no Graph Equation button.
    l.parts.graphButton = QRect();
    l.parts.message = QRect(8, 46, l.form.width() - 16, 30);
    l.parts.grid = QRect(gridLeft, gridTop, GridWidth, GridHeight);
    // Its bottom 5 pixels above the board, its left edge 10 pixels left of the board's.
    l.name = QRect(gridLeft - 10, gridTop - 5 - 26, GridWidth, 26);

    l.scoreFrame = QRect(column, gridTop, columnWidth, 66);
    l.nextShot = QRect(column, gridTop + 66 + 22, columnWidth, 30);
    // QRect::bottom() is top + height - 1, so Next Shot at 200 ends at 229 and Cancel Replay
    // starts at 240.
    l.cancelReplay = QRect(column, l.nextShot.bottom() + 11, columnWidth, 30);
    l.mouse = QRect(gridLeft, gridTop + GridHeight + 10, GridWidth, 24);
    return l;
}

ZOReplayLayout TwinReplay(int boxWidth) {
    ZOReplayLayout l;
    const int column = 4;
    const int columnWidth = 176;
    const int gridLeft = column + columnWidth + 6;
    const int gridTop = 44;
    l.form = QSize(gridLeft + GridWidth + 4, gridTop + GridHeight + 8);

    const int boxLeft = column + CaptionWidth + CaptionGap;
    l.parts.box = QPoint(boxLeft, 4);
    l.shot = QRect(column, 4, CaptionWidth, BoxHeight);
    l.parts.equationCaption = l.shot;
    l.parts.graphButton = QRect();
    l.parts.grid = QRect(gridLeft, gridTop, GridWidth, GridHeight);
    (void)boxWidth;

    l.name = QRect(column, gridTop, columnWidth, 46);
    // The name fills the column's top 46 pixels beside the board. The score frame, Next Shot and
    // Cancel Replay each follow below the previous control's bottom edge.
    l.scoreFrame = QRect(column, l.name.bottom() + 7, columnWidth, 58);
    l.nextShot = QRect(column, l.scoreFrame.bottom() + 11, columnWidth, 26);
    l.cancelReplay = QRect(column, l.nextShot.bottom() + 7, columnWidth, 26);
    l.mouse = QRect(column, gridTop + GridHeight - 44, columnWidth, 44);
    const int messageTop = l.cancelReplay.bottom() + 9;
    l.parts.message = QRect(column, messageTop, columnWidth, l.mouse.top() - 8 - messageTop);
    return l;
}

}  // namespace

ZOGameLayout LayoutZOGame(int boxWidth, bool twin) {
    return twin ? TwinGame(boxWidth) : PlainGame(boxWidth);
}

ZOReplayLayout LayoutZOReplay(int boxWidth, bool twin) {
    return twin ? TwinReplay(boxWidth) : PlainReplay(boxWidth);
}

}  // namespace quorvane
