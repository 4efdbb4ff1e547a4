#pragma once

#include <array>
#include <cstdint>

#include "records/GlobGameRecord.h"

namespace quorvane {

// A lattice point of the board as the game stores it: column = x + 10 (0..20), row = y + 8 (0..16).
struct BoardPoint {
    int column = 0;
    int row = 0;
    int x() const { return column - 10; }
    int y() const { return row - 8; }
    bool operator==(const BoardPoint&) const = default;
};

inline constexpr int kBoardColumns = 21;
inline constexpr int kBoardRows = 17;

inline bool isOnBoard(BoardPoint p) {
    return p.column >= 0 && p.column < kBoardColumns && p.row >= 0 && p.row < kBoardRows;
}
// The request's Board cell of a point on the board.
inline int boardCell(BoardPoint p) {
    return p.row * kBoardColumns + p.column;
}

// Where a game's globs and shot absorbers stand: entries 1..13 are the globs in the order they were
// placed, entries 14..18 the absorbers of an Expert game (0 in a Novice game).
struct GlobTable {
    static constexpr int kGlobs = 13;
    static constexpr int kAbsorbers = 5;
    static constexpr int kEntries = 18;

    std::array<std::int16_t, kEntries> globX{};  // columns
    std::array<std::int16_t, kEntries> globY{};  // rows

    // Entry k, 1..18.
    BoardPoint entry(int k) const {
        return {globX[static_cast<std::size_t>(k - 1)], globY[static_cast<std::size_t>(k - 1)]};
    }
    void setEntry(int k, BoardPoint p) {
        globX[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(p.column);
        globY[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(p.row);
    }

    static GlobTable of(const GlobGameRecord& record) { return {record.globX, record.globY}; }
    void storeIn(GlobGameRecord& record) const {
        record.globX = globX;
        record.globY = globY;
    }

    bool operator==(const GlobTable&) const = default;
};

}  // namespace quorvane
