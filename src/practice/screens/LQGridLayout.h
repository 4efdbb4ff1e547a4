#pragma once

#include <QRect>
#include <QSize>

#include "ui/GraphingScreenParts.h"

namespace quorvane {

// Where the practice screen's controls stand, in screen pixels. The plain layout puts the buttons
// and the level box in a column right of the grid and the answer on one line above it; the
// small-display layout (LQGridX) fits an 800 x 600 display: the level box, the buttons, the message
// (a tall box) and the mouse read-out in a narrow column left of the grid, and the answer on two
// lines under it.
struct LQGridLayout {
    QSize form;
    GraphingScreenLayout parts;  // message, "Equation:", the box, " Graph Equation", the grid
    // " Next Level" and " Another Problem" take the place of " Graph Equation" once it is hidden.
    QRect nextButton;
    QRect seeAnswer;
    QRect showAsymptotes;
    QRect removeGraphs;
    QRect levelFrame;  // shpFrameLevel; lblShowLevel fills it
    QRect answer;      // picSeeAnswer
    QRect mouse;       // picMouseLoc
};

// The layout for a box boxWidth pixels wide (0 before the box has measured itself).
LQGridLayout LayoutPractice(int boxWidth, bool twin);

}  // namespace quorvane
