#pragma once

#include <array>
#include <string>

namespace quorvane {

// Up to eleven Records files with their titles: entry 0 is "Your Group", entries 1..10 "Other Groups".
class RecordsList {
public:
    static constexpr int kMaxIndex = 10;

    struct Entry {
        std::string path;
        std::string title;
        bool operator==(const Entry&) const = default;
    };

    int lastIndex() const { return lastIndex_; }
    int size() const { return lastIndex_ + 1; }
    bool empty() const { return lastIndex_ < 0; }
    bool full() const { return lastIndex_ >= kMaxIndex; }
    const Entry& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }

    // Adds an entry after the last one; false when the list is full.
    bool append(const std::string& path, const std::string& title);
    void clear();
    // Empties the entries after the last one.
    void clearAfterLast();

    // The List file last read or saved, and whether the list changed since.
    std::string listFileName;
    bool changed = false;

    bool operator==(const RecordsList&) const = default;

private:
    std::array<Entry, kMaxIndex + 1> entries_{};
    int lastIndex_ = -1;
};

// The line shown for an entry: its title, or "Untitled -- file name: " and the path when it has none.
std::string displayTitle(const RecordsList::Entry& entry);

// True when the list names more than one Records file: the games then show "Your Group" and
// "Other Groups" instead of one records item.
bool groupsInUse(const RecordsList& startUpList);

// The working list of Teacher Options at each entry: the start-up list, or an empty list when the
// start-up list holds only the games' own Records file.
RecordsList workingListFromStartUp(const RecordsList& startUpList);

}  // namespace quorvane
