#pragma once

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

// The uniform generator from a fixed seed, so a failing seed can be run again.
class TestRandom : public Random {
public:
    explicit TestRandom(std::uint64_t seed = 1) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// A picture surface that keeps pixels (lines one pixel wide, both ends included; points; boxes), so a
// test can look at what a sequence of drawing leaves behind. Text is not drawn.
class PixelBoard : public PlotSurface {
public:
    PixelBoard() : pixels_(static_cast<std::size_t>(kWidth * kHeight), back_) {}

    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    Colour penColour() const override { return pen_; }
    void setPenColour(Colour colour) override { pen_ = colour; }
    int penWidth() const override { return penWidth_; }
    void setPenWidth(int width) override { penWidth_ = width; }
    RasterMode rasterMode() const override { return mode_; }
    void setRasterMode(RasterMode mode) override { mode_ = mode; }
    Colour backColour() const override { return back_; }
    void setBackColour(Colour colour) override { back_ = colour; }
    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void moveTo(int x, int y) override { x_ = x, y_ = y; }
    void clear() override {
        std::fill(pixels_.begin(), pixels_.end(), back_);
        x_ = y_ = 0;
    }
    void line(int x1, int y1, int x2, int y2) override {
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx + dy, x = x1, y = y1;
        for (;;) {
            set(x, y);
            if (x == x2 && y == y2) break;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x += sx;
            if (e2 <= dx) err += dx, y += sy;
        }
        moveTo(x2, y2);
    }
    void point(int x, int y) override {
        set(x, y);
        moveTo(x, y);
    }
    void fillBox(int x1, int y1, int x2, int y2, Colour colour) override {
        const Colour pen = pen_;
        pen_ = colour;
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
                set(x, y);
        pen_ = pen;
        moveTo(x2, y2);
    }
    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& font) override { font_ = font; }
    void text(const std::string&) override {}
    int textWidth(const std::string& s) const override { return 8 * static_cast<int>(s.size()); }
    int textHeight(const std::string&) const override { return 16; }
    void repaint() override {}

    Colour at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kWidth + x)]; }
    // How many pixels hold the colour.
    long count(Colour colour) const { return std::count(pixels_.begin(), pixels_.end(), colour); }
    const std::vector<Colour>& pixels() const { return pixels_; }
    void setPixels(const std::vector<Colour>& pixels) { pixels_ = pixels; }

private:
    static constexpr int kWidth = 601, kHeight = 481;
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
            pixels_[static_cast<std::size_t>(y * kWidth + x)] = pen_;
    }

    std::vector<Colour> pixels_;
    Colour back_ = colours::White;
    Colour pen_ = colours::Black;
    int penWidth_ = 1;
    RasterMode mode_ = RasterMode::CopyPen;
    int x_ = 0, y_ = 0;
    FontSpec font_;
};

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
