#include "practice/screens/LQGridLayout.h"

namespace quorvane {

namespace {

constexpr int GridWidth = 601;
constexpr int GridHeight = 481;
constexpr int BoxHeight = 30;
constexpr int CaptionWidth = 84;
// "Equation:" stands 10 pixels left of the box.
constexpr int CaptionGap = 10;

LQGridLayout Plain(int boxWidth) {
    LQGridLayout l;
    const int gridLeft = 8;
    const int gridTop = 112;
    const int column = gridLeft + GridWidth + 12;
    const int columnWidth = 150;
    l.form = QSize(column + columnWidth + 8, gridTop + GridHeight + 6 + 24 + 8);

    // The caption, the box and the button, centred across the screen.
    const int buttonWidth = 130;
    const int rowWidth = CaptionWidth + CaptionGap + boxWidth + 10 + buttonWidth;
    const int boxLeft = (l.form.width() - rowWidth) / 2 + CaptionWidth + CaptionGap;
    l.parts.box = QPoint(boxLeft, 8);
    l.parts.equationCaption = QRect(boxLeft - CaptionGap - CaptionWidth, 8, CaptionWidth, BoxHeight);
    l.parts.graphButton = QRect(boxLeft + boxWidth + 10, 8, buttonWidth, BoxHeight);
    l.nextButton = l.parts.graphButton;
    l.parts.message = QRect(8, 44, l.form.width() - 16, 28);
    // The answer ends under the end of the box.
    l.answer = QRect(gridLeft, 76, boxLeft + boxWidth - gridLeft, 30);
    l.parts.grid = QRect(gridLeft, gridTop, GridWidth, GridHeight);

    l.levelFrame = QRect(column, gridTop, columnWidth, 56);
    int y = gridTop + 56 + 24;
    for (QRect* button : {&l.seeAnswer, &l.removeGraphs, &l.showAsymptotes}) {
        *button = QRect(column, y, columnWidth, 30);
        y += 38;
    }
    l.mouse = QRect(gridLeft, gridTop + GridHeight + 6, GridWidth, 24);
    return l;
}

LQGridLayout Twin(int boxWidth) {
    LQGridLayout l;
    const int column = 4;
    const int columnWidth = 183;
    const int gridLeft = column + columnWidth + 6;
    const int gridTop = 34;
    // Two lines of the answer's Arial 12 with the room its exponents are raised by.
    const int answerHeight = 46;
    l.form = QSize(gridLeft + GridWidth + 6, gridTop + GridHeight + answerHeight + 1);

    const int boxLeft = column + CaptionWidth + CaptionGap;
    l.parts.box = QPoint(boxLeft, 2);
    l.parts.equationCaption = QRect(column, 2, CaptionWidth, BoxHeight);
    l.parts.graphButton = QRect(boxLeft + boxWidth + 6, 2, 124, BoxHeight);
    l.nextButton = l.parts.graphButton;
    l.parts.grid = QRect(gridLeft, gridTop, GridWidth, GridHeight);
    l.answer = QRect(gridLeft, gridTop + GridHeight + 1, GridWidth, answerHeight);

    l.levelFrame = QRect(column, gridTop, columnWidth, 52);
    int y = gridTop + 52 + 8;
    for (QRect* button : {&l.seeAnswer, &l.removeGraphs, &l.showAsymptotes}) {
        *button = QRect(column, y, columnWidth, 26);
        y += 30;
    }
    // The read-out on two lines at the foot of the column, the message above it.
    l.mouse = QRect(column, gridTop + GridHeight - 42, columnWidth, 42);
    const int messageTop = y + 6;
    l.parts.message = QRect(column, messageTop, columnWidth, l.mouse.top() - 8 - messageTop);
    return l;
}

}  // namespace

LQGridLayout LayoutPractice(int boxWidth, bool twin) {
    return twin ? Twin(boxWidth) : Plain(boxWidth);
}

}  // namespace quorvane
