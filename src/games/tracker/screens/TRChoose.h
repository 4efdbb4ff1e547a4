#pragma once

#include <QLabel>
#include <QRadioButton>
#include <array>
#include <functional>

#include "games/tracker/TrackerChoice.h"
#include "games/tracker/screens/TrackerChoiceScreen.h"

namespace quorvane {

class PlotSurfaceWidget;
class Random;

// "Tracker": the choice of the graph types of a practice or Novice game, one mark after the other.
// The student picks the type to be marked with X's (the small X mark is drawn beside it in a not-xor
// pen, so that moving the choice erases it); a game of two types then asks, with that type disabled,
// for a different one to be marked with O's. OK after the last choice hands the game over; Cancel goes
// back to TRPractice while the first type of a practice game is being chosen, and starts the choice
// again from the first type while the second is being chosen.
class TRChoose : public TrackerChoiceScreen {
    Q_OBJECT

public:
    struct Handlers {
        // The game is chosen: open the game screen.
        std::function<void(const TrackerChoice&)> chosen;
        // Cancel on the first type of a practice game: TRPractice again.
        std::function<void()> backToPractice;
        // Cancel on the second type: this choice again from the start.
        std::function<void()> again;
    };

    // mode Practice (graphs 1 or 2) or Novice (graphs 3). random draws a Novice game's third mark.
    TRChoose(TrackerMode mode, int graphs, Random& random, bool largeFonts, Handlers handlers,
             QWidget* parent = nullptr);

    TrackerMode mode() const { return mode_; }
    int graphs() const { return graphs_; }
    // The mark being chosen: 1 (X) or 2 (O).
    int markBeingChosen() const { return mark_; }
    // The type given to a mark, 0 while none.
    int typeOfMark(int mark) const { return types_[static_cast<std::size_t>(mark - 1)]; }
    QLabel& graphsLine() { return *lblGraphs_; }
    // Options 0..4: "Line" .. "Hyperbola (two kinds)".
    QRadioButton& option(int index) { return *options_[static_cast<std::size_t>(index)]; }
    PlotSurfaceWidget& markArea() { return *picMarks_; }
    PlotSurfaceWidget& prompt() { return *picPrompt_; }
    // Where the mark of option k is centred in the mark area.
    QPoint markCentre(int index) const;
    // The prompt's two lines as printed.
    const std::array<std::string, 2>& promptLines() const { return promptLines_; }

protected:
    void confirmed() override;
    void cancelled() override;

private:
    void choose(int index);
    void drawMark(int mark, int index);
    void showPrompt();

    TrackerMode mode_;
    int graphs_;
    Random& random_;
    bool largeFonts_;
    Handlers handlers_;
    QLabel* lblGraphs_ = nullptr;
    std::array<QRadioButton*, ChoosableTypeCount> options_{};
    PlotSurfaceWidget* picMarks_ = nullptr;
    PlotSurfaceWidget* picPrompt_ = nullptr;
    std::array<std::string, 2> promptLines_;
    int optionPitch_ = 30;
    int mark_ = 1;
    std::array<int, 2> types_{};
};

}  // namespace quorvane
