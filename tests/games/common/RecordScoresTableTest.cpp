// The record scores table without widgets: the rows of an index, the columns, what a click selects and
// the file line.
#include <gtest/gtest.h>

#include "games/common/RecordScoresTable.h"

namespace quorvane {
namespace {

// Every character 10 pixels wide.
int TenEach(const std::string& text) {
    return static_cast<int>(text.size()) * 10;
}

// Takes games in rank order and gives rank r (counting from 1) slot 11 - r, so the first game sits
// in slot 10 and its score, name and date go in element 9 of the slot arrays.
SectionIndex IndexOf(const std::vector<std::tuple<int, std::string, std::string>>& games) {
    SectionIndex index;
    index.count = static_cast<std::int16_t>(games.size());
    int slot = 10;
    for (std::size_t rank = 0; rank < games.size(); ++rank, --slot) {
        const auto& [score, name, date] = games[rank];
        index.rankSlot[rank] = static_cast<std::int16_t>(slot);
        index.score[static_cast<std::size_t>(slot - 1)] = static_cast<std::int16_t>(score);
        index.name[static_cast<std::size_t>(slot - 1)].set(name);
        index.date[static_cast<std::size_t>(slot - 1)].set(date);
    }
    return index;
}

TEST(RecordScoresTable, RowsFollowTheRanksWithNamesAndDatesTrimmed) {
    const SectionIndex index = IndexOf({{1200, "Ann", "03-14-2027"}, {95, "Bo and Cy", ""}});
    const std::vector<RecordScoreRow> rows = RecordScoreRows(index);
    ASSERT_EQ(rows.size(), 2u);
    // Each row holds rank, slot and score as text, with the name and date as they were set.
    EXPECT_EQ(rows[0], (RecordScoreRow{1, 10, "1200", "Ann", "03-14-2027"}));
    EXPECT_EQ(rows[1], (RecordScoreRow{2, 9, "95", "Bo and Cy", ""}));

    SectionIndex damaged = index;
    // With rank 2's slot zeroed, only rank 1 remains, even though the count claims 40 games.
    damaged.count = 40;
    damaged.rankSlot[1] = 0;
    EXPECT_EQ(RecordScoreRows(damaged).size(), 1u)
        << "a slot outside 1..10 and a count past ten are passed over";
}

TEST(RecordScoresTable, ColumnsAreAsWideAsTheirTextsTwoZerosApartAndCentred) {
    const std::vector<RecordScoreRow> rows =
        RecordScoreRows(IndexOf({{1200, "Ann", ""}, {95, "Bo and Cy", ""}}));
    // At 10 pixels a character, "1200" makes the score column 40 wide and "Bo and Cy" makes the
    // name column 90. The 150-wide table is centred in 600, so it starts at 225, and its two
    // 24-pixel rows start at 100.
    const RecordScoresLayout l = LayoutRecordScores(rows, TenEach, 600, 100, 24);
    EXPECT_EQ(l.scoreWidth, 40) << "the top score";
    EXPECT_EQ(l.nameWidth, 90) << "the widest name";
    EXPECT_EQ(l.dateWidth, 0) << "no date shown";
    EXPECT_EQ(l.nameLeft - (l.scoreLeft + l.scoreWidth), 20);
    EXPECT_EQ(l.width(), 40 + 20 + 90);
    EXPECT_EQ(l.scoreLeft, (600 - 150) / 2);
    EXPECT_EQ(l.bottom(), 100 + 2 * 24);

    const std::vector<RecordScoreRow> dated =
        RecordScoreRows(IndexOf({{7, "Al", ""}, {3, "Bea", "1-2-2027"}}));
    const RecordScoresLayout d = LayoutRecordScores(dated, TenEach, 600, 0, 24);
    EXPECT_EQ(d.dateWidth, 100) << "as wide as 12-22-2000 when any date is shown";
    EXPECT_EQ(d.dateLeft, d.nameLeft + d.nameWidth + 20);
}

TEST(RecordScoresTable, AClickSelectsTheRowUnderItUpTo20PixelsPastItsNameOrOnItsDate) {
    const std::vector<RecordScoreRow> rows = RecordScoreRows(
        IndexOf({{500, "Alexandra", "03-01-2027"}, {400, "Bo", ""}, {300, "Cy", "03-02-2027"}}));
    // Names of 9, 2 and 2 characters make the name column 90 wide, and with top 0 row r covers y
    // from 24(r - 1) up to 24r.
    const RecordScoresLayout l = LayoutRecordScores(rows, TenEach, 600, 0, 24);
    struct Case {
        int x, y, rank;
        const char* why;
    };
    const Case cases[] = {
        {l.nameLeft + 5, 5, 1, "on the first name"},
        {l.scoreLeft, 30, 2, "the score column's left edge"},
        {l.scoreLeft - 1, 30, 0, "left of the score column"},
        {l.nameLeft + 20 + 20, 30, 2, "20 pixels past a 20-pixel name"},
        {l.nameLeft + 20 + 21, 30, 0, "21 pixels past it"},
        {l.dateLeft + 3, 30, 0, "where the second row has no date"},
        {l.dateLeft + 3, 60, 3, "on the third row's date"},
        {l.nameLeft + 5, 3 * 24, 0, "below the third row"},
        {l.nameLeft + 5, -1, 0, "above the rows"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankAtPoint(l, rows, TenEach, c.x, c.y), c.rank) << c.why;

    // A double click acts only on a row's texts.
    EXPECT_EQ(RankTextAtPoint(l, rows, TenEach, l.nameLeft + 5, 30), 2);
    // Row 2's name "Bo" ends 20 pixels in, so nameLeft + 25 lies past its text, although a single
    // click there would still select the row.
    EXPECT_EQ(RankTextAtPoint(l, rows, TenEach, l.nameLeft + 25, 30), 0) << "past the name";
    EXPECT_EQ(RankTextAtPoint(l, rows, TenEach, l.scoreLeft + l.scoreWidth - 5, 30), 2) << "on the score";
    EXPECT_EQ(RankTextAtPoint(l, rows, TenEach, l.dateLeft + 5, 5), 1) << "on a date";
}

TEST(RecordScoresTable, TheFileLineShowsTheTitleOrThePathShortenedOrNothingForTheGamesOwnFile) {
    // A title is shown with its trailing spaces dropped. With no title, a true third argument
    // gives an empty line and a false one gives the path.
    EXPECT_EQ(RecordScoresFileLine("/srv/a.zog", "Room 12  ", false, TenEach), "Room 12");
    EXPECT_EQ(RecordScoresFileLine("/srv/a.zog", "", true, TenEach), "");
    EXPECT_EQ(RecordScoresFileLine("/srv/a.zog", "", false, TenEach), "/srv/a.zog");
    // The path is 128 characters, 1280 pixels at ten each, so it is too wide to show whole.
    const std::string longPath =
        "/srv/records/" + std::string(60, 'x') + "/groups/term2/" + std::string(30, 'y') + "/room12.zog";
    // Its last 80 characters start inside the long folder name; the line starts at the next "/".
    EXPECT_EQ(RecordScoresFileLine(longPath, "", false, TenEach),
              "..." + std::string("/groups/term2/") + std::string(30, 'y') + "/room12.zog");
    // Only the measured width decides: when every text measures 620 pixels, the same long path is
    // kept whole.
    EXPECT_EQ(RecordScoresFileLine(longPath, "", false, [](const std::string&) { return 620; }), longPath)
        << "620 pixels still fit";
}

TEST(RecordScoresTable, CaptionsAndLabelsOfEachSection) {
    // Both levels of a game share its caption, while the level label depends only on Novice or
    // Expert.
    EXPECT_EQ(RecordScoresCaption(RecordsSection::ZogletsExpert), "Zoglets Record Scores");
    EXPECT_EQ(RecordScoresCaption(RecordsSection::TrackerNovice), "Tracker Record Scores");
    EXPECT_EQ(OtherGroupsCaption(RecordsSection::TrackerExpert), "Tracker Records for Other Groups");
    EXPECT_EQ(SectionLevelLabel(RecordsSection::TrackerExpert), "Expert Game");
    EXPECT_EQ(SectionLevelLabel(RecordsSection::ZogletsNovice), "Novice Game");
}

}  // namespace
}  // namespace quorvane
