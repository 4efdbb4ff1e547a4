#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/ReplayQueue.h"
#include "games/tracker/BoardCopy.h"
#include "games/tracker/ShotHistory.h"
#include "games/tracker/TrackerChoice.h"
#include "games/tracker/TrackerDisplay.h"
#include "games/tracker/TrackerPlay.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {

// The games a teacher queues for replay.
using TrackerReplayQueue = ReplayQueue<TrackerGameRecord>;

// A box the replay shows (OK, titled "Tracker Records").
struct ReplayNotice {
    std::string text;
    std::string title;
};

// Why a replay reached its end.
enum class TrackerReplayEnd {
    None,             // not at its end
    AllFound,         // the last hidden graph was found
    HistoryCutShort,  // the game's history was full ("Q"): the rest was not saved
    Damaged,          // the record cannot be replayed (further)
};

// What one Next Shot did.
struct ReplayedTrackerShot {
    bool acted = false;  // false: the replay was over, and the screen leaves
    int number = 0;      // 1.. the shots replayed
    ShotKind kind = ShotKind::Probe;
    std::string equation;  // shown in the display-only equation box
    ShotOutcome outcome;
    std::string message;  // the message line after the shot, with the announcement of the next one
    int score = 0;
    TrackerReplayEnd end = TrackerReplayEnd::None;  // set when this shot brought the replay to its end
    std::optional<ReplayNotice> notice;             // a box to show
};

// The replay screen's controls that change as it goes.
struct TrackerReplayControls {
    std::string probeOrTrackerLabel;  // "Probe:" or "Tracker:" once the first shot is shown
    bool probeOrTrackerLabelShown = false;
    bool entryShown = false;
    bool messageShown = true;
};

// A stored Tracker game watched again shot by shot on the replay screen (TRReplay, or TRReplayX for
// small displays), without widgets: the hidden graphs rebuilt from their stored equations, then each
// Next Shot replays the next stored shot with the game's own rules (marks, judging, costs and score),
// says what the next shot will be, and ends when every graph is found, when the stored history was
// cut short ("Q"), or, with a box, when the record turns out to be damaged. It never writes anything.
class TrackerReplay {
public:
    struct Views {
        PlotSurface& grid;
        BoardCopy& gridCopy;
        MessageLine& message;
        MessageLine& score;
    };

    // smallLayout: TRReplayX, whose three messages about graphs and Probes off the screen or without a
    // graph end with one more blank.
    explicit TrackerReplay(Views views, bool smallLayout = false);

    // Opening on the stored game of a Novice or Expert section: the engine set up, the hidden graphs
    // rebuilt, the grid drawn (cleared first), the legend (a Novice game's two types; none in an Expert
    // game), the score 0 and the invitation to click Next Shot. False when the hidden graphs cannot be
    // rebuilt (an equation the check refuses or that is not a line or conic, no equation or more than
    // six, a type or mark out of range): notice() then holds the box to show and the replay is at its end.
    bool Open(const TrackerGameRecord& record, TrackerMode mode, bool largeFonts = false);

    // Next Shot.
    ReplayedTrackerShot NextShot();

    // --- State
    TrackerMode mode() const { return mode_; }
    const TrackerGameRecord& record() const { return record_; }
    int graphCount() const { return static_cast<int>(play_.graphs().size()); }
    const std::vector<HiddenGraph>& hiddenGraphs() const { return play_.graphs(); }
    int hiddenLeft() const { return play_.hiddenLeft(); }
    std::string hiddenCountCaption() const { return HiddenCountCaption(hiddenLeft(), graphCount()); }
    int score() const { return play_.score(); }
    int shotsReplayed() const { return replayed_; }
    int storedShots() const { return record_.trShotCount; }
    // At its end (the Next Shot button's caption changes, FinishedCaption).
    bool atEnd() const { return end_ != TrackerReplayEnd::None; }
    TrackerReplayEnd end() const { return end_; }
    const std::optional<ReplayNotice>& notice() const { return notice_; }
    const std::string& currentEquation() const { return equation_; }
    const TrackerReplayControls& controls() const { return controls_; }
    const Legend& legend() const { return legend_; }
    const GraphRequest& request() const { return play_.request(); }

    // The caption of Next Shot at the end: "Next Game" while a teacher's queue goes on, otherwise
    // "See Records" (and Cancel Replay is hidden).
    static std::string FinishedCaption(bool queueGoesOn);

private:
    std::string MessageOf(const ShotOutcome& outcome) const;
    void EndWith(TrackerReplayEnd end, const char* notice, ReplayedTrackerShot& shot);

    Views views_;
    bool smallLayout_;
    TrackerPlay play_;
    TrackerGameRecord record_;
    TrackerMode mode_ = TrackerMode::Novice;
    StoredShots shots_{FixedText<621>{}};
    int replayed_ = 0;
    TrackerReplayEnd end_ = TrackerReplayEnd::None;
    std::optional<ReplayNotice> notice_;
    std::string equation_;
    TrackerReplayControls controls_;
    Legend legend_;
};

// A whole replay at once, without pictures: every shot's report and the score at the end.
struct TrackerReplayRun {
    bool opened = false;
    std::vector<ReplayedTrackerShot> shots;
    int finalScore = 0;
    TrackerReplayEnd end = TrackerReplayEnd::None;
    std::optional<ReplayNotice> notice;
};
TrackerReplayRun ReplayTrackerGame(const TrackerGameRecord& record, TrackerMode mode);

}  // namespace quorvane
