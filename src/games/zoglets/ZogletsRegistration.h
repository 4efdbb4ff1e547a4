#pragma once

#include <functional>
#include <string>

#include "games/zoglets/GameLevel.h"
#include "games/zoglets/ZogletsReplay.h"
#include "games/zoglets/ZogletsScreenServices.h"
#include "ui/SessionRecords.h"

namespace quorvane {

class ScreenHost;
class ZOGame;
class ZOReplay;
struct GlobGameRecord;

// Opens a new Zoglets game of the level (ZOGameX, maximised, on a small display): a new random board
// from the session's generator. It registers with program 3 and "Start a &Novice Game" or "Start an
// &Expert Game", and takes the Edit and File Save commands.
ZOGame* OpenZogletsGame(ScreenHost& host, const ZogletsScreenServices& services, GameLevel level);

// The same screen opened on a saved game that File > Open has read and checked.
ZOGame* OpenSavedZogletsGame(ScreenHost& host, const ZogletsScreenServices& services,
                             const GlobGameRecord& record);

// A player's replay of a game picked on the record scores screen: ZOReplay (ZOReplayX on a small
// display), registered with program 3 and the records item of its level; when it ends or is cancelled
// the record scores of the same file and section open again.
ZOReplay* OpenZogletsReplay(ScreenHost& host, const ZogletsScreenServices& services, RecordsSection section,
                            const GlobGameRecord& record, const std::string& playerName,
                            const NamedRecordsFile& file);

// Teacher Options' See Replay: the queued games of the section replayed one after another, always in
// the plain layout. Each replay takes the next game of the queue as it opens; at the end of a replay
// the next one opens ("Next Game") while the queue lasts, and at the end of the queue, or when a
// replay is cancelled, backToTeacher opens the teacher's records screen. Null when the queue is empty.
ZOReplay* OpenZogletsReplays(ScreenHost& host, const ZogletsScreenServices& services,
                             ZogletsReplayQueue queue, RecordsSection section,
                             std::function<void()> backToTeacher);

// The Zoglets menu: "Start a &Novice Game" and "Start an &Expert Game" open new games, the records items
// open the record scores of each level (the plain and "Your Group" items) or the other groups' files;
// File > "&Open..." opens saved games (.zom) in new game screens. The Zoglets replay is plugged into
// services.replays, for the record scores screens and Teacher Options' queues.
void RegisterZoglets(ScreenHost& host, const ZogletsScreenServices& services);

}  // namespace quorvane
