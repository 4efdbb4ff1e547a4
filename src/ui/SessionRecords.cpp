#include "ui/SessionRecords.h"

namespace quorvane {

void SessionRecords::takeStartUpContext(const RecordsContext& context) {
    games = context;
    startUp_ = context;
    started_ = true;
}

void SessionRecords::restoreStartUpContext() {
    // Before start-up has taken a context there is nothing to go back to.
    if (started_) games = startUp_;
    teacherVisit = {};
}

void SessionRecords::enterTeacherOptions() {
    teacherFile = gamesFile();
    shownFile = gamesFile();
    workingList = workingListFromStartUp(games.startUpList);
    listPosition = workingList.lastIndex();
}

void SessionRecords::showGamesFile() {
    shownFile = gamesFile();
}

NamedRecordsFile SessionRecords::gamesFile() const {
    return {games.gamesFile.path, games.gamesFile.title, games.gamesFile.readOnly};
}

}  // namespace quorvane
