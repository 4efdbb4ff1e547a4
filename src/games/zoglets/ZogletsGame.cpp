/*
 * Holds one Zoglets game. The GlobGameRecord stores the board, the shots and the shot count. The
 * session's GraphRequest holds the score, the board cells and the remaining counts, and
 * ZogletsControls holds the flags the screen copies onto its widgets. NewGame, Restore and
 * RestartGame rebuild the board. GraphEquation checks, graphs and stores a shot. UndoLastShot
 * erases the last shot by drawing it again in the background colour and brings back the globs it
 * hit. RemoveGraphs wipes the lines but keeps the shots. marker_ marks a stored shot that hit
 * nothing, so the next accepted shot drops it. EndGame offers the finished game to the Records.
 */
#include "games/zoglets/ZogletsGame.h"

#include "engine/Messages.h"
#include "engine/figures/GameFigures.h"
#include "engine/figures/ScoreDisplay.h"
#include "games/zoglets/Board.h"
#include "games/zoglets/BoardMaker.h"
#include "games/zoglets/ZogletsMessages.h"
#include "records/TamperCode.h"

namespace quorvane {

namespace {

// The check's message for an equation the game cannot store whole.
constexpr int kCannotEvaluateCode = 1;

void blankShots(GlobGameRecord& record) {
    // Blanks every slot, not just those up to shotCount.
    for (auto& shot : record.shot)
        shot.setBlank();
}

}  // namespace

ZogletsGame::ZogletsGame(ZogletsViews views, ZogletsServices services)
    : views_(views), services_(services), session_(GraphMode::NoviceGame, services.engine) {}

bool ZogletsGame::AskRestart(Dialogs& dialogs) {
    // Gives true only for Yes.
    return dialogs.message(kRestartQuestion, kZogletsTitle, DialogButtons::YesNo, DialogIcon::Question) ==
           DialogAnswer::Yes;
}

void ZogletsGame::SetUpEngine(GameLevel level) {
    level_ = level;
    session_.setMode(modeOf(level));
    session_.initialise();
    GraphRequest& r = session_.request();
    SetUpStandardGrid(r, static_cast<std::int16_t>(level));
    r.PenStyle = 0;
    r.RedrawOnly = 0;
    r.ErrorCode = 0;
    // The grid's current pen colour is kept so that PenBack can restore it after red or background
    // drawing.
    foreground_ = views_.grid.penColour();
}

void ZogletsGame::PenBack() {
    // Sets the colour on both the grid and the request, so the two stay in step.
    views_.grid.setPenColour(foreground_);
    session_.request().PenColour = foreground_;
}

void ZogletsGame::ShowScore() {
    quorvane::ShowScore(views_.score, session_.request());
}

void ZogletsGame::NewGame(GameLevel level) {
    SetUpEngine(level);
    // The record is cleared and its shots blanked before BoardMaker stores the new board in it.
    // RebuildBoard then draws from that board.
    record_ = GlobGameRecord{};
    blankShots(record_);
    BoardMaker(services_.random).make(level).storeIn(record_);
    PenBack();
    RebuildBoard(session_.request(), views_.grid, globTable(), level_);
    marker_ = NoHitMarker::None;
    controls_ = ZogletsControls{};
    equation_.clear();
    over_ = false;
    holdSet_ = false;
    gridLabelsDrawn_ = false;
    ShowScore();
}

void ZogletsGame::Restore(const GlobGameRecord& record) {
    record_ = record;
    // The count is kept within 0 to kMaxShots before any loop uses it.
    if (record_.shotCount < 0) record_.shotCount = 0;
    if (record_.shotCount > kMaxShots) record_.shotCount = kMaxShots;
    // The level is read from the record, and Novice is used if the number is not a level.
    SetUpEngine(levelFromNumber(record.saveInfo[1]).value_or(GameLevel::Novice));
    equation_ = record.pendingEquation.text();
    PenBack();
    GraphRequest& r = session_.request();
    RebuildBoard(r, views_.grid, globTable(), level_);

    const int n = record_.shotCount;
    if (n > 0) {
        r.PenColour = colours::Red;
        r.PenStyle = 0;
        r.RedrawOnly = -1;
        for (int i = 1; i <= n; ++i) {
            // The snapshot is taken just before the last shot is drawn. This matches the state
            // GraphEquation would have kept, so putBack can still wipe that shot if it hit
            // nothing.
            if (i == n) views_.pictureCopy.keep();
            r.ShotNumber = static_cast<std::int16_t>(i);
            r.HitsThisShot = 0;
            Regraph(i);
        }
        r.RedrawOnly = 0;
        PenBack();
        DrawAbsorbers(views_.grid, globTable(), level_);
    }
    // HitsThisShot is reset for each replayed shot, so it holds the last shot's hits. A last shot
    // that hit nothing is marked as pending on the board.
    marker_ = n > 0 && r.HitsThisShot < 1 ? NoHitMarker::OnBoard : NoHitMarker::None;

    controls_ = ZogletsControls{};
    controls_.graphEquationEnabled = !equation_.empty();
    if (n > 0) {
        controls_.removeGraphsEnabled = true;
        controls_.restartGameEnabled = true;
        controls_.undoLastShotEnabled = true;
    }
    over_ = false;
    holdSet_ = false;
    gridLabelsDrawn_ = false;
    ShowScore();
}

bool ZogletsGame::Regraph(int shot) {
    // Stored shots passed the check when they were fired; a message of a damaged one stays off the line.
    StoredMessageLine quiet;
    if (!session_.check(record_.shot[static_cast<std::size_t>(shot - 1)].text(), quiet).accepted())
        return false;
    session_.graph(views_.grid, views_.score);
    return true;
}

std::vector<std::string> ZogletsGame::shots() const {
    std::vector<std::string> list;
    // Limited by both the stored count and the array size.
    for (int i = 0; i < record_.shotCount && i < kMaxShots; ++i)
        list.push_back(record_.shot[static_cast<std::size_t>(i)].text());
    return list;
}

void ZogletsGame::EquationChanged(const std::string& entryText) {
    equation_ = entryText;
    // After the game is over, Graph Equation stays as EndGame left it.
    if (!over_) controls_.graphEquationEnabled = !entryText.empty();
}

ShotReport ZogletsGame::GraphEquation(const std::string& entryText) {
    ShotReport report;
    // An ignored call returns a report with acted left false.
    if (over_ || !controls_.graphEquationShown || !controls_.graphEquationEnabled) return report;
    report.acted = true;
    equation_ = entryText;
    views_.message.setText("");

    // A shot is stored in a field of 56 characters; a longer one could not be replayed as it was fired.
    if (entryText.size() > kShotField) {
        views_.message.setText(MessageForCode(kCannotEvaluateCode));
        return report;
    }
    // A rejected equation leaves the check's message on the line.
    if (!session_.check(entryText, views_.message).accepted()) return report;
    report.accepted = true;
    const bool general = session_.request().IsGeneral != 0;

    // A pending shot that hit nothing is wiped (unless Remove Graphs did it already) and dropped.
    if (marker_ == NoHitMarker::OnBoard) views_.pictureCopy.putBack();
    if (marker_ != NoHitMarker::None) --record_.shotCount;
    marker_ = NoHitMarker::None;
    // The picture from before this shot, kept for the case where it hits nothing.
    views_.pictureCopy.keep();

    GraphRequest& r = session_.request();
    if (general && services_.busy != nullptr) services_.busy->showBusy();
    r.HitsThisShot = 0;
    r.PenColour = colours::Red;
    r.PenStyle = 0;
    r.RedrawOnly = 0;
    // Shots are numbered from 1, as the next stored one.
    r.ShotNumber = static_cast<std::int16_t>(record_.shotCount + 1);
    const GraphResult graphed = session_.graph(views_.grid, views_.score);
    if (general && services_.busy != nullptr) services_.busy->showIdle();
    report.outcome = graphed.outcome;
    report.hits = graphed.hitsThisShot;

    // A board with no globs left (a finished game restored) can take a shot but never a fourteenth.
    if (graphed.outcome >= 1 && record_.shotCount < kMaxShots) {
        ++record_.shotCount;
        record_.shot[static_cast<std::size_t>(record_.shotCount - 1)].set(entryText);
        marker_ = graphed.hitsThisShot < 1 ? NoHitMarker::OnBoard : NoHitMarker::None;
        // The first stored shot enables Undo, Remove Graphs and Restart together.
        if (!controls_.undoLastShotEnabled) {
            controls_.removeGraphsEnabled = true;
            controls_.restartGameEnabled = true;
            controls_.undoLastShotEnabled = true;
        }
        report.stored = true;
    }

    // No globs are left to hit, so the game ends without an outcome message.
    if (r.RerodLeft < 1) {
        EndGame(report);
        return report;
    }
    views_.message.setText(OutcomeMessage(graphed.outcome));
    // Disabled until EquationChanged sees non-empty text again.
    controls_.graphEquationEnabled = false;
    return report;
}

void ZogletsGame::EndGame(ShotReport& report) {
    over_ = true;
    report.gameOver = true;
    controls_.equationBoxEnabled = false;
    if (services_.gameEnding) services_.gameEnding();
    if (services_.records != nullptr) {
        // A copy is offered because the offer may change it, for example when storing the tamper
        // code. The result is copied back into the record.
        StoredGame game = record_;
        Random& random = services_.random;
        report.offer = OfferFinishedGame(
            *services_.records, sectionOf(level_), score(), added(), game, views_.message,
            [&random](StoredGame& stored) { storeTamperCode(std::get<GlobGameRecord>(stored), random); });
        record_ = std::get<GlobGameRecord>(game);
        if (report.offer == OfferOutcome::Added) record_.addedFlag = 1;
    }
    views_.message.setText(kGameOverMessage);
    controls_.graphEquationShown = false;
    controls_.graphEquationEnabled = false;
    controls_.undoLastShotShown = false;
    controls_.removeGraphsShown = false;
    controls_.newGameShown = true;
}

bool ZogletsGame::undoHeld() const {
    // True only within the hold time after an undo. Without a clock there is never a hold.
    return holdSet_ && services_.holdClock != nullptr &&
           services_.holdClock->millisecondsSinceEpoch() < holdUntil_;
}

bool ZogletsGame::UndoLastShot() {
    if (over_ || record_.shotCount < 1 || !controls_.undoLastShotEnabled) return false;
    if (undoHeld()) return false;
    // Disabled at once, and turned back on at the end only if shots remain.
    controls_.undoLastShotEnabled = false;
    if (services_.holdClock != nullptr) {
        holdUntil_ = services_.holdClock->millisecondsSinceEpoch() + kUndoHoldMs;
        holdSet_ = true;
    }
    if (services_.busy != nullptr) services_.busy->showBusy();

    GraphRequest& r = session_.request();
    const int n = record_.shotCount;
    r.ShotNumber = static_cast<std::int16_t>(n);
    StoredMessageLine quiet;
    // The check uses a quiet line, so a damaged stored shot shows no message. The count drops even
    // if the check fails.
    const bool checked =
        session_.check(record_.shot[static_cast<std::size_t>(n - 1)].text(), quiet).accepted();
    record_.shotCount = static_cast<std::int16_t>(n - 1);

    // Its graph is erased by drawing it again in the background colour.
    if (checked) {
        r.PenColour = views_.grid.backColour();
        r.PenStyle = 0;
        r.RedrawOnly = -1;
        session_.graph(views_.grid, views_.score);
    }
    r.RedrawOnly = 0;
    PenBack();

    // The globs it hit are live again and its points come off the score.
    const GlobTable table = globTable();
    r.HitsThisShot = 0;
    for (int k = 1; k <= GlobTable::kGlobs; ++k) {
        const BoardPoint p = table.entry(k);
        // Cells marked -n were hit by shot n. They become live again, and the row and column
        // counts go up.
        if (!isOnBoard(p) || cellOf(r, p) != -n) continue;
        cellOf(r, p) = 1;
        ++r.ColumnRerod[static_cast<std::size_t>(p.column)];
        ++r.RowRerod[static_cast<std::size_t>(p.row)];
        // Each hit gives back double the one before. For a shot with 3 hits, 1, then 2, then 4 are
        // taken off, 7 points in all.
        r.Score = static_cast<std::int16_t>(r.Score - (1 << r.HitsThisShot));
        ++r.HitsThisShot;
        ++r.RerodLeft;
        MovePenTo(views_.grid, p);
        DrawSplat(views_.grid, 0);
        DrawGlob(views_.grid, -1);
    }

    // What the erasing took away: the grid, the live globs, the absorbers and the other shots' graphs.
    DrawGameGrid(views_.grid, -1);
    for (int k = 1; k <= GlobTable::kGlobs; ++k) {
        const BoardPoint p = table.entry(k);
        if (!isOnBoard(p) || cellOf(r, p) != 1) continue;
        MovePenTo(views_.grid, p);
        DrawGlob(views_.grid, -1);
    }
    DrawAbsorbers(views_.grid, table, level_);
    if (record_.shotCount > 0) {
        r.PenColour = colours::Red;
        r.PenStyle = 0;
        r.RedrawOnly = -1;
        for (int i = 1; i <= record_.shotCount; ++i) {
            r.ShotNumber = static_cast<std::int16_t>(i);
            Regraph(i);
        }
        r.RedrawOnly = 0;
        PenBack();
        DrawAbsorbers(views_.grid, table, level_);
    }
    if (services_.busy != nullptr) services_.busy->showIdle();

    marker_ = NoHitMarker::None;
    gridLabelsDrawn_ = false;
    ShowScore();
    views_.message.setText("");
    // Enabled even if the box is empty.
    controls_.graphEquationEnabled = true;
    if (record_.shotCount > 0) {
        controls_.undoLastShotEnabled = true;
    } else {
        controls_.removeGraphsEnabled = false;
        controls_.restartGameEnabled = false;
        controls_.undoLastShotEnabled = false;
    }
    return true;
}

void ZogletsGame::RemoveGraphs() {
    if (over_ || !controls_.removeGraphsEnabled) return;
    GraphRequest& r = session_.request();
    bool& soundOn = session_.engine().services().soundOn;
    const bool sound = soundOn;
    // Sound is off while the graphs are redrawn in the background colour, and then restored.
    soundOn = false;
    for (int i = 1; i <= record_.shotCount; ++i) {
        r.PenColour = views_.grid.backColour();
        r.PenStyle = 0;
        r.RedrawOnly = 0;
        Regraph(i);
    }
    soundOn = sound;
    PenBack();

    const GlobTable table = globTable();
    DrawGameGrid(views_.grid, -1);
    for (int k = 1; k <= GlobTable::kGlobs; ++k) {
        const BoardPoint p = table.entry(k);
        if (!isOnBoard(p)) continue;
        MovePenTo(views_.grid, p);
        // Cells below 1 are hit globs, drawn as splats. Live globs are drawn whole.
        if (cellOf(r, p) < 1)
            DrawSplat(views_.grid, -1);
        else
            DrawGlob(views_.grid, -1);
    }
    DrawAbsorbers(views_.grid, table, level_);
    gridLabelsDrawn_ = false;
    // A pending no-hit shot is still dropped by the next shot, but the old picture is not put
    // back, since that would bring back the removed graphs.
    if (marker_ != NoHitMarker::None) marker_ = NoHitMarker::Erased;
}

void ZogletsGame::RestartGame() {
    // The board stays the same and only the shots are cleared. The equation being typed is kept.
    if (!controls_.restartGameEnabled) return;
    over_ = false;
    marker_ = NoHitMarker::None;
    record_.shotCount = 0;
    record_.addedFlag = 0;
    blankShots(record_);
    GraphRequest& r = session_.request();
    r.ErrorCode = 0;
    PenBack();
    RebuildBoard(r, views_.grid, globTable(), level_);
    gridLabelsDrawn_ = false;
    ShowScore();

    controls_ = ZogletsControls{};
    controls_.graphEquationEnabled = !equation_.empty();
    views_.message.setText("");
}

GlobGameRecord ZogletsGame::RecordForSaving(const std::string& pendingEquation, Random& random) const {
    // Works on a copy, so the running game is unchanged.
    GlobGameRecord saved = record_;
    saved.saveMark = GlobGameRecord::kSaveMark;
    // The level goes in index 1, where Restore reads it back.
    saved.saveInfo = {3, static_cast<std::int16_t>(level_), 3, 5};
    saved.pendingEquation.set(pendingEquation);
    // Stored after every other field is set.
    storeTamperCode(saved, random);
    return saved;
}

}  // namespace quorvane
