/*
 * Turns a section index into the rows of the record scores table, places its columns and maps a
 * point back to a rank. Text widths come from a TextMeasure, so no widget is needed.
 * RecordScoreRows builds the rows, LayoutRecordScores sizes and centres the columns for those
 * rows, and RankAtPoint and RankTextAtPoint hit-test against that layout. The layout and measure
 * passed to the hit tests must be the ones built from the same rows, or they will point at the
 * wrong columns.
 */
#include "games/common/RecordScoresTable.h"

#include <algorithm>

namespace quorvane {

namespace {

// How many pixels past the end of a name a single click still selects its row.
constexpr int kNameReach = 20;
// Each non-blank date column is sized to this sample, so the column keeps one width whatever the
// dates are.
constexpr const char* kWidestDate = "12-22-2000";

// Only blanks are stripped; tabs and other trailing characters stay.
std::string trimmedRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

bool isTrackerSection(RecordsSection section) {
    return !isZogletsSection(section);
}

bool isExpertSection(RecordsSection section) {
    return section == RecordsSection::ZogletsExpert || section == RecordsSection::TrackerExpert;
}

}  // namespace

std::string RecordScoresCaption(RecordsSection section) {
    return isTrackerSection(section) ? "Tracker Record Scores" : "Zoglets Record Scores";
}

std::string OtherGroupsCaption(RecordsSection section) {
    return isTrackerSection(section) ? "Tracker Records for Other Groups"
                                     : "Zoglets Records for Other Groups";
}

std::string SectionLevelLabel(RecordsSection section) {
    return isExpertSection(section) ? "Expert Game" : "Novice Game";
}

std::string GroupFileMissingMessage(const std::string& path) {
    return "File " + path + " was not found.  Please choose another Records file.";
}

std::vector<RecordScoreRow> RecordScoreRows(const SectionIndex& index) {
    std::vector<RecordScoreRow> rows;
    // A negative count gives no rows, and a count above kSlots stops at kSlots.
    const int count = std::clamp<int>(index.count, 0, SectionIndex::kSlots);
    for (int rank = 1; rank <= count; ++rank) {
        const int slot = index.slotAtRank(rank);
        // A slot outside 1..kSlots passes over that rank, and later rows keep their own rank
        // numbers.
        if (slot < 1 || slot > SectionIndex::kSlots) continue;
        RecordScoreRow row;
        row.rank = rank;
        row.slot = slot;
        row.score = std::to_string(index.scoreOfSlot(slot));
        row.name = trimmedRight(index.nameOfSlot(slot));
        row.date = trimmedRight(index.dateOfSlot(slot));
        rows.push_back(std::move(row));
    }
    return rows;
}

RecordScoresLayout LayoutRecordScores(const std::vector<RecordScoreRow>& rows, const TextMeasure& measure,
                                      int areaWidth, int top, int rowHeight) {
    RecordScoresLayout l;
    l.top = top;
    l.rowHeight = rowHeight;
    l.rows = static_cast<int>(rows.size());
    if (rows.empty()) return l;
    // The gap between columns is two widths of "0" in the rows' font.
    const int gap = 2 * measure("0");
    // Only the first row's score is measured; every score is right-aligned to this width.
    l.scoreWidth = measure(rows.front().score);
    for (const RecordScoreRow& row : rows) {
        l.nameWidth = std::max(l.nameWidth, measure(row.name));
        // Any non-blank date gives the column the sample's width; when every date is empty it
        // stays 0 and no gap is added for it.
        if (!row.date.empty()) l.dateWidth = measure(kWidestDate);
    }
    // Example: score 30, gap 16, names 120, date 80 gives total 262; in 680 pixels scoreLeft is
    // (680 - 262) / 2 = 209, nameLeft is 255 and dateLeft is 391.
    const int total = l.scoreWidth + gap + l.nameWidth + (l.dateWidth > 0 ? gap + l.dateWidth : 0);
    // A table wider than the area starts at 0 rather than at a negative left.
    l.scoreLeft = std::max(0, (areaWidth - total) / 2);
    l.nameLeft = l.scoreLeft + l.scoreWidth + gap;
    // Without dates, dateLeft sits at the end of the names, where width() also ends.
    l.dateLeft = l.dateWidth > 0 ? l.nameLeft + l.nameWidth + gap : l.nameLeft + l.nameWidth;
    return l;
}

int RankAtPoint(const RecordScoresLayout& layout, const std::vector<RecordScoreRow>& rows,
                const TextMeasure& measure, int x, int y) {
    // A rowHeight of 0 or less would make the division below fail or run backwards, so such a
    // layout hits nothing.
    if (rows.empty() || y < layout.top || y >= layout.bottom() || layout.rowHeight <= 0) return 0;
    // The row is counted from the top: with top 0 and rowHeight 24, y = 50 gives index 2, the
    // third row.
    const std::size_t index = static_cast<std::size_t>((y - layout.top) / layout.rowHeight);
    if (index >= rows.size()) return 0;
    const RecordScoreRow& row = rows[index];
    // The score, the gap and the name form one band, which reaches up to 20 pixels past this row's
    // own name, not the widest name.
    if (x >= layout.scoreLeft && x <= layout.nameLeft + measure(row.name) + kNameReach) return row.rank;
    // A date is hit only over its own text, not the whole width of the column.
    if (!row.date.empty() && x >= layout.dateLeft && x < layout.dateLeft + measure(row.date)) return row.rank;
    return 0;
}

int RankTextAtPoint(const RecordScoresLayout& layout, const std::vector<RecordScoreRow>& rows,
                    const TextMeasure& measure, int x, int y) {
    if (rows.empty() || y < layout.top || y >= layout.bottom() || layout.rowHeight <= 0) return 0;
    const std::size_t index = static_cast<std::size_t>((y - layout.top) / layout.rowHeight);
    if (index >= rows.size()) return 0;
    const RecordScoreRow& row = rows[index];
    const int scoreRight = layout.scoreLeft + layout.scoreWidth;
    // Scores are right-aligned, so the score's text runs from scoreRight minus its own width up to
    // scoreRight.
    const bool onScore = x >= scoreRight - measure(row.score) && x < scoreRight;
    const bool onName = x >= layout.nameLeft && x < layout.nameLeft + measure(row.name);
    const bool onDate = !row.date.empty() && x >= layout.dateLeft && x < layout.dateLeft + measure(row.date);
    return onScore || onName || onDate ? row.rank : 0;
}

std::string RecordScoresFileLine(const std::string& path, const std::string& title, bool gamesOwnFile,
                                 const TextMeasure& measure, int maxWidth) {
    // The title is used with its trailing blanks removed; a title of only blanks falls through to
    // the path.
    if (!trimmedRight(title).empty()) return trimmedRight(title);
    if (gamesOwnFile) return {};
    if (measure(path) <= maxWidth) return path;
    const std::string tail = path.size() > 80 ? path.substr(path.size() - 80) : path;
    const std::size_t separator = tail.find_first_of("/\\");
    return "..." + (separator == std::string::npos ? tail : tail.substr(separator));
}

}  // namespace quorvane
