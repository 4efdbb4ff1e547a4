#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/SectionMaintenance.h"

namespace quorvane {

// The records a teacher copied, waiting to be pasted into the same kind of section of another Records
// file. There is one for the whole program, kept until the program ends or the next copy replaces it,
// so the shell owns it and hands it to every records screen of Teacher Options.
class HoldingArea {
public:
    bool empty() const { return games_.empty(); }
    int count() const { return static_cast<int>(games_.size()); }
    const std::vector<HeldGame>& games() const { return games_; }
    // The kind of section the records came from (the records screen's title and level labels).
    const std::string& sectionKey() const { return sectionKey_; }

    void hold(std::vector<HeldGame> games, std::string sectionKey) {
        games_ = std::move(games);
        sectionKey_ = std::move(sectionKey);
    }
    void clear() {
        games_.clear();
        sectionKey_.clear();
    }

private:
    std::vector<HeldGame> games_;
    std::string sectionKey_;
};

}  // namespace quorvane
