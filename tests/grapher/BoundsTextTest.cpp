// Numbers beside the grid as the zoom uses them: reading back, label decimals, bounds snapped to
// their texts after a zoom, and the zoom's bounds in the screen's scale.
#include <gtest/gtest.h>

#include "grapher/BoundsText.h"
#include "grapher/ZoomBounds.h"
#include "grapher/ZoomGridLink.h"

namespace quorvane::testing {
namespace {

// Reading stops at the first character that can't continue a number, so "2.5\" gives 2.5; text
// without a digit gives 0, and "inf" is not read as infinity.
TEST(BoundsTextTest, ReadsTheNumberAtTheStartOfAText) {
    EXPECT_EQ(ReadBoundsNumber("-.5"), -0.5);
    EXPECT_EQ(ReadBoundsNumber("12."), 12.0);
    EXPECT_EQ(ReadBoundsNumber(" 3"), 3.0);
    EXPECT_EQ(ReadBoundsNumber("2.5\\"), 2.5);
    EXPECT_EQ(ReadBoundsNumber(""), 0.0);
    EXPECT_EQ(ReadBoundsNumber("-"), 0.0);
    EXPECT_EQ(ReadBoundsNumber("."), 0.0);
    EXPECT_EQ(ReadBoundsNumber("inf"), 0.0);
}

TEST(BoundsTextTest, ZoomBoundsTakeTheirLabelDecimalsFromTheirTexts) {
    // Grid 2's x bounds are marked with the trailing backslash that stands for pi, which is what
    // makes xInPi true.
    ZoomBounds b = ZoomBounds::startingGrid(2);
    EXPECT_EQ(b.texts, (std::array<std::string, 4>{"-2\\", "2\\", "-5", "5"}));
    EXPECT_TRUE(b.xInPi());
    EXPECT_FALSE(b.yInPi());
    b.texts = {"-.3125", "1.5", "0", "2.125"};
    b.recomputeLabelDecimals();
    // One more than the longest fraction among an axis's two texts: ".3125" has four digits,
    // giving 5, and "2.125" has three, giving 4.
    EXPECT_EQ(b.xLabelDecimals, 5);
    EXPECT_EQ(b.yLabelDecimals, 4);
}

TEST(BoundsTextTest, PiAxesFollowTheFlagsAndALowerBoundOfZero) {
    ZoomBounds b;
    b.piFlags = {0, 1, 0, 1};
    b.values = {0.0f, 3.1415927f, -1.0f, 3.1415927f};
    EXPECT_TRUE(b.xInPi());   // XMin is 0 and XMax is in pi
    EXPECT_FALSE(b.yInPi());  // YMin is not 0 and not in pi
}

TEST(BoundsTextTest, ZoomedBoundsSnapToTheirTexts) {
    struct Case {
        float value;
        bool inPi;
        const char* text;
        float snapped;
        int decimals;
        int labelDecimals;
    };
    const float pi = 3.14159265f;
    // Each row gives the value, whether its axis is in pi, the text, the snapped value, the
    // decimals and the label decimals; label decimals are one above decimals except where decimals
    // is 0. On a pi axis the text counts multiples of pi, so 1.2345678 pi shows as "1.2346\" and
    // snaps back to 1.2346 pi, while values under .000005 in size snap to "0".
    const Case cases[] = {
        {-10.0f, false, "-10", -10.0f, 0, 0},
        {0.3125f, false, ".3125", 0.3125f, 5, 6},
        {-0.25f, false, "-.25", -0.25f, 5, 6},
        {1234.5678f, false, "1234.6", 1234.6f, 1, 2},
        {81920.0f, false, "81920", 81920.0f, 0, 0},
        {999.84375f, false, "999.84", 999.84f, 2, 3},
        {0.0000049f, false, "0", 0.0f, 0, 0},
        {0.00001f, false, ".00001", 0.00001f, 5, 6},
        {-0.0000049f, false, "0", 0.0f, 0, 0},
        // The format's point stays on a whole number and is then taken off, lowering the decimals once.
        {10.000001f, false, "10", 10.0f, 2, 3},
        {pi, true, "\\", pi, 0, 0},
        {-pi, true, "-\\", -pi, 0, 0},
        {-0.5f * pi, true, "-.5\\", -0.5f * pi, 5, 6},
        {2.0f * pi, true, "2\\", 2.0f * pi, 0, 0},
        {1.2345678f * pi, true, "1.2346\\", 1.2346f * pi, 4, 5},
    };
    for (const Case& c : cases) {
        const SnappedBound b = SnapBoundToText(c.value, c.inPi);
        EXPECT_EQ(b.text, c.text) << c.value;
        EXPECT_FLOAT_EQ(b.value, c.snapped) << c.value;
        EXPECT_EQ(b.decimals, c.decimals) << c.value;
        EXPECT_EQ(SnappedLabelDecimals(b, c.inPi), c.labelDecimals) << c.value;
    }
}

TEST(BoundsTextTest, CoordinatesRoundAndShowInTheirAxisFormat) {
    // "###.00" keeps two places; on a pi axis 1.5708 is rounded as 0.50 times pi and returned as
    // 0.5 pi.
    EXPECT_FLOAT_EQ(RoundToAxisFormat(0.123456f, "###.00", false), 0.12f);
    EXPECT_FLOAT_EQ(RoundToAxisFormat(1.5708f, "###.00", true), 0.5f * 3.14159265f);
    EXPECT_EQ(RoundToAxisFormat(0.0f, "###.00", false), 0.0f);
    // EXPECT_EQ accepts a negative zero here, since -0.0f compares equal to 0.0f.
    EXPECT_EQ(RoundToAxisFormat(-0.001f, "###.00", false), 0.0f);
}

TEST(BoundsTextTest, ZoomBoundsGoIntoTheScaleAndBackWithTheirPiFlags) {
    // Grid 3's scale receives grid 2's bounds; its pixel span is not among the values copied over.
    GridScale scale = StartingScale(3);
    ZoomBounds b = ZoomBounds::startingGrid(2);
    EXPECT_EQ(b.values[1], 2.0f * GrapherPi);
    b.values[2] = -1.5f;
    b.texts[2] = "-1.5";
    b.recomputeLabelDecimals();
    CopyZoomBoundsToScale(b, scale);
    EXPECT_EQ(scale.bounds.xSpan, 160);  // grid 3's width stays
    EXPECT_EQ(scale.piFlags, (std::array<std::int16_t, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(scale.YMinText, "-1.5");
    EXPECT_EQ(scale.yLabelDecimals, 2);
    // Reading the scale back gives the same values, texts and flags, so a zoom can go into the
    // scale and out again unchanged.
    const ZoomBounds back = ZoomBoundsOf(scale);
    EXPECT_EQ(back.values, b.values);
    EXPECT_EQ(back.texts, b.texts);
    EXPECT_EQ(back.piFlags, b.piFlags);
    EXPECT_EQ(back.yLabelDecimals, 2);
}

}  // namespace
}  // namespace quorvane::testing
