/*
 * Computes the pixel rectangles for the Tracker game and replay screens in two layouts, plain and
 * twin, from the width of the equation box. The board is fixed at 601 x 481. The plain layouts put
 * the box row across the top, centred on the form, with a 250-pixel column left of the board. The
 * twin layouts put the box row under the board and stack a 168-pixel column beside it, ending with
 * a message box that fills the room left above the read-out. Each column rectangle is placed from
 * the bottom of the one above it, so changing one height shifts everything below.
 */
#include "games/tracker/screens/TrackerLayouts.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr int GridWidth = 601;
constexpr int GridHeight = 481;
constexpr int BoxHeight = 30;
constexpr int LabelWidth = 90;
constexpr int LabelGap = 10;
constexpr int ButtonWidth = 130;

// The plain screens' column left of the board.
constexpr int PlainColumn = 8;
constexpr int PlainColumnWidth = 250;
// Room between the column and the board for the "-10" label, which starts left of the board.
constexpr int PlainGridLeft = PlainColumn + PlainColumnWidth + 22;

// The small-display screens' column, clear of the "-10" label, which starts 12 pixels left of the board.
constexpr int TwinColumn = 4;
constexpr int TwinColumnWidth = 168;
constexpr int TwinGridLeft = TwinColumn + TwinColumnWidth + 14;
constexpr int TwinGridTop = 4;
constexpr int TwinBoxTop = TwinGridTop + GridHeight + 6;

// "Probe:", the box and (when wanted) " Graph Equation" centred across a plain screen at y.
void PlainBoxRow(int formWidth, int boxWidth, bool button, GraphingScreenLayout& parts, QRect& label) {
    // The row's width is the label, the gap and the box, plus a 10-pixel gap and the button when
    // there is one; a 300-pixel box with the button gives 90 + 10 + 300 + 10 + 130 = 540.
    const int total = LabelWidth + LabelGap + boxWidth + (button ? 10 + ButtonWidth : 0);
    // The row is centred, but kept at least 8 pixels from the left edge when it is wider than the
    // form.
    const int left = std::max(8, (formWidth - total) / 2);
    label = QRect(left, 8, LabelWidth, BoxHeight);
    // The caption rectangle is the same one as the Probe/Tracker label's.
    parts.equationCaption = label;
    parts.box = QPoint(left + LabelWidth + LabelGap, 8);
    parts.graphButton = button ? QRect(parts.box.x() + boxWidth + 10, 8, ButtonWidth, BoxHeight) : QRect();
}

int PlainWidth(int boxWidth) {
    // This takes the wider of the board with its column and the box row with a button and margins.
    // The board side is 280 + 601 + 10 = 891, and the row exceeds it only for a box wider than
    // 635.
    return std::max(PlainGridLeft + GridWidth + 10, LabelWidth + LabelGap + boxWidth + 10 + ButtonWidth + 16);
}

// The small-display box row at the foot, under the board.
void TwinBoxRow(int boxWidth, bool button, GraphingScreenLayout& parts, QRect& label) {
    // TwinBoxTop is 4 + 481 + 6 = 491, which is 6 pixels below the board.
    label = QRect(TwinColumn, TwinBoxTop, LabelWidth, BoxHeight);
    parts.equationCaption = label;
    parts.box = QPoint(TwinColumn + LabelWidth + LabelGap, TwinBoxTop);
    // The twin graph button is 124 wide and stands 6 pixels right of the box.
    parts.graphButton = button ? QRect(parts.box.x() + boxWidth + 6, TwinBoxTop, 124, BoxHeight) : QRect();
}

TRGameLayout PlainGame(int boxWidth) {
    TRGameLayout l;
    const int gridTop = 84;
    // The form's height is the board top of 84, the board's 481, a 10-pixel gap, the 24-pixel
    // read-out and a 6-pixel margin, 605 in all.
    l.form = QSize(PlainWidth(boxWidth), gridTop + GridHeight + 10 + 24 + 6);
    PlainBoxRow(l.form.width(), boxWidth, true, l.parts, l.probeOrTracker);
    l.parts.message = QRect(8, 46, l.form.width() - 16, 30);
    l.parts.grid = QRect(PlainGridLeft, gridTop, GridWidth, GridHeight);

    const int x = PlainColumn, w = PlainColumnWidth;
    l.hiddenCount = QRect(x, gridTop, w, 76);
    // QRect::bottom is top + height - 1, so adding 11 leaves a 10-pixel gap: the count covers
    // 84..159 and the legend starts at 170.
    l.legend = QRect(x, l.hiddenCount.bottom() + 11, w, 50);
    l.scoreFrame = QRect(x, l.legend.bottom() + 11, w, 66);
    l.switchButton = QRect(x, l.scoreFrame.bottom() + 15, w, 30);
    l.forfeit = QRect(x, l.switchButton.bottom() + 11, w, 30);
    l.newGame = l.switchButton;
    l.mouse = QRect(PlainGridLeft, gridTop + GridHeight + 10, GridWidth, 24);
    // Revealed equations start 40 pixels above the form's foot: 605 - 40 = 565.
    l.revealedTop = l.form.height() - 40;
    return l;
}

