#include "games/zoglets/BoardMaker.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr int kCentreColumn = 10;
constexpr int kCentreRow = 8;
constexpr int kListLength = 7;
// Globs stand at x -9..9 and y -7..7.
constexpr int kFirstGlobColumn = 1, kLastGlobColumn = 19;
constexpr int kFirstGlobRow = 1, kLastGlobRow = 15;

using CandidateList = std::array<int, kListLength>;

// Column or row indexes from the centre out: the centre (when wanted), then for d = 1, 2, ... the
// one d below the centre before the one d above it.
std::vector<int> centreOut(int centre, bool withCentre) {
    std::vector<int> order;
    if (withCentre) order.push_back(centre);
    for (int d = 1; d <= centre; ++d) {
        order.push_back(centre - d);
        order.push_back(centre + d);
    }
    return order;
}

// The absorbers' candidate columns (or rows): those holding more than two globs in index order, then
// those holding two from the centre out, then those holding one from the centre out (never the centre
// itself); seven at most, and 0 where none is left.
template <std::size_t N>
CandidateList candidateList(const std::array<int, N>& counts, int centre) {
    CandidateList list{};
    int size = 0;
    auto add = [&](int index) {
        if (size < kListLength) list[static_cast<std::size_t>(size++)] = index;
    };
    for (int i = 0; i < static_cast<int>(N); ++i) {
        if (counts[static_cast<std::size_t>(i)] > 2) add(i);
    }
    for (int i : centreOut(centre, true)) {
        if (counts[static_cast<std::size_t>(i)] == 2) add(i);
    }
    for (int i : centreOut(centre, false)) {
        if (counts[static_cast<std::size_t>(i)] == 1) add(i);
    }
    return list;
}

// Takes the entry at pos out; those behind it move forward and the last position becomes 0.
void removeAt(CandidateList& list, int pos) {
    for (int i = pos; i + 1 < kListLength; ++i)
        list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i + 1)];
    list[kListLength - 1] = 0;
}

}  // namespace

void BoardMaker::clear() {
    placed_ = 0;
    cells_.fill(0);
    columnCount_.fill(0);
    rowCount_.fill(0);
    fallbacks_ = {};
}

int BoardMaker::drawColumn() {
    const int c = static_cast<int>(19.0 * random_.next()) + 1;
    return std::clamp(c, kFirstGlobColumn, kLastGlobColumn);
}

int BoardMaker::drawRow() {
    const int r = static_cast<int>(15.0 * random_.next()) + 1;
    return std::clamp(r, kFirstGlobRow, kLastGlobRow);
}

bool BoardMaker::clearAround(int column, int row) const {
    static constexpr int steps[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& s : steps) {
        const BoardPoint p{column + s[0], row + s[1]};
        if (isOnBoard(p) && cells_[static_cast<std::size_t>(boardCell(p))] == 1) return false;
    }
    return true;
}

void BoardMaker::placeGlob(GlobTable& table, int column, int row) {
    cells_[static_cast<std::size_t>(boardCell({column, row}))] = 1;
    ++columnCount_[static_cast<std::size_t>(column)];
    ++rowCount_[static_cast<std::size_t>(row)];
    ++placed_;
    table.setEntry(placed_, {column, row});
}

bool BoardMaker::pickAmong(const std::vector<std::array<int, 2>>& points, int& column, int& row) {
    if (points.empty()) return false;
    const auto n = static_cast<int>(points.size());
    const int k = std::clamp(static_cast<int>(n * random_.next()), 0, n - 1);
    column = points[static_cast<std::size_t>(k)][0];
    row = points[static_cast<std::size_t>(k)][1];
    return true;
}

GlobTable BoardMaker::make(GameLevel level) {
    clear();
    GlobTable table;
    if (level == GameLevel::Expert) {
        placeExpertGlobs(table);
        placeAbsorbers(table);
    } else {
        placeNovice(table);
    }
    return table;
}

void BoardMaker::placeNovice(GlobTable& table) {
    while (placed_ < GlobTable::kGlobs) {
        bool accepted = false;
        for (int attempt = 0; attempt < kDrawLimit && !accepted; ++attempt) {
            const int c = drawColumn();
            const int r = drawRow();
            if (columnCount_[static_cast<std::size_t>(c)] <= 1 &&
                rowCount_[static_cast<std::size_t>(r)] <= 1 && clearAround(c, r)) {
                placeGlob(table, c, r);
                accepted = true;
            }
        }
        if (accepted) continue;

        // Every point the rule accepts; failing that (it cannot: twelve globs rule out far fewer than the
        // 285 points), every point clear of globs.
        ++fallbacks_.globs;
        std::vector<std::array<int, 2>> fits, clearPoints;
        for (int c = kFirstGlobColumn; c <= kLastGlobColumn; ++c) {
            for (int r = kFirstGlobRow; r <= kLastGlobRow; ++r) {
                if (!clearAround(c, r)) continue;
                clearPoints.push_back({c, r});
                if (columnCount_[static_cast<std::size_t>(c)] <= 1 &&
                    rowCount_[static_cast<std::size_t>(r)] <= 1)
                    fits.push_back({c, r});
            }
        }
        int c = 0, r = 0;
        if (pickAmong(fits, c, r) || pickAmong(clearPoints, c, r)) placeGlob(table, c, r);
    }
}

