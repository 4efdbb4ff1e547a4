// Numbers shown beside the grid: formats, reading back, label decimals and bounds snapped to their
// texts after a zoom.
#include <gtest/gtest.h>

#include "grapher/BoundsText.h"
#include "grapher/ZoomBounds.h"

namespace quorvane::testing {
namespace {

TEST(BoundsTextTest, FormatsLikeTheCoordinateDisplays) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {0.5, "###.00", ".50"},        {-0.5, "###.00", "-.50"},
        {12.346, "###.00", "12.35"},   {3.0, "##.###", "3."},
        {2.5, "##.###", "2.5"},        {0.125, "#.##", ".13"},  // halves away from 0
        {-0.125, "#.##", "-.13"},      {-0.001, "###.00", ".00"},
        {0.0, "###.00", ".00"},        {1234567.0, "###", "1234567"},
        {9.999, "##.##", "10."},       {5.0, "0.00", "5.00"},
        {0.25, "0.0", "0.3"},          {1e-7, "##.#####", "."},
        {99999.0, "#######", "99999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatBoundsNumber(c.value, c.format), c.text) << c.value << " in " << c.format;
}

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

TEST(BoundsTextTest, LabelDecimalsCountFromThePointAndLeavePiOut) {
    EXPECT_EQ(BoundTextLabelDecimals("-10"), 0);
    EXPECT_EQ(BoundTextLabelDecimals(".5"), 2);
    EXPECT_EQ(BoundTextLabelDecimals("0.25"), 3);
    EXPECT_EQ(BoundTextLabelDecimals("-2.25\\"), 3);
    EXPECT_EQ(BoundTextLabelDecimals("\\"), 0);

    ZoomBounds b = ZoomBounds::startingGrid(2);
    EXPECT_EQ(b.texts, (std::array<std::string, 4>{"-2\\", "2\\", "-5", "5"}));
    EXPECT_TRUE(b.xInPi());
    EXPECT_FALSE(b.yInPi());
    b.texts = {"-.3125", "1.5", "0", "2.125"};
    b.recomputeLabelDecimals();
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
    EXPECT_FLOAT_EQ(RoundToAxisFormat(0.123456f, "###.00", false), 0.12f);
    EXPECT_FLOAT_EQ(RoundToAxisFormat(1.5708f, "###.00", true), 0.5f * 3.14159265f);
    EXPECT_EQ(RoundToAxisFormat(0.0f, "###.00", false), 0.0f);
    EXPECT_EQ(RoundToAxisFormat(-0.001f, "###.00", false), 0.0f);
    EXPECT_EQ(AxisValueText(0.0f, "###.00", true), "0");
    EXPECT_EQ(AxisValueText(-2.5f, "###.00", false), "-2.50");
    EXPECT_EQ(AxisValueText(0.5f * 3.14159265f, "###.00", true), ".50");
}

}  // namespace
}  // namespace quorvane::testing
