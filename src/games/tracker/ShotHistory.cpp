/*
 * Builds a game's shot list as comma-ended entries, stops for good once an entry would pass the
 * 620-character limit, turns the text into the 621-character record field, and reads a stored
 * field back one entry at a time.
 */
#include "games/tracker/ShotHistory.h"

namespace quorvane {

void ShotHistory::add(const std::string& equation, bool probe) {
    if (full_) return;
    const std::string entry = (probe ? std::string(1, kProbePrefix) : std::string()) + equation + ",";
    // Once full_ is set, even shorter later entries are dropped: with 615 characters held, a
    // 7-character entry sets full_ (622 > 620), and a 3-character one after it is refused too.
    if (text_.size() + entry.size() > kLimit) {
        full_ = true;
        return;
    }
    text_ += entry;
}

FixedText<621> ShotHistory::shotList() const {
    std::string list = text_;
    if (full_) {
        list.resize(kLimit, ' ');
        list += kFullMark;
    }
    FixedText<621> field;
    field.setAnsi(list);
    return field;
}

StoredShots::StoredShots(const FixedText<621>& shotList)
    : text_(shotList.bytes().begin(), shotList.bytes().end()) {}

std::optional<StoredShots::Entry> StoredShots::next() {
    if (position_ >= text_.size()) return std::nullopt;
    const std::size_t comma = text_.find(',', position_);
    // The blank padding and the final mark hold no comma, so reading stops after the last stored
    // entry.
    if (comma == std::string::npos) return std::nullopt;
    Entry entry;
    entry.equation = text_.substr(position_, comma - position_);
    position_ = comma + 1;
    // An empty entry, from two commas in a row, stays a non-Probe with an empty equation.
    if (!entry.equation.empty() && entry.equation.front() == ShotHistory::kProbePrefix) {
        entry.probe = true;
        entry.equation.erase(0, 1);
    }
    return entry;
}

}  // namespace quorvane
