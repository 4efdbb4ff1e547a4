#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/RecordsSection.h"
#include "records/SectionIndex.h"

namespace quorvane {

// The players' view of a section's best games (the record scores screen), without widgets: its words,
// its ranked rows, where the columns stand and what a click selects.

inline constexpr const char* kNoScoresMessage = "No scores have been recorded yet.";
inline constexpr const char* kSelectGamePrompt = "Select the game you want to see.";
inline constexpr const char* kSelectGroupPrompt = "  Select the records section you want to see.";

// "Zoglets Record Scores" or "Tracker Record Scores".
std::string RecordScoresCaption(RecordsSection section);
// "Zoglets Records for Other Groups" or "Tracker Records for Other Groups".
std::string OtherGroupsCaption(RecordsSection section);
// "Novice Game" or "Expert Game".
std::string SectionLevelLabel(RecordsSection section);
// "File <path> was not found.  Please choose another Records file."
std::string GroupFileMissingMessage(const std::string& path);

// One ranked game as a row shows it.
struct RecordScoreRow {
    int rank = 0;
    int slot = 0;
    std::string score;
    std::string name;  // trailing blanks removed
    std::string date;  // trailing blanks removed; may be empty
    bool operator==(const RecordScoreRow&) const = default;
};

// Ranks 1..count of the index, best first (a count beyond the ten slots or a slot outside them is
// passed over, so a damaged index never reaches outside the arrays).
std::vector<RecordScoreRow> RecordScoreRows(const SectionIndex& index);

// The width of a text in pixels, in the font the rows are drawn in.
using TextMeasure = std::function<int(const std::string&)>;

// Where the table stands: score column (right-aligned) as wide as the top score, name column as wide
// as the widest name, date column as wide as "12-22-2000" when any date is non-blank (else none), two
// widths of "0" between the columns, the whole centred in areaWidth; one row every rowHeight pixels
// from top.
struct RecordScoresLayout {
    int scoreLeft = 0;
    int scoreWidth = 0;
    int nameLeft = 0;
    int nameWidth = 0;
    int dateLeft = 0;
    int dateWidth = 0;
    int top = 0;
    int rowHeight = 0;
    int rows = 0;
    int width() const { return (dateWidth > 0 ? dateLeft + dateWidth : nameLeft + nameWidth) - scoreLeft; }
    int bottom() const { return top + rows * rowHeight; }
    int rowTop(int rank) const { return top + (rank - 1) * rowHeight; }
};

RecordScoresLayout LayoutRecordScores(const std::vector<RecordScoreRow>& rows, const TextMeasure& measure,
                                      int areaWidth, int top, int rowHeight);

// The rank a click at (x, y) selects, or 0 when it clears the selection: within the band of rows, the
// row under the click when the click is right of the score column's left edge and at most 20 pixels
// past the end of that row's name, or on its non-blank date.
int RankAtPoint(const RecordScoresLayout& layout, const std::vector<RecordScoreRow>& rows,
                const TextMeasure& measure, int x, int y);

// The rank whose score, name or non-blank date lies under (x, y), or 0: a double click there is OK.
int RankTextAtPoint(const RecordScoresLayout& layout, const std::vector<RecordScoreRow>& rows,
                    const TextMeasure& measure, int x, int y);

// The file line under the title: the title; when it is empty the path, unless the file is the games'
// own Records file (then nothing). A path wider than maxWidth becomes "..." and the tail of its last 80
// characters from the first folder separator in that tail.
std::string RecordScoresFileLine(const std::string& path, const std::string& title, bool gamesOwnFile,
                                 const TextMeasure& measure, int maxWidth = 620);

}  // namespace quorvane
