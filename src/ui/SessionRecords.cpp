/*
 * Holds the session's Records contexts. A start-up copy is taken once and restored on every
 * program choice. A retitle updates the start-up copy and the context in use together. Entering
 * Teacher Options sets the maintained file, the shown file and the working list from the games'
 * context.
 */
#include "ui/SessionRecords.h"

namespace quorvane {

void SessionRecords::takeStartUpContext(const RecordsContext& context) {
    games = context;
    startUp_ = context;
    // Until this runs, restoreStartUpContext leaves the games' context as it is.
    started_ = true;
}

void SessionRecords::restoreStartUpContext() {
    // Before start-up has taken a context there is nothing to go back to.
    if (started_) games = startUp_;
    // Passwords are forgotten even before a start-up context exists.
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

namespace {

void retitle(RecordsContext& context, const std::string& path, const std::string& title) {
    if (context.gamesFile.path == path) context.gamesFile.title = title;
    RecordsList& list = context.startUpList;
    // The list is rebuilt in order, and only the entries whose path matches take the new title.
    // Its file name and changed flag are carried over, so a retitle does not mark the list
    // changed.
    RecordsList renamed;
    for (int i = 0; i <= list.lastIndex(); ++i) {
        const RecordsList::Entry& entry = list.entry(i);
        renamed.append(entry.path, entry.path == path ? title : entry.title);
    }
    renamed.listFileName = list.listFileName;
    renamed.changed = list.changed;
    list = renamed;
}

}  // namespace

void SessionRecords::retitleStartUpFile(const std::string& path, const std::string& title) {
    // Both contexts are retitled, so a later restore keeps the new title.
    retitle(startUp_, path, title);
    retitle(games, path, title);
}

NamedRecordsFile SessionRecords::gamesFile() const {
    return {games.gamesFile.path, games.gamesFile.title, games.gamesFile.readOnly};
}

}  // namespace quorvane
