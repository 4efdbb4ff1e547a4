#pragma once

#include "platform/NullPlotSurface.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// picGridCopy: the hidden copy of the board picture. It is taken when a game is set up and after each
// graph found while others remain; Probes draw their marks on it as on the board; a Tracker put after a
// missed one puts it back on the board, which wipes the missed graph and keeps the marks.
class BoardCopy {
public:
    virtual ~BoardCopy() = default;
    // The copy's own picture, for the marks.
    virtual PlotSurface& surface() = 0;
    // Copies the board's picture into the copy.
    virtual void takeFromBoard() = 0;
    // Puts the copy's picture back on the board.
    virtual void putBackOnBoard() = 0;
};

// No copy at all: for the command-line tool, which keeps no pictures.
class NoBoardCopy : public BoardCopy {
public:
    PlotSurface& surface() override { return nowhere_; }
    void takeFromBoard() override {}
    void putBackOnBoard() override {}

private:
    NullPlotSurface nowhere_;
};

}  // namespace quorvane
