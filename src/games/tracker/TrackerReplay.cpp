/*
 * Replays a stored Tracker game shot by shot through TrackerPlay, so scoring and judging follow
 * the same code as live play. Open rebuilds the hidden graphs from the record's texts and type
 * marks, draws the grid, legend and score, then either waits for the first shot or ends as
 * damaged. Each NextShot takes one stored entry, sets the shot kind, shoots it and builds the
 * message for the result. The replay ends when the entries run out, a shot is refused or the last
 * graph is found. ReplayTrackerGame runs a whole replay on null surfaces and stored lines and
 * collects every shot.
 */
#include "games/tracker/TrackerReplay.h"

#include "engine/figures/GameFigures.h"
#include "engine/figures/ScoreDisplay.h"
#include "games/tracker/TrackerTexts.h"

namespace quorvane {

namespace {

constexpr int kMaxGraphs = TrackerChoice::MaxGraphs;

// The stored equations of the hidden graphs: trailing blanks removed, then each text up to the next
// comma (the last one also without its comma).
std::vector<std::string> hiddenTexts(const TrackerGameRecord& record) {
    // 'a,b' gives a and b, and a trailing comma adds no empty text. 'a,,b' gives an empty middle
    // text, and an empty record gives none.
    const std::string text = record.hiddenGraphs.trimmedAnsi();
    std::vector<std::string> texts;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        texts.push_back(text.substr(at, comma - at));
        at = comma + 1;
    }
    return texts;
}

}  // namespace

// Play always uses the standard type points, never a level table's.
TrackerReplay::TrackerReplay(Views views, bool smallLayout)
    : views_(views),
      smallLayout_(smallLayout),
      play_({views.grid, views.gridCopy, views.message}, StandardTypePoints) {}

std::string TrackerReplay::FinishedCaption(bool queueGoesOn) {
    return queueGoesOn ? tracker_text::NextGameCaption : tracker_text::SeeRecordsCaption;
}

// All replay state is reset before rebuilding, so one object can open several records in turn.
bool TrackerReplay::Open(const TrackerGameRecord& record, TrackerMode mode, bool largeFonts) {
    record_ = record;
    mode_ = mode;
    replayed_ = 0;
    end_ = TrackerReplayEnd::None;
    notice_.reset();
    equation_.clear();
    controls_ = TrackerReplayControls{};
    shots_ = StoredShots(record_.shotList);

    play_.SetUp();
    GraphRequest& r = play_.session().request();
    // Drawing is switched off and TrackerShot set to 1 while the hidden graphs are rebuilt; both
    // are reset further down, before the first shot.
    r.DrawEnabled = 0;
    r.TrackerShot = 1;
    r.TrackerFlag = 0;

    const std::vector<std::string> texts = hiddenTexts(record_);
    std::vector<HiddenGraph> graphs;
    // The game counts as whole only with one to MaxGraphs texts, each with a type of 1..6, a mark
    // of 1 or 2 and a successful rebuild. Any failure empties the list, so no partial set of
    // graphs is played.
    bool whole = !texts.empty() && texts.size() <= static_cast<std::size_t>(kMaxGraphs);
    for (std::size_t i = 0; whole && i < texts.size(); ++i) {
        const int type = record_.trTypeA[i];
        const int mark = record_.trTypeB[i];
        std::optional<HiddenGraph> graph;
        if (type >= 1 && type <= 6 && (mark == 1 || mark == 2))
            graph = RebuildHiddenGraph(play_.session(), texts[i], type, mark);
        if (graph)
            graphs.push_back(*graph);
        else
            whole = false;
    }
    if (!whole) graphs.clear();
    play_.SetHiddenGraphs(graphs);

    DrawGameGrid(views_.grid, 0);
    std::array<std::string, 2> names;
    std::array<int, 2> types{};
    // The legend takes at most two graphs, and names stay empty outside Novice mode.
    for (std::size_t i = 0; i < 2 && i < graphs.size(); ++i) {
        types[i] = graphs[i].type;
        if (mode_ == TrackerMode::Novice) names[i] = StandardTypeName(graphs[i].type);
    }
    legend_ = LegendOf(names, types, largeFonts);
    ShowScore(views_.score, 0);

    r.DrawEnabled = -1;
    r.TrackerShot = 0;
    // The bare grid is stored as the board copy before any shot, so restores after a missed
    // Tracker start from it.
    views_.gridCopy.takeFromBoard();
    if (!whole) {
        end_ = TrackerReplayEnd::Damaged;
        notice_ = ReplayNotice{tracker_text::DamagedGame, tracker_text::RecordsTitle};
        views_.message.setText("");
        return false;
    }
    views_.message.setText(tracker_text::ReplayStart);
    return true;
}