void BoardMaker::placeExpertGlobs(GlobTable& table) {
    bool newColumn = true;
    bool newRow = true;
    int leftDraws = 0;   // column draws left of the centre, for globs 1..6
    int belowDraws = 0;  // row draws below the centre, for globs 7..13
    int c = kCentreColumn;
    int r = kCentreRow;
    while (placed_ < GlobTable::kGlobs) {
        bool accepted = false;
        for (int attempt = 0; attempt < kDrawLimit && !accepted; ++attempt) {
            if (newColumn) {
                c = drawColumn();
                if (placed_ < 6) {
                    if (columnCount_[static_cast<std::size_t>(c)] > 1) continue;
                    if (c < kCentreColumn && ++leftDraws > 2) continue;
                }
            }
            if (newRow) {
                r = drawRow();
                if (placed_ >= 6) {
                    if (rowCount_[static_cast<std::size_t>(r)] > 1) continue;
                    if (r < kCentreRow && ++belowDraws > 2) continue;
                }
            }
            accepted = clearAround(c, r);
        }

        if (!accepted) {
            // The points the rule accepts with the column or row kept where its flag is clear: first
            // within the draw counters' limits, then beyond them, then any point clear of globs.
            ++fallbacks_.globs;
            auto columnFits = [&](int col, bool withCounter) {
                if (!newColumn) return col == c;
                if (placed_ >= 6) return true;
                return columnCount_[static_cast<std::size_t>(col)] <= 1 &&
                       (!withCounter || col >= kCentreColumn || leftDraws < 2);
            };
            auto rowFits = [&](int row, bool withCounter) {
                if (!newRow) return row == r;
                if (placed_ < 6) return true;
                return rowCount_[static_cast<std::size_t>(row)] <= 1 &&
                       (!withCounter || row >= kCentreRow || belowDraws < 2);
            };
            std::vector<std::array<int, 2>> strict, beyondCounters, clearPoints;
            for (int col = kFirstGlobColumn; col <= kLastGlobColumn; ++col) {
                for (int row = kFirstGlobRow; row <= kLastGlobRow; ++row) {
                    if (!clearAround(col, row)) continue;
                    clearPoints.push_back({col, row});
                    if (!columnFits(col, false) || !rowFits(row, false)) continue;
                    beyondCounters.push_back({col, row});
                    if (columnFits(col, true) && rowFits(row, true)) strict.push_back({col, row});
                }
            }
            int col = c, row = r;
            if (!pickAmong(strict, col, row) && !pickAmong(beyondCounters, col, row) &&
                !pickAmong(clearPoints, col, row))
                continue;
            if (newColumn && placed_ < 6 && col < kCentreColumn) ++leftDraws;
            if (newRow && placed_ >= 6 && row < kCentreRow) ++belowDraws;
            c = col;
            r = row;
        }

        placeGlob(table, c, r);
        if (placed_ <= 6) {
            newColumn = !newColumn;
        } else {
            if (placed_ < GlobTable::kGlobs) newColumn = true;
            newRow = !newRow;
        }
    }
}

void BoardMaker::placeAbsorbers(GlobTable& table) {
    CandidateList columns = candidateList(columnCount_, kCentreColumn);
    CandidateList rows = candidateList(rowCount_, kCentreRow);
    const auto crowdedRows =
        static_cast<int>(std::count_if(rowCount_.begin(), rowCount_.end(), [](int n) { return n > 1; }));
    if (crowdedRows < 4) {
        for (int pos = 2 * crowdedRows; pos < kListLength; ++pos)
            rows[static_cast<std::size_t>(pos)] = 0;
    }

    int absorbers = 0;
    auto empty = [&](int column, int row) {
        return cells_[static_cast<std::size_t>(boardCell({column, row}))] == 0;
    };
    auto place = [&](int column, int row) {
        ++absorbers;
        cells_[static_cast<std::size_t>(boardCell({column, row}))] = 2;
        ++columnCount_[static_cast<std::size_t>(column)];
        ++rowCount_[static_cast<std::size_t>(row)];
        table.setEntry(GlobTable::kGlobs + absorbers, {column, row});
    };

    while (absorbers < GlobTable::kAbsorbers) {
        bool placedOne = false;
        // The first candidate column, down the candidate rows.
        for (int j = 0; j < kListLength; ++j) {
            if (empty(columns[0], rows[static_cast<std::size_t>(j)])) {
                place(columns[0], rows[static_cast<std::size_t>(j)]);
                removeAt(columns, 0);
                removeAt(rows, j);
                placedOne = true;
                break;
            }
        }
        if (absorbers == GlobTable::kAbsorbers) break;
        // The first candidate row, along the candidate columns.
        for (int i = 0; i < kListLength; ++i) {
            if (empty(columns[static_cast<std::size_t>(i)], rows[0])) {
                place(columns[static_cast<std::size_t>(i)], rows[0]);
                removeAt(columns, i);
                removeAt(rows, 0);
                placedOne = true;
                break;
            }
        }
        if (placedOne) continue;

        // A pass that places nothing would repeat for ever: take the free crossing of a candidate column
        // and row nearest the heads of the lists, or failing that the free point nearest the centre.
        ++fallbacks_.absorberSearches;
        bool found = false;
        for (int i = 0; i < kListLength && !found; ++i) {
            for (int j = 0; j < kListLength && !found; ++j) {
                const int column = columns[static_cast<std::size_t>(i)];
                const int row = rows[static_cast<std::size_t>(j)];
                if (!empty(column, row)) continue;
                place(column, row);
                removeAt(columns, i);
                removeAt(rows, j);
                found = true;
            }
        }
        for (int column : centreOut(kCentreColumn, true)) {
            for (int row : centreOut(kCentreRow, true)) {
                if (found || !empty(column, row)) continue;
                place(column, row);
                found = true;
            }
        }
    }
}

}  // namespace quorvane
