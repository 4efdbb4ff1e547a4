#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "records/FixedText.h"

namespace quorvane {

// The text of all shots of a game, each followed by a comma, Probes with a leading "Z". It holds at most
// 620 characters: once an entry (with its comma) would take it beyond, the history is full and that
// entry and every later one are left out.
class ShotHistory {
public:
    static constexpr std::size_t kLimit = 620;
    static constexpr char kProbePrefix = 'Z';
    static constexpr char kFullMark = 'Q';

    // Adds a shot's entry: the equation, after "Z" for a Probe.
    void add(const std::string& equation, bool probe);
    bool full() const { return full_; }
    const std::string& text() const { return text_; }

    // The game record's shotList: the history blank-padded to 621 characters; a full history is padded
    // to 620 and "Q" is put after it, so "Q" is always the 621st character of a full one.
    FixedText<621> shotList() const;

private:
    std::string text_;
    bool full_ = false;
};

// Reading a stored shotList entry by entry, as the replay does: from a position (0-based), the entry is
// the text up to the next comma and the position moves past the comma.
class StoredShots {
public:
    explicit StoredShots(const FixedText<621>& shotList);

    struct Entry {
        std::string equation;  // without its "Z"
        bool probe = false;
    };
    // The next entry; nothing when no comma follows the position.
    std::optional<Entry> next();
    // Whether the 621st character is the full-history mark "Q".
    bool cutShort() const { return text_.back() == ShotHistory::kFullMark; }
    // Whether the character at the position is "Z": the next stored shot is a Probe.
    bool nextIsProbe() const {
        return position_ < text_.size() && text_[position_] == ShotHistory::kProbePrefix;
    }
    std::size_t position() const { return position_; }

private:
    std::string text_;
    std::size_t position_ = 0;
};

}  // namespace quorvane
