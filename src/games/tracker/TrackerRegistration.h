#pragma once

#include <functional>
#include <string>

#include "games/tracker/TrackerChoice.h"
#include "games/tracker/TrackerReplay.h"
#include "games/tracker/screens/TrackerScreenServices.h"
#include "records/RecordsSection.h"
#include "ui/SessionRecords.h"

namespace quorvane {

class ScreenHost;
class TRChoose;
class TRExpert;
class TRGame;
class TRPractice;
class TRReplay;

// "&Practice": TRPractice, registered with program 4 and the practice item.
TRPractice* OpenTrackerPractice(ScreenHost& host, const TrackerScreenServices& services);
// The type choice of a practice game of one or two graphs, or of a Novice game (graphs ignored).
TRChoose* OpenTrackerTypes(ScreenHost& host, const TrackerScreenServices& services, TrackerMode mode,
                           int graphs);
// "Start an &Expert Game": TRExpert.
TRExpert* OpenTrackerExpert(ScreenHost& host, const TrackerScreenServices& services);
// The game screen of a hand-over (TRGameX, maximised, on a small display), registered with program 4,
// the menu item of its kind of game, and the Edit commands. Null when the level table is broken (its
// message has been shown).
TRGame* OpenTrackerGame(ScreenHost& host, const TrackerScreenServices& services, const TrackerChoice& choice);

// A player's replay of a game picked on the record scores screen: TRReplay (TRReplayX on a small
// display), registered with program 4 and the records item of its kind of game; when it ends or is
// cancelled the record scores of the same file and section open again.
TRReplay* OpenTrackerReplay(ScreenHost& host, const TrackerScreenServices& services, RecordsSection section,
                            const TrackerGameRecord& record, const std::string& playerName,
                            const NamedRecordsFile& file);

// Teacher Options' See Replay: the queued games of the section replayed one after another, always in
// the plain layout; at the end of the queue, or when a replay is cancelled, backToTeacher opens the
// teacher's records screen. Null when the queue is empty.
TRReplay* OpenTrackerReplays(ScreenHost& host, const TrackerScreenServices& services,
                             TrackerReplayQueue queue, RecordsSection section,
                             std::function<void()> backToTeacher);

// The Tracker menu: "&Practice", "Start a &Novice Game" and "Start an &Expert Game" open the choice
// screens, the records items open the record scores of each kind of game (the plain and "Your Group"
// items) or the other groups' files. The Tracker replay is plugged into services.replays, for the
// record scores screens and Teacher Options' queues.
void RegisterTracker(ScreenHost& host, const TrackerScreenServices& services);

}  // namespace quorvane
