#pragma once

#include <functional>
#include <memory>

#include "games/common/ReplayQueue.h"
#include "records/RecordsSection.h"
#include "ui/Program.h"
#include "ui/ScreenRole.h"
#include "ui/SessionRecords.h"

class QWidget;

namespace quorvane {

class ScreenHost;

// A twin fills the main window again each time it becomes the active one.
std::function<void()> KeepMaximised(QWidget* screen);

// Closes the window that holds the screen (the screen itself when it stands alone).
void CloseScreenWindow(QWidget& screen);

// The role of a player's replay: the game's program, and the records item of the section checked while
// it is active ("Other Groups" for another group's file when groups are in use); a twin is maximised.
ScreenRole ReplayScreenRole(ScreenHost& host, Program game, RecordsSection section,
                            const NamedRecordsFile& file, bool twin, QWidget* screen);

// The role of a replay of a teacher's queue: part of the teacher's visit, so the Teacher Options menu
// stays.
ScreenRole QueuedReplayRole();

// Where a replay of a teacher's queue goes when it ends or is cancelled: the next replay of the queue
// while it lasts (openNext), otherwise back to the teacher's records screen.
template <typename Record>
std::function<void(bool cancelled)> LeaveQueuedReplay(std::shared_ptr<ReplayQueue<Record>> queue,
                                                      std::function<void()> openNext,
                                                      std::function<void()> backToTeacher) {
    return [queue = std::move(queue), openNext = std::move(openNext),
            backToTeacher = std::move(backToTeacher)](bool cancelled) {
        switch (ExitAfterReplay(queue.get(), cancelled)) {
            case ReplayExit::NextReplay:
                openNext();
                return;
            case ReplayExit::TeacherRecords:
            case ReplayExit::RecordScores:
                if (backToTeacher) backToTeacher();
                return;
        }
    };
}

}  // namespace quorvane
