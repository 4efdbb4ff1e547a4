#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GraphSession.h"
#include "games/common/ReplayQueue.h"
#include "games/zoglets/GameLevel.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"
#include "records/GlobGameRecord.h"

namespace quorvane {

// What one replayed shot did.
struct ReplayedShot {
    int number = 0;
    std::string equation;   // entry form, trailing blanks removed
    bool accepted = false;  // passed the check
    std::int16_t outcome = 0;
    std::int16_t hits = 0;
    std::int16_t score = 0;  // after the shot
    std::int16_t rerodLeft = 0;
};

// The games a teacher queues for replay.
using ZogletsReplayQueue = ReplayQueue<GlobGameRecord>;

// A stored game watched again shot by shot, without widgets: the board rebuilt from the record's glob
// table, then each Next Shot graphs the next stored equation with the same engine calls as the game,
// so globs burst, tones play and the score grows as they did. It never writes anything.
class ZogletsReplay {
public:
    struct Views {
        PlotSurface& grid;
        MessageLine& message;
        MessageLine& score;
    };

    // services: the tones, pauses and sound setting; empty for a silent replay.
    ZogletsReplay(Views views, EngineServices services = {});

    // Opening: the engine set up for the level, the board rebuilt, the score 0 and the invitation to
    // click Next Shot.
    void Open(const GlobGameRecord& record, GameLevel level);
    // Next Shot. False when every stored shot has been shown already: the screen then leaves.
    bool NextShot();

    // The main window's sound switch, for the tones of the hits still to come.
    void SetSoundOn(bool on) { session_.engine().services().soundOn = on; }

    bool finished() const { return current_ >= shotCount(); }
    int currentShot() const { return current_; }
    int shotCount() const;
    // "Shot 1:" and so on, for lblShot.
    std::string shotCaption() const;
    // The current shot's equation for the display-only equation box.
    const std::string& currentEquation() const { return lastShot_.equation; }
    const ReplayedShot& lastShot() const { return lastShot_; }
    std::int16_t score() const { return session_.request().Score; }
    std::int16_t rerodLeft() const { return session_.request().RerodLeft; }
    GameLevel level() const { return level_; }
    const GlobGameRecord& record() const { return record_; }

    // The caption of Next Shot once the last shot is shown: "Next Game" while a teacher's queue goes
    // on, otherwise "See Records" (and Cancel Replay is hidden).
    static std::string FinishedCaption(bool queueGoesOn) { return queueGoesOn ? "Next Game" : "See Records"; }

private:
    Views views_;
    GraphSession session_;
    GlobGameRecord record_;
    GameLevel level_ = GameLevel::Novice;
    int current_ = 0;
    ReplayedShot lastShot_;
};

// Every stored shot of a game replayed at once, without a picture, tones or pauses.
std::vector<ReplayedShot> ReplayAllShots(const GlobGameRecord& record, GameLevel level);

// Whether the stored shots are those of a game as the game stores them: each passes the check and
// is drawn, and each but the last hits at least one glob (a shot that hit nothing is dropped by the
// next one).
bool ShotsReplayAsStored(const std::vector<ReplayedShot>& shots);

}  // namespace quorvane
