#pragma once

#include "GameTestRandom.h"
#include "PixelTestSurface.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "games/tracker/BoardCopy.h"
#include "games/tracker/HiddenGraphs.h"
#include "games/tracker/TrackerGame.h"
#include "games/tracker/TrackerPlay.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"
#include "platform/Random.h"
#include "platform/testing/ScriptedDialogs.h"

namespace quorvane::tracker_testing {

using TestRandom = quorvane::testing::TestRandom;

// A picture surface of the board's size that keeps pixels.
using PixelBoard = quorvane::testing::PixelSurface;

// picGridCopy over pixel boards: the copy is a board of its own.
class PixelBoardCopy : public BoardCopy {
public:
    explicit PixelBoardCopy(PixelBoard& board) : board_(board) {}
    PlotSurface& surface() override { return copy; }
    void takeFromBoard() override {
        copy.setPixels(board_.pixels());
        ++taken;
    }
    void putBackOnBoard() override {
        board_.setPixels(copy.pixels());
        ++putBack;
    }
    PixelBoard copy;
    int taken = 0;
    int putBack = 0;

private:
    PixelBoard& board_;
};

// The game screen's equation box and focus, as the model drives them.
class FakeEntryHost : public TrackerEntryHost {
public:
    void clearEntry() override { ++cleared; }
    void clearEntrySelection() override { ++selectionsCleared; }
    void focusEntry() override { focus = "entry"; }
    void focusGrid() override { focus = "grid"; }
    void showEntryPointer(bool shown) override { pointerShown = shown; }
    int cleared = 0;
    int selectionsCleared = 0;
    bool pointerShown = false;
    std::string focus;
};

// One game screen's model over pixel boards, with a generator from a fixed seed.
struct GameHarness {
    PixelBoard grid;
    PixelBoardCopy copy{grid};
    StoredMessageLine message;
    StoredMessageLine score;
    FakeEntryHost host;
    TestRandom random;
    std::unique_ptr<TrackerGame> game;

    explicit GameHarness(std::uint64_t seed = 1, RecordsOfferServices* records = nullptr, bool small = false)
        : random(seed) {
        game = std::make_unique<TrackerGame>(TrackerViews{grid, copy, message, score}, host,
                                             TrackerServices{random, records, nullptr}, small);
    }

    // Switches to the mode if needed, types the equation and presses Graph Equation.
    TrackerShotReport shoot(ShotKind kind, const std::string& equation) {
        if (game->shotKind() != kind) game->Switch();
        game->EquationChanged(equation);
        return game->GraphEquation(equation);
    }
    TrackerShotReport probe(const std::string& equation) { return shoot(ShotKind::Probe, equation); }
    TrackerShotReport tracker(const std::string& equation) { return shoot(ShotKind::Tracker, equation); }
};

// The rules of play on their own, with hidden graphs given as equations.
struct PlayHarness {
    PixelBoard grid;
    PixelBoardCopy copy{grid};
    StoredMessageLine message;
    TrackerPlay play{{grid, copy, message}, StandardTypePoints};

    // Each graph: its equation, type and mark.
    struct Hidden {
        std::string equation;
        int type;
        int mark;
    };
    explicit PlayHarness(const std::vector<Hidden>& hidden) {
        play.SetUp();
        std::vector<HiddenGraph> graphs;
        for (const Hidden& h : hidden) {
            auto graph = RebuildHiddenGraph(play.session(), h.equation, h.type, h.mark);
            if (graph) graphs.push_back(*graph);
        }
        play.SetHiddenGraphs(graphs);
        play.session().request().DrawEnabled = -1;
    }
    ShotOutcome shoot(ShotKind kind, const std::string& equation) {
        play.setShotKind(kind);
        return play.Shoot(equation);
    }
};

// A hidden line's equation with every X moved right by dx ("Y=-3X+2" becomes "Y=-3(X-.05)+2"): the same
// line shifted along x.
inline std::string ShiftedLine(const std::string& equation, const std::string& dx) {
    std::string shifted;
    for (char ch : equation) {
        if (ch == 'X')
            shifted += "(X-" + dx + ")";
        else
            shifted += ch;
    }
    return shifted;
}

using TempFolder = quorvane::testing::TemporaryFolder;

}  // namespace quorvane::tracker_testing