TRGameLayout TwinGame(int boxWidth) {
    TRGameLayout l;
    // With TwinGridLeft = 4 + 168 + 14 = 186, the twin form is 186 + 601 + 4 = 791 wide and 491 +
    // 30 + 6 = 527 high.
    l.form = QSize(TwinGridLeft + GridWidth + 4, TwinBoxTop + BoxHeight + 6);
    TwinBoxRow(boxWidth, true, l.parts, l.probeOrTracker);
    l.parts.grid = QRect(TwinGridLeft, TwinGridTop, GridWidth, GridHeight);

    const int x = TwinColumn, w = TwinColumnWidth;
    l.legend = QRect(x, TwinGridTop, w, 50);
    l.hiddenCount = QRect(x, l.legend.bottom() + 5, w, 64);
    l.scoreFrame = QRect(x, l.hiddenCount.bottom() + 7, w, 58);
    l.switchButton = QRect(x, l.scoreFrame.bottom() + 7, w, 26);
    l.forfeit = QRect(x, l.switchButton.bottom() + 7, w, 26);
    l.newGame = l.switchButton;
    // The read-out on two lines at the foot of the column, the message above it.
    l.mouse = QRect(x, TwinGridTop + GridHeight - 44, w, 44);
    const int messageTop = l.forfeit.bottom() + 9;
    // The message fills what is left between Forfeit and the read-out, less 8 pixels: legend
    // 4..53, count 58..121, score 128..185, Switch 192..217, Forfeit 224..249, so the message
    // starts at 258 and is 441 - 8 - 258 = 175 high.
    l.parts.message = QRect(x, messageTop, w, l.mouse.top() - 8 - messageTop);
    l.revealedTop = TwinBoxTop;
    return l;
}

TRReplayLayout PlainReplay(int boxWidth) {
    TRReplayLayout l;
    // The board sits 28 pixels lower than on the game screen, which makes room for the name above
    // it (81..106); the form is 112 + 481 + 40 = 633 high.
    const int gridTop = 112;
    l.form = QSize(PlainWidth(boxWidth), gridTop + GridHeight + 10 + 24 + 6);
    PlainBoxRow(l.form.width(), boxWidth, false, l.parts, l.probeOrTracker);
    l.parts.message = QRect(8, 46, l.form.width() - 16, 30);
    l.parts.grid = QRect(PlainGridLeft, gridTop, GridWidth, GridHeight);
    // Its bottom 5 pixels above the board, its left edge 10 pixels left of the board's.
    l.name = QRect(PlainGridLeft - 10, gridTop - 5 - 26, GridWidth, 26);

    const int x = PlainColumn, w = PlainColumnWidth;
    l.hiddenCount = QRect(x, gridTop, w, 76);
    l.legend = QRect(x, l.hiddenCount.bottom() + 11, w, 50);
    l.scoreFrame = QRect(x, l.legend.bottom() + 11, w, 66);
    l.nextShot = QRect(x, l.scoreFrame.bottom() + 15, w, 30);
    l.cancelReplay = QRect(x, l.nextShot.bottom() + 11, w, 30);
    l.mouse = QRect(PlainGridLeft, gridTop + GridHeight + 10, GridWidth, 24);
    return l;
}

TRReplayLayout TwinReplay(int boxWidth) {
    TRReplayLayout l;
    l.form = QSize(TwinGridLeft + GridWidth + 4, TwinBoxTop + BoxHeight + 6);
    TwinBoxRow(boxWidth, false, l.parts, l.probeOrTracker);
    l.parts.grid = QRect(TwinGridLeft, TwinGridTop, GridWidth, GridHeight);

    const int x = TwinColumn, w = TwinColumnWidth;
    // The name takes the first 40 pixels of the twin column, so every rectangle under it sits
    // lower than in the game layout.
    l.name = QRect(x, TwinGridTop, w, 40);
    l.legend = QRect(x, l.name.bottom() + 5, w, 50);
    l.hiddenCount = QRect(x, l.legend.bottom() + 5, w, 64);
    l.scoreFrame = QRect(x, l.hiddenCount.bottom() + 7, w, 58);
    l.nextShot = QRect(x, l.scoreFrame.bottom() + 7, w, 26);
    l.cancelReplay = QRect(x, l.nextShot.bottom() + 7, w, 26);
    l.mouse = QRect(x, TwinGridTop + GridHeight - 44, w, 44);
    const int messageTop = l.cancelReplay.bottom() + 9;
    // Traced through: name 4..43, legend 48..97, count 102..165, score 172..229, Next Shot
    // 236..261, Cancel Replay 268..293, so the message starts at 302 and is 441 - 8 - 302 = 131
    // high.
    l.parts.message = QRect(x, messageTop, w, l.mouse.top() - 8 - messageTop);
    return l;
}

}  // namespace

TRGameLayout LayoutTRGame(int boxWidth, bool twin) {
    // In the twin layout, the box width only decides where the graph button goes.
    return twin ? TwinGame(boxWidth) : PlainGame(boxWidth);
}

TRReplayLayout LayoutTRReplay(int boxWidth, bool twin) {
    return twin ? TwinReplay(boxWidth) : PlainReplay(boxWidth);
}

}  // namespace quorvane
