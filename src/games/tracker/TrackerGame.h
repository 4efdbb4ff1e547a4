#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/common/RecordsOffer.h"
#include "games/tracker/BoardCopy.h"
#include "games/tracker/ShotHistory.h"
#include "games/tracker/TrackerChoice.h"
#include "games/tracker/TrackerDisplay.h"
#include "games/tracker/TrackerPlay.h"
#include "levels/LevelTable.h"
#include "platform/BusyPointer.h"
#include "platform/Dialogs.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"
#include "platform/Random.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {

// What the game draws on and writes to: the board (picGrid), its hidden copy (picGridCopy), the message
// line (lblMessage) and the score (lblShowScore, written in Novice and Expert games only).
struct TrackerViews {
    PlotSurface& grid;
    BoardCopy& gridCopy;
    MessageLine& message;
    MessageLine& score;
};

// What the game asks of the equation box and the focus.
class TrackerEntryHost {
public:
    virtual ~TrackerEntryHost() = default;
    virtual void clearEntry() = 0;           // ClearEntry: the box emptied
    virtual void clearEntrySelection() = 0;  // ClearSelection
    virtual void focusEntry() = 0;
    virtual void focusGrid() = 0;
    virtual void showEntryPointer(bool shown) = 0;
};

// An entry host that does nothing: for the command-line tool.
class NoEntryHost : public TrackerEntryHost {
public:
    void clearEntry() override {}
    void clearEntrySelection() override {}
    void focusEntry() override {}
    void focusGrid() override {}
    void showEntryPointer(bool) override {}
};

// What the game uses beyond its views.
struct TrackerServices {
    // The level table's shuffles, the hyperbola kinds, the levels and the game id.
    Random& random;
    // The Records a won Novice or Expert game is offered to; never offered when null.
    RecordsOfferServices* records = nullptr;
    // The hourglass while the hidden graphs are made; none when null.
    BusyPointer* busy = nullptr;
};

// Which controls the game screen shows and enables, with their captions.
struct TrackerControls {
    std::string probeOrTrackerLabel = "Probe:";  // lblProbeOrTracker
    bool probeOrTrackerLabelShown = true;
    std::string switchCaption = " &Switch to Tracker";
    bool switchShown = true;
    bool graphEquationShown = true;
    bool graphEquationEnabled = false;
    bool forfeitShown = true;
    bool newGameShown = false;
    bool entryShown = true;
    bool entryEnabled = true;
    bool messageShown = true;
    bool mouseReadoutShown = true;
    bool hiddenCountShown = true;  // lblSayHidden and its frame
    bool scoreShown = false;       // the score box: Novice and Expert games
    bool operator==(const TrackerControls&) const = default;
};

// What one press of Graph Equation did.
struct TrackerShotReport {
    bool acted = false;  // Graph Equation was shown and enabled
    ShotKind kind = ShotKind::Probe;
    ShotOutcome outcome;
    std::string message;  // the message line after the shot
    bool won = false;
    OfferOutcome offer = OfferOutcome::NotOffered;
};

// One Tracker game on the game screen (TRGame, or TRGameX for small displays), without widgets: the
// hidden graphs made from the level table, Switch between Probes and Trackers, Graph Equation with its
// costs, marks, judging and messages, the shot history, winning and the offer to the Records, Forfeit
// with the revealed equations, and New Game. The screen shows the views and controls() and forwards
// clicks and keys; both layouts drive the same model (smallLayout gives the small layout's two
// three-line messages).
class TrackerGame {
public:
    TrackerGame(TrackerViews views, TrackerEntryHost& host, TrackerServices services,
                bool smallLayout = false);
    ~TrackerGame();

    // Opening the screen with the choice screens' hand-over: the engine set up, the level table parsed
    // into the screen's own copy (which shuffles its pools; a broken table throws LevelTableError), and a
    // new game: the grid drawn (cleared first), the hidden graphs made, the score shown in Novice and
    // Expert games, the board's copy taken. largeFonts places the legend's marks 3 pixels lower.
    void Open(const TrackerChoice& choice, bool largeFonts = false);

    // " &Switch to Tracker" / " &Switch to Probe".
    void Switch();
    // Every change of the equation box's text: Graph Equation is enabled exactly when it is not empty.
    void EquationChanged(const std::string& entryText);
    // " Graph Equation" (or Enter while it is enabled) with the box's text in entry form.
    TrackerShotReport GraphEquation(const std::string& entryText);
    // " &Forfeit": asks "Do you want to forfeit this game?" (Yes/No, titled "Tracker"); on Yes reveals
    // the graphs still hidden. False when the game was not forfeited.
    bool Forfeit(Dialogs& dialogs);
    // " &New Game": the choice screen to open again (the game screen then closes).
    TrackerChooser NewGame() const { return ChooserForNewGame(choice_.mode); }

    // --- State
    TrackerMode mode() const { return choice_.mode; }
    const TrackerChoice& choice() const { return choice_; }
    int graphCount() const { return static_cast<int>(play_.graphs().size()); }
    const std::vector<HiddenGraph>& hiddenGraphs() const { return play_.graphs(); }
    int hiddenLeft() const { return play_.hiddenLeft(); }
    ShotKind shotKind() const { return play_.shotKind(); }
    // The score; in practice it is kept but never shown.
    int score() const { return play_.score(); }
    bool scoreShown() const { return choice_.mode != TrackerMode::Practice; }
    int probeCost() const { return play_.probeCost(); }
    int shotCount() const { return shotCount_; }
    const ShotHistory& history() const { return history_; }
    bool missedOnBoard() const { return play_.missedOnBoard(); }
    bool won() const { return won_; }
    bool forfeited() const { return forfeited_; }
    bool over() const { return won_ || forfeited_; }
    // The game record: the hidden graphs' types, marks and equations from the start; shot count, game
    // id and shot list once the game is won.
    const TrackerGameRecord& record() const { return record_; }
    const TrackerControls& controls() const { return controls_; }
    std::string hiddenCountCaption() const { return HiddenCountCaption(hiddenLeft(), graphCount()); }
    // The legend, drawn again at every repaint (DrawLegend).
    const Legend& legend() const { return legend_; }
    // After a forfeit, the equations revealed, printed again at every repaint (DrawRevealedEquations).
    const std::vector<RevealedEquation>& revealed() const { return revealed_; }
    const GraphRequest& request() const { return play_.request(); }

private:
    void NewGameSetUp(bool largeFonts);
    void ShowScore();
    std::string MessageOf(const ShotOutcome& outcome) const;
    void EndWonGame(TrackerShotReport& report);
    void HideAfterEnd();

    TrackerViews views_;
    TrackerEntryHost& host_;
    TrackerServices services_;
    bool smallLayout_;
    TrackerPlay play_;
    std::unique_ptr<LevelTable> table_;
    TrackerChoice choice_;
    TrackerGameRecord record_;
    ShotHistory history_;
    TrackerControls controls_;
    Legend legend_;
    std::vector<RevealedEquation> revealed_;
    int shotCount_ = 0;
    bool graphed_ = false;
    bool won_ = false;
    bool forfeited_ = false;
};

}  // namespace quorvane
