#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GraphSession.h"
#include "games/common/RecordsOffer.h"
#include "games/zoglets/BoardPictureCopy.h"
#include "games/zoglets/GameLevel.h"
#include "games/zoglets/GlobTable.h"
#include "platform/BusyPointer.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"
#include "platform/Random.h"
#include "records/GlobGameRecord.h"

namespace quorvane {

// What the game draws on and writes to: the board, the message line, the score, and the hidden copy
// of the board picture.
struct ZogletsViews {
    PlotSurface& grid;
    MessageLine& message;
    MessageLine& score;
    BoardPictureCopy& pictureCopy;
};

// What the game uses beyond its views.
struct ZogletsServices {
    // New boards, and the tamper code and game id of a game offered to the Records.
    Random& random;
    // Tones, pauses and the sound setting for the engine's hits; left empty, the game runs silently
    // and without pauses (the command-line tool, restores, tests).
    EngineServices engine{};
    // Times the hold after Undo Last Shot; without it every undo click counts.
    Clock* holdClock = nullptr;
    // The hourglass around long graphs; none when null.
    BusyPointer* busy = nullptr;
    // The Records a finished game is offered to; never offered when null.
    RecordsOfferServices* records = nullptr;
    // Called as the last glob bursts, before the offer to the Records: a screen clears its mouse
    // read-out and puts its equation box out of use before the questions are asked.
    std::function<void()> gameEnding = {};
};

// The no-hit marker: whether the last stored shot hit nothing, and whether its graph is still drawn.
enum class NoHitMarker : std::int16_t { None = 0, OnBoard = -1, Erased = -2 };

// Which controls the screen shows and enables.
struct ZogletsControls {
    bool graphEquationShown = true;
    bool graphEquationEnabled = false;
    bool undoLastShotShown = true;
    bool undoLastShotEnabled = false;
    bool removeGraphsShown = true;
    bool removeGraphsEnabled = false;
    bool restartGameEnabled = false;
    bool newGameShown = false;
    bool equationBoxEnabled = true;
    bool operator==(const ZogletsControls&) const = default;
};

// What one press of Graph Equation did.
struct ShotReport {
    bool acted = false;     // Graph Equation was enabled and the game not over
    bool accepted = false;  // the equation passed the check (else the check's message is shown)
    std::int16_t outcome = 0;
    std::int16_t hits = 0;
    bool stored = false;    // it became shot shotCount
    bool gameOver = false;  // it hit the last glob (or was fired on a board with none left)
    OfferOutcome offer = OfferOutcome::NotOffered;
};

// One Zoglets game from its first shot to its end, without widgets: the glob table and stored shots
// (the game record), the board in the engine's request, the no-hit marker, undo with its hold, Remove
// Graphs, restart, the end of the game and the offer to the Records. It draws the board and the shots
// on the grid surface and writes the message and the score; the screen shows them and forwards clicks
// and keys. Both layouts of the screen drive the same model.
class ZogletsGame {
public:
    static constexpr int kUndoHoldMs = 750;
    static constexpr int kMaxShots = GlobGameRecord::kShots;
    static constexpr std::size_t kShotField = 56;

    ZogletsGame(ZogletsViews views, ZogletsServices services);

    // Opening the screen for a new game: the engine set up for the level, a new random board drawn, the
    // score shown (0).
    void NewGame(GameLevel level);
    // Opening the screen on a saved game: the record's level, its board rebuilt and its shots re-played
    // without tones or pauses, which gives back the hits and the score; the last shot stays pending when
    // it hit nothing. The equation box takes pendingEquation() afterwards.
    void Restore(const GlobGameRecord& record);

    // " Graph Equation" (or Enter while it is enabled) with the equation box's text in entry form.
    ShotReport GraphEquation(const std::string& entryText);
    // " &Undo Last Shot" (or Esc). False when nothing was undone: no shot, the game is over, or within
    // the hold after the previous undo.
    bool UndoLastShot();
    // " &Remove Graphs": every shot's graph erased; the shots, hits and score stay.
    void RemoveGraphs();
    // " Re&start Game" after its question (AskRestart): the same board with every glob live again.
    void RestartGame();
    // Every change of the equation box's text: Graph Equation is enabled exactly when it is not empty.
    void EquationChanged(const std::string& entryText);

    // The main window's sound switch.
    void SetSoundOn(bool on) { session_.engine().services().soundOn = on; }

    // The question of Restart Game; true on Yes.
    static bool AskRestart(Dialogs& dialogs);

    // --- State
    GameLevel level() const { return level_; }
    bool over() const { return over_; }
    const GlobGameRecord& record() const { return record_; }
    GlobTable globTable() const { return GlobTable::of(record_); }
    int shotCount() const { return record_.shotCount; }
    // The stored shots' equations (entry form), shot 1 first.
    std::vector<std::string> shots() const;
    NoHitMarker noHitMarker() const { return marker_; }
    std::int16_t score() const { return session_.request().Score; }
    std::int16_t hitsThisShot() const { return session_.request().HitsThisShot; }
    std::int16_t rerodLeft() const { return session_.request().RerodLeft; }
    bool added() const { return record_.addedFlag != 0; }
    bool undoHeld() const;
    const ZogletsControls& controls() const { return controls_; }
    // The equation box's text as the model last saw it (pendingEquation after a restore).
    const std::string& equationText() const { return equation_; }
    const GraphRequest& request() const { return session_.request(); }

    // The grid labels are drawn by the screen's blink timer after a repaint or a redrawn board.
    bool gridLabelsDrawn() const { return gridLabelsDrawn_; }
    void setGridLabelsDrawn(bool drawn) { gridLabelsDrawn_ = drawn; }

    // The record as File > Save writes it: the save mark and format, the equation being typed and a new
    // tamper code over the game as it stands.
    GlobGameRecord RecordForSaving(const std::string& pendingEquation, Random& random) const;

private:
    void SetUpEngine(GameLevel level);
    // Checks and graphs a stored shot again; false when its check fails.
    bool Regraph(int shot);
    // The pen colour of the surface and the request back to the surface's foreground colour.
    void PenBack();
    void EndGame(ShotReport& report);
    void ShowScore();

    ZogletsViews views_;
    ZogletsServices services_;
    GraphSession session_;
    GameLevel level_ = GameLevel::Novice;
    GlobGameRecord record_;
    NoHitMarker marker_ = NoHitMarker::None;
    ZogletsControls controls_;
    std::string equation_;
    Colour foreground_ = colours::Black;
    bool over_ = false;
    bool gridLabelsDrawn_ = false;
    std::int64_t holdUntil_ = 0;
    bool holdSet_ = false;
};

}  // namespace quorvane
