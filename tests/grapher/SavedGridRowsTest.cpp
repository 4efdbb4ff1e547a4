// A window's part of its saved grid: rows in list order with their slots, the box's text, the zoom,
// and what a window opened from a file writes back unchanged.
#include <gtest/gtest.h>

#include "SavedGridTestSupport.h"
#include "ZoomTestHost.h"
#include "grapher/SavedGridFile.h"
#include "grapher/SavedGridRows.h"
#include "platform/posix/PosixFileSystem.h"

namespace quorvane::testing {
namespace {

// Sets only the slot and the equation; every other GraphRow field keeps its default.
GraphRow Row(int slot, const std::string& equation) {
    GraphRow r;
    r.slot = slot;
    r.equation = equation;
    return r;
}

TEST(SavedGridRowsTest, ThreeGraphsOneErasedSaveTwoRowsWithTheirSlots) {
    GraphList list;
    list.add(Row(1, "Y=X^2"));
    list.add(Row(2, "Y=2X+1"));
    list.add(Row(3, "Y=SIN(X)"));
    // The selected row is the Y=2X+1 one, as the saved rows checked below show. removeSelected
    // leaves slots 1 and 3 in list order.
    list.click(2, false, false);
    list.removeSelected();

    ZoomTestHost host;
    ZoomModel zoom(host);
    zoom.start(ZoomBounds::startingGrid(1));
    SavedGridRecord record;
    // The count and rows come from the list after the erase, so graphCount must read back as 2,
    // not 3.
    FillSavedGrid(record, 1, 1, list, "Y=X^3-\\", zoom);

    SavedGridTempDir dir;
    PosixFileSystem files;
    const std::string path = dir.file("three.zoe");
    ASSERT_TRUE(WriteSavedGrid(files, path, record).ok());
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    ASSERT_TRUE(read.ok()) << read.reason;
    EXPECT_EQ(read.record.graphCount, 2);
    EXPECT_EQ(read.record.lastMessage, 1);
    EXPECT_EQ(SavedGridRows(read.record),
              (std::vector<std::pair<int, std::string>>{{1, "Y=X^2"}, {3, "Y=SIN(X)"}}));
    // Fixed-width fields come back padded with blanks. The third row's text stays empty because
    // the two remaining rows are packed into the first two entries.
    EXPECT_EQ(WithoutTrailingBlanks(read.record.rowEquation[2]), "");
    EXPECT_EQ(WithoutTrailingBlanks(read.record.equationText), "Y=X^3-\\");
    // The scale is the one startingGrid(1) gave the zoom.
    EXPECT_EQ(WithoutTrailingBlanks(read.record.scale.XMinText), "-10");
}

TEST(SavedGridRowsTest, AWindowOpenedFromAFileWritesBackWhatItDoesNotHold) {
    SavedGridRecord opened = ZoomedGridTwo();
    // Only the first graphCount slot words are rows, so this word must travel through the fill
    // untouched.
    opened.rowSlot[6] = 7;  // a slot word past the two rows
    for (int i = 0; i < 120; ++i)
        opened.reserved[i] = static_cast<std::uint8_t>(i + 1);
    // A round trip puts the record into the padded form it has when read from a file, the form a
    // window opened from a file would hold.
    opened = DecodeSavedGrid(EncodeSavedGrid(opened));

    GraphList list;
    list.assign({Row(1, "Y=SIN(X)"), Row(3, "Y=X^2-\\")});
    ZoomTestHost host(2);
    ZoomModel zoom(host);
    zoom.start(ZoomBounds::startingGrid(2));
    zoom.loadFrom(opened);
    zoom.applyBounds();

    // The fill starts from a copy of the opened record. Whatever the list, the box and the zoom do
    // not write must survive, including the reserved bytes and the stray slot word.
    SavedGridRecord again = opened;
    FillSavedGrid(again, 2, 1, list, "Y=2X^3+\\", zoom);
    // Comparing the encoded bytes catches any field that changed, not only the ones the record
    // compares.
    EXPECT_EQ(EncodeSavedGrid(again), EncodeSavedGrid(opened));
}

TEST(SavedGridRowsTest, RowsPastTheCountAreNotListed) {
    SavedGridRecord r = ZoomedGridTwo();
    // The second row is still in the record, but SavedGridRows stops after graphCount entries.
    r.graphCount = 1;
    EXPECT_EQ(SavedGridRows(r), (std::vector<std::pair<int, std::string>>{{1, "Y=SIN(X)"}}));
}

}  // namespace
}  // namespace quorvane::testing
