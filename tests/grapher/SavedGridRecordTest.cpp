// The saved grid record byte by byte: every field at its offset, round trips, short and damaged
// records.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "ExtremeBounds.h"
#include "SavedGridTestSupport.h"
#include "grapher/SavedGridRecord.h"

namespace quorvane::testing {
namespace {

// Reads a signed 16-bit word stored low byte first, as the record keeps its integers.
int Int16At(const SavedGridBytes& b, int at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

// Reads a 32-bit float stored low byte first. The top byte is widened to unsigned before the
// 24-bit shift, so a byte of 0x80 or more cannot shift into the sign bit of an int.
float RealAt(const SavedGridBytes& b, int at) {
    std::uint32_t u =
        b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
    return std::bit_cast<float>(u);
}

// Returns the raw field bytes, padding included, with nothing trimmed.
std::string TextAt(const SavedGridBytes& b, int at, int size) {
    return std::string(reinterpret_cast<const char*>(b.data()) + at, size);
}

// Blank-pads text to its field size, as the encoder lays texts out; text must be no longer than
// size.
std::string Padded(const std::string& text, int size) {
    return text + std::string(size - text.size(), ' ');
}

TEST(SavedGridRecordTest, EveryFieldSitsAtItsOffset) {
    SavedGridRecord r = ZoomedGridTwo();
    // Distinct slot numbers show where each one is stored: the first five land at 38 to 46, and
    // the last five at 875 to 883, after the row texts.
    r.rowSlot = {4, 7, 1, 2, 9, 10, 3, 5, 6, 8};
    for (int i = 0; i < 10; ++i)
        r.rowEquation[i] = "Y=" + std::to_string(i + 1) + "X";
    // Reserved bytes run from 200 down to 81, all different from each other and from zero.
    for (int i = 0; i < 120; ++i)
        r.reserved[i] = static_cast<std::uint8_t>(200 - i);
    const SavedGridBytes b = EncodeSavedGrid(r);
    ASSERT_EQ(b.size(), 1005u);

    struct Word {
        int offset;
        int value;
    };
    // Layout: words from 0 to 47, starting with the mark; reals from 48 to 95; eight 19-byte bound
    // texts from 96; the 57-byte equation at 248; ten 57-byte rows from 305; the last five slots;
    // then 120 reserved bytes from 885 to 1004.
    const Word words[] = {
        {0, -18883}, {2, 1},  {4, 2},  {6, 3},  {8, 5},    {10, 2},  {12, 2},  {14, 2},  {16, -1}, {18, 1},
        {20, 1},     {22, 1}, {24, 1}, {26, 0}, {28, 0},   {30, 1},  {32, 1},  {34, 0},  {36, 0},  {38, 4},
        {40, 7},     {42, 1}, {44, 2}, {46, 9}, {875, 10}, {877, 3}, {879, 5}, {881, 6}, {883, 8},
    };
    for (const Word& w : words)
        EXPECT_EQ(Int16At(b, w.offset), w.value) << "word at " << w.offset;
    EXPECT_EQ(b[0], 0x3D);  // -18883 is 0xB63D, low byte first
    EXPECT_EQ(b[1], 0xB6);

    struct Real {
        int offset;
        float value;
    };
    const Real reals[] = {
        {48, -1.5707964f}, {52, 4.712389f},  {56, -1.25f}, {60, 1.25f}, {64, 1.5707964f}, {68, 0.0f},
        {72, -6.2831855f}, {76, 6.2831855f}, {80, -5.0f},  {84, 5.0f},  {88, 1.5707964f}, {92, 0.0f},
    };
    for (const Real& x : reals)
        EXPECT_EQ(RealAt(b, x.offset), x.value) << "real at " << x.offset;

    struct Text {
        int offset;
        int size;
        std::string value;
    };
    const Text texts[] = {
        {96, 19, "-.5\\"}, {115, 19, "1.5\\"}, {134, 19, "-1.25"}, {153, 19, "1.25"},      {172, 19, "-2\\"},
        {191, 19, "2\\"},  {210, 19, "-5"},    {229, 19, "5"},     {248, 57, "Y=2X^3+\\"},
    };
    for (const Text& t : texts)
        EXPECT_EQ(TextAt(b, t.offset, t.size), Padded(t.value, t.size)) << "text at " << t.offset;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(TextAt(b, 305 + 57 * i, 57), Padded("Y=" + std::to_string(i + 1) + "X", 57))
            << "row " << i + 1;
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(b[885 + i], 200 - i) << "reserved byte " << i;
}

TEST(SavedGridRecordTest, ANewRecordHasBlankRowsAndZeroReservedBytes) {
    SavedGridRecord r;
    r.graphCount = 1;
    r.rowSlot[0] = 1;
    r.rowEquation[0] = "Y=X";
    const SavedGridBytes b = EncodeSavedGrid(r);
    // In a new record, rows 2 to 10 and the equation are blanks, not NULs, and the reserved tail
    // is zeros.
    EXPECT_EQ(TextAt(b, 305 + 57, 57 * 9), std::string(57 * 9, ' '));
    EXPECT_EQ(TextAt(b, 248, 57), std::string(57, ' '));
    for (int i = 885; i < 1005; ++i)
        EXPECT_EQ(b[i], 0) << i;
}

TEST(SavedGridRecordTest, TextsLongerThanTheirFieldAreCut) {
    SavedGridRecord r;
    r.scale.XMinText = std::string(25, '7');
    r.rowEquation[9] = std::string(60, 'X');
    const SavedGridBytes b = EncodeSavedGrid(r);
    // A text longer than its field keeps only its first 19 characters.
    EXPECT_EQ(TextAt(b, 96, 19), std::string(19, '7'));
    EXPECT_EQ(TextAt(b, 115, 1), " ");  // the next field is untouched
    EXPECT_EQ(TextAt(b, 305 + 57 * 9, 57), std::string(57, 'X'));
    // Row 10's 60 characters stop at 57, so the slot word right after the rows stays 0.
    EXPECT_EQ(Int16At(b, 875), 0);
}

// Whatever a file holds, reading it and writing it back gives the same bytes: padding that is not
// blank, bytes above 127, odd reals and the reserved tail included.
TEST(SavedGridRecordTest, ARecordReadAndWrittenBackIsByteIdentical) {
    SavedGridBytes original{};
    // A fixed-seed generator fills all 1005 bytes with the same arbitrary values on every run;
    // bits 16 to 23 of each step become one byte.
    std::uint32_t seed = 12345;
    for (auto& byte : original) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    // A quiet NaN with a payload and a negative zero among the reals.
    const std::uint32_t nan = 0x7FC12345u;
    // Offsets 64 and 48 lie among the reals; the NaN's payload and the sign of zero must both come
    // back bit for bit.
    std::memcpy(original.data() + 64, &nan, 4);
    const std::uint32_t negativeZero = 0x80000000u;
    std::memcpy(original.data() + 48, &negativeZero, 4);

    const SavedGridRecord decoded = DecodeSavedGrid(original);
    // Nothing is normalised on decoding: non-blank padding, bytes above 127 and the reserved tail
    // all return as they were.
    EXPECT_EQ(EncodeSavedGrid(decoded), original);

    const SavedGridBytes made = EncodeSavedGrid(ZoomedGridTwo());
    EXPECT_EQ(EncodeSavedGrid(DecodeSavedGrid(made)), made);
}

TEST(SavedGridRecordTest, ReadingKeepsFieldsWholeAndTrimmingDropsOnlyBlanks) {
    const SavedGridRecord r = DecodeSavedGrid(EncodeSavedGrid(ZoomedGridTwo()));
    // Decoding keeps each text field at full width, padding and all.
    EXPECT_EQ(r.scale.XMinText.size(), 19u);
    EXPECT_EQ(WithoutTrailingBlanks(r.scale.XMinText), "-.5\\");
    EXPECT_EQ(WithoutTrailingBlanks(r.equationText), "Y=2X^3+\\");
    EXPECT_EQ(WithoutTrailingBlanks(r.rowEquation[1]), "Y=X^2-\\");
    EXPECT_EQ(WithoutTrailingBlanks(r.rowEquation[2]), "");
    // Only trailing blanks go; leading and inner ones stay.
    EXPECT_EQ(WithoutTrailingBlanks(" Y = X  "), " Y = X");
}

TEST(SavedGridRecordTest, AShortBufferReadsAsZerosWhereItEnds) {
    const SavedGridBytes full = EncodeSavedGrid(ZoomedGridTwo());
    // Only 13 bytes are given: the mark and the words up to the graph count's low byte, which
    // holds 2.
    const SavedGridRecord r = DecodeSavedGrid(std::span<const std::uint8_t>(full.data(), 13));
    EXPECT_EQ(r.mark, SavedGridRecord::Mark);
    EXPECT_EQ(r.gridNumber, 2);
    // The graph count's high byte lay past the end.
    EXPECT_EQ(r.graphCount, 2);
    EXPECT_EQ(r.zoomState, 0);
    EXPECT_EQ(r.scale.XMax, 0.0f);
    // Past the end everything reads as zero, so texts come back as 19 NULs, not blanks.
    EXPECT_EQ(r.scale.XMinText, std::string(19, '\0'));
    // An empty buffer gives a zero mark, not the saved grid mark.
    EXPECT_EQ(DecodeSavedGrid({}).mark, 0);
}

TEST(SavedGridRecordTest, DamageNamesWhatAWindowCouldNotUse) {
    // nullopt means no damage. Both the zoomed sample and a default record with ordered bounds
    // pass.
    EXPECT_EQ(SavedGridDamage(ZoomedGridTwo()), std::nullopt);
    SavedGridRecord fresh;
    fresh.scale.XMin = -10, fresh.scale.XMax = 10, fresh.scale.YMin = -8, fresh.scale.YMax = 8;
    EXPECT_EQ(SavedGridDamage(fresh), std::nullopt);

    struct Case {
        const char* what;
        void (*damage)(SavedGridRecord&);
    };
    // Each case breaks one field of an otherwise good record. It covers grids 0 and 4, counts
    // above ten or below zero, zoom state 3, slots outside 1 to 10 or repeated, bad bounds, a
    // non-finite centre, and out-of-order pre-zoom bounds.
    const Case cases[] = {
        {"grid 0", [](SavedGridRecord& r) { r.gridNumber = 0; }},
        {"grid 4", [](SavedGridRecord& r) { r.gridNumber = 4; }},
        {"eleven graphs", [](SavedGridRecord& r) { r.graphCount = 11; }},
        {"negative count", [](SavedGridRecord& r) { r.graphCount = -1; }},
        {"zoom state 3", [](SavedGridRecord& r) { r.zoomState = 3; }},
        {"slot 0 listed", [](SavedGridRecord& r) { r.rowSlot[1] = 0; }},
        {"slot 11 listed", [](SavedGridRecord& r) { r.rowSlot[0] = 11; }},
        {"two rows in one slot", [](SavedGridRecord& r) { r.rowSlot[1] = 1; }},
        {"bounds out of order", [](SavedGridRecord& r) { r.scale.XMin = 5.0f; }},
        {"equal bounds", [](SavedGridRecord& r) { r.scale.YMin = r.scale.YMax; }},
        {"bound not a number",
         [](SavedGridRecord& r) { r.scale.YMax = std::numeric_limits<float>::quiet_NaN(); }},
        {"infinite width",
         [](SavedGridRecord& r) {
             // Each bound is finite, but their difference overflows a float to infinity.
             r.scale.XMin = -3e38f;
             r.scale.XMax = 3e38f;
         }},
        {"centre not a number",
         [](SavedGridRecord& r) { r.scale.centreX = std::numeric_limits<float>::infinity(); }},
        {"pre-zoom bounds out of order", [](SavedGridRecord& r) { r.preZoom.XMax = r.preZoom.XMin; }},
    };
    for (const Case& c : cases) {
        SavedGridRecord r = ZoomedGridTwo();
        c.damage(r);
        EXPECT_NE(SavedGridDamage(r), std::nullopt) << c.what;
    }

    // Bounds a grid cannot show are refused wherever they stand: shown or before zooming.
    for (const ExtremeBounds& b : ExtremeBoundsTable) {
        // Each table entry's savedGridTakesThem flag gives the expected verdict, both for the
        // shown bounds and for the pre-zoom ones.
        SavedGridRecord shown = ZoomedGridTwo();
        shown.scale.XMin = b.xMin, shown.scale.XMax = b.xMax, shown.scale.YMin = b.yMin,
        shown.scale.YMax = b.yMax;
        EXPECT_EQ(SavedGridDamage(shown) == std::nullopt, b.savedGridTakesThem) << b.what;
        SavedGridRecord before = ZoomedGridTwo();
        // Pre-zoom bounds are looked at only when zoomSaved is set, so the sample must have it.
        ASSERT_EQ(before.zoomSaved, 1);
        before.preZoom.XMin = b.xMin, before.preZoom.XMax = b.xMax;
        before.preZoom.YMin = b.yMin, before.preZoom.YMax = b.yMax;
        EXPECT_EQ(SavedGridDamage(before) == std::nullopt, b.savedGridTakesThem)
            << b.what << " before zooming";
    }
    SavedGridRecord tiny = ZoomedGridTwo();
    // A width of 1e-39 is nonzero and in order, yet it is still refused. One message covers range,
    // order and closeness together.
    tiny.scale.XMax = tiny.scale.XMin + 1e-39f;
    EXPECT_EQ(SavedGridDamage(tiny), "the bounds are out of range, not in order, or too close to show");

    // Slots past the graph count and pre-zoom bounds never saved are not looked at.
    SavedGridRecord r = ZoomedGridTwo();
    // Slot 3 lies past the graph count of 2, so a -7 there is not checked.
    r.rowSlot[2] = -7;
    // With zoomSaved at 0, the equal pre-zoom bounds are ignored as well.
    r.zoomSaved = 0;
    r.preZoom.XMin = r.preZoom.XMax = 0.0f;
    EXPECT_EQ(SavedGridDamage(r), std::nullopt);
}

}  // namespace
}  // namespace quorvane::testing
