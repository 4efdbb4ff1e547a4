/*
 * Steps through a stored glob game one shot at a time. Open resets the graph session for the
 * level, rebuilds the board from the record's glob table and shows the score. Each NextShot then
 * checks and graphs the next stored equation in red, and records the result in lastShot_.
 * ReplayAllShots runs the same steps against a null surface to collect every shot's result, and
 * ShotsReplayAsStored tests those results. Open must come before NextShot.
 */
#include "games/zoglets/ZogletsReplay.h"

#include <algorithm>

#include "engine/figures/ScoreDisplay.h"
#include "games/zoglets/Board.h"
#include "games/zoglets/ZogletsMessages.h"
#include "platform/NullPlotSurface.h"

namespace quorvane {

ZogletsReplay::ZogletsReplay(Views views, EngineServices services)
    : views_(views), session_(GraphMode::NoviceGame, services) {}

int ZogletsReplay::shotCount() const {
    // Keeps a stored count in range: a negative count gives 0, and one above kShots gives kShots.
    return std::clamp<int>(record_.shotCount, 0, GlobGameRecord::kShots);
}

void ZogletsReplay::Open(const GlobGameRecord& record, GameLevel level) {
    record_ = record;
    level_ = level;
    current_ = 0;
    lastShot_ = {};
    session_.setMode(modeOf(level));
    session_.initialise();
    GraphRequest& r = session_.request();
    SetUpStandardGrid(r, static_cast<std::int16_t>(level));
    r.PenStyle = 0;
    r.RedrawOnly = 0;
    r.PenColour = views_.grid.penColour();
    RebuildBoard(r, views_.grid, GlobTable::of(record_), level_);
    ShowScore(views_.score, r);
    views_.message.setText(kReplayStartMessage);
}

std::string ZogletsReplay::shotCaption() const {
    return "Shot " + std::to_string(current_) + ":";
}

bool ZogletsReplay::NextShot() {
    if (finished()) return false;
    GraphRequest& r = session_.request();
    // Only before the first shot: the start message is cleared and the score reset to 0.
    if (current_ == 0) {
        views_.message.setText("");
        r.Score = 0;
    }
    ++current_;
    r.PenColour = colours::Red;
    r.PenStyle = 0;
    r.RedrawOnly = 0;
    r.ShotNumber = static_cast<std::int16_t>(current_);
    r.HitsThisShot = 0;

    lastShot_ = {};
    lastShot_.number = current_;
    // current_ has already been incremented, so shot 1 reads index 0.
    lastShot_.equation = record_.shot[static_cast<std::size_t>(current_ - 1)].text();
    // A rejected shot is not graphed, so its outcome and hits stay at their defaults; the check
    // writes its own message.
    lastShot_.accepted = session_.check(lastShot_.equation, views_.message).accepted();
    if (lastShot_.accepted) {
        const GraphResult graphed = session_.graph(views_.grid, views_.score);
        lastShot_.outcome = graphed.outcome;
        lastShot_.hits = graphed.hitsThisShot;
    }
    lastShot_.score = r.Score;
    lastShot_.rerodLeft = r.RerodLeft;
    return true;
}

std::vector<ReplayedShot> ReplayAllShots(const GlobGameRecord& record, GameLevel level) {
    NullPlotSurface nowhere;
    StoredMessageLine message, score;
    ZogletsReplay replay({nowhere, message, score});
    replay.Open(record, level);
    std::vector<ReplayedShot> shots;
    while (replay.NextShot())
        shots.push_back(replay.lastShot());
    return shots;
}

bool ShotsReplayAsStored(const std::vector<ReplayedShot>& shots) {
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const ReplayedShot& s = shots[i];
        // Every shot must be accepted with an outcome of 1 or more, and every shot but the last
        // must hit a glob. For example, hits 2, 0, 1 fail at the second shot. An empty list
        // passes.
        if (!s.accepted || s.outcome < 1) return false;
        if (i + 1 < shots.size() && s.hits < 1) return false;
    }
    return true;
}

}  // namespace quorvane
