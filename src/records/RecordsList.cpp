/*
 * Keeps up to eleven Records entries packed from index 0, with lastIndex_ marking the last live
 * one (-1 when empty). It also derives the games' group setting and the Teacher Options working
 * list from the start-up list.
 */
#include "records/RecordsList.h"

namespace quorvane {

bool RecordsList::append(const std::string& path, const std::string& title) {
    if (full()) return false;
    ++lastIndex_;
    entries_[static_cast<std::size_t>(lastIndex_)] = {path, title};
    return true;
}

void RecordsList::clear() {
    lastIndex_ = -1;
    clearAfterLast();
}

void RecordsList::clearAfterLast() {
    for (int i = lastIndex_ + 1; i <= kMaxIndex; ++i)
        entries_[static_cast<std::size_t>(i)] = {};
}

std::string displayTitle(const RecordsList::Entry& entry) {
    return entry.title.empty() ? "Untitled -- file name: " + entry.path : entry.title;
}

bool groupsInUse(const RecordsList& startUpList) {
    // A list of one entry (lastIndex 0) gives false; two or more entries give true.
    return startUpList.lastIndex() > 0;
}

RecordsList workingListFromStartUp(const RecordsList& startUpList) {
    if (startUpList.lastIndex() <= 0) {
        RecordsList empty;
        return empty;
    }
    return startUpList;
}

}  // namespace quorvane
