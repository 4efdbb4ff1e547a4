#pragma once

namespace quorvane::tracker_text {

// The words of the Tracker game and replay screens.
inline constexpr const char* Title = "Tracker";
inline constexpr const char* ProbeLabel = "Probe:";
inline constexpr const char* TrackerLabel = "Tracker:";
inline constexpr const char* SwitchToTracker = " &Switch to Tracker";
inline constexpr const char* SwitchToProbe = " &Switch to Probe";
inline constexpr const char* ScoreTitle = "Score";

inline constexpr const char* NotUnderstood = "This program doesn't understand that form.";
inline constexpr const char* LinesAreProbes =
    "Horizontal and vertical lines are Probes.  For a Probe, click the \"Switch\" button.";
inline constexpr const char* LinesAreProbesSmall =
    "Horizontal and vertical lines are Probes.\r\rFor a Probe, click the \"Switch\" button.";
inline constexpr const char* ProbesAreLines =
    "Probes are horizontal or vertical.  If you meant Tracker, click the 'Switch' button.";
inline constexpr const char* ProbesAreLinesSmall =
    "Probes are horizontal or vertical.\r\rIf you meant Tracker, click the 'Switch' button.";
inline constexpr const char* ProbeOffScreen = "This Probe is off the screen.";
inline constexpr const char* ProbeCompleted = "Probe completed.";
inline constexpr const char* NoIntersections = "No intersections found on the screen.";
inline constexpr const char* NoGraph = "There is no graph for that equation.";
inline constexpr const char* GraphOffScreen = "This graph is not on the screen.";
inline constexpr const char* TrackerMissed = "Tracker missed.";
inline constexpr const char* Right = "Right!";
inline constexpr const char* CloseEnough = "Close enough!";
inline constexpr const char* ForfeitQuestion = "Do you want to forfeit this game?";

// The replay's own words.
inline constexpr const char* ReplayStart = "To watch the replay, click the \"Next Shot\" button.";
inline constexpr const char* TrackerCorrect = "Tracker correct.";
inline constexpr const char* AllFound = "All hidden graphs were found.";
inline constexpr const char* NextIsProbe = "The next shot is a Probe.";
inline constexpr const char* NextIsATracker = "The next shot is a Tracker.";
inline constexpr const char* NextIsAnotherTracker = "The next shot is another Tracker.";
inline constexpr const char* HistoryCutShort = "There was not enough room to save the rest of this game.";
inline constexpr const char* RecordsTitle = "Tracker Records";
inline constexpr const char* NextGameCaption = "Next Game";
inline constexpr const char* SeeRecordsCaption = "See Records";
// A stored game the replay cannot go on with: its hidden graphs cannot be rebuilt, or its shots are not
// those a game could have stored (fewer than its shot count without the full-history mark, or a shot
// the game would have refused).
inline constexpr const char* DamagedGame = "This game's record is damaged, so it cannot be replayed.";
inline constexpr const char* DamagedShots =
    "This game's record is damaged, so the rest of it cannot be replayed.";

}  // namespace quorvane::tracker_text