// The extra blank goes on three messages, only in the small layout; results such as Refused give
// an empty message.
std::string TrackerReplay::MessageOf(const ShotOutcome& outcome) const {
    using Result = ShotOutcome::Result;
    const std::string blank = smallLayout_ ? " " : "";
    switch (outcome.result) {
        case Result::ProbeOffScreen:
            return tracker_text::ProbeOffScreen + blank;
        case Result::ProbeMarked:
            return tracker_text::ProbeCompleted;
        case Result::NoIntersections:
            return tracker_text::NoIntersections;
        case Result::NoGraph:
            return tracker_text::NoGraph + blank;
        case Result::GraphOffScreen:
            return tracker_text::GraphOffScreen + blank;
        case Result::Missed:
            return tracker_text::TrackerMissed;
        case Result::Found:
            return outcome.exact ? tracker_text::TrackerCorrect : tracker_text::CloseEnough;
        default:
            return "";
    }
}

// A null notice ends without setting a notice, as when all graphs are found.
void TrackerReplay::EndWith(TrackerReplayEnd end, const char* notice, ReplayedTrackerShot& shot) {
    end_ = end;
    shot.end = end;
    if (notice != nullptr) {
        notice_ = ReplayNotice{notice, tracker_text::RecordsTitle};
        shot.notice = notice_;
    }
}

// Returns a shot with acted false once the replay has ended or trShotCount shots have been
// replayed, which stops a caller's loop. The count rises before the entry is read, so even a
// missing entry reports its number.
ReplayedTrackerShot TrackerReplay::NextShot() {
    ReplayedTrackerShot shot;
    if (atEnd() || replayed_ == record_.trShotCount) return shot;
    shot.acted = true;
    if (replayed_ == 0) {
        views_.message.setText("");
        controls_.probeOrTrackerLabelShown = true;
        controls_.entryShown = true;
    }
    views_.message.setText("");
    controls_.messageShown = false;
    ++replayed_;
    shot.number = replayed_;

    const std::optional<StoredShots::Entry> entry = shots_.next();
    // With no entry, cutShort tells a history cut short apart from damaged shots; either way the
    // replay ends with the current score.
    if (!entry) {
        if (shots_.cutShort())
            EndWith(TrackerReplayEnd::HistoryCutShort, tracker_text::HistoryCutShort, shot);
        else
            EndWith(TrackerReplayEnd::Damaged, tracker_text::DamagedShots, shot);
        shot.score = play_.score();
        return shot;
    }

    shot.kind = entry->probe ? ShotKind::Probe : ShotKind::Tracker;
    shot.equation = entry->equation;
    equation_ = entry->equation;
    play_.setShotKind(shot.kind);
    controls_.probeOrTrackerLabel = entry->probe ? tracker_text::ProbeLabel : tracker_text::TrackerLabel;

    shot.outcome = play_.Shoot(entry->equation);
    shot.score = play_.score();
    // An uncounted outcome means the stored entry would be refused, which ends the replay as
    // damaged.
    if (!shot.outcome.counted) {
        // The game never stores a shot it refuses.
        views_.message.setText("");
        EndWith(TrackerReplayEnd::Damaged, tracker_text::DamagedShots, shot);
        return shot;
    }
    ShowScore(views_.score, play_.score());

    std::string message = MessageOf(shot.outcome);
    // Finding the last hidden graph adds AllFound to the message and ends the replay without a
    // notice.
    if (shot.outcome.result == ShotOutcome::Result::Found && play_.hiddenLeft() == 0) {
        message += std::string("  ") + tracker_text::AllFound;
        views_.message.setText(message);
        controls_.messageShown = true;
        shot.message = message;
        EndWith(TrackerReplayEnd::AllFound, nullptr, shot);
        return shot;
    }

    std::string next;
    // Otherwise the message names the next stored shot: a Probe, another Tracker after a Tracker,
    // or a Tracker after a Probe.
    if (shots_.nextIsProbe())
        next = tracker_text::NextIsProbe;
    else
        next = shot.kind == ShotKind::Tracker ? tracker_text::NextIsAnotherTracker
                                              : tracker_text::NextIsATracker;
    message += "  " + next;
    views_.message.setText(message);
    controls_.messageShown = true;
    shot.message = message;
    return shot;
}

// Collects shots in order until NextShot stops acting, then reads the final score, end and notice;
// run.opened keeps whether Open found the record whole.
TrackerReplayRun ReplayTrackerGame(const TrackerGameRecord& record, TrackerMode mode) {
    NullPlotSurface grid;
    NoBoardCopy copy;
    StoredMessageLine message, score;
    TrackerReplay replay({grid, copy, message, score});
    TrackerReplayRun run;
    run.opened = replay.Open(record, mode);
    for (;;) {
        ReplayedTrackerShot shot = replay.NextShot();
        if (!shot.acted) break;
        run.shots.push_back(std::move(shot));
    }
    run.finalScore = replay.score();
    run.end = replay.end();
    run.notice = replay.notice();
    return run;
}

}  // namespace quorvane
