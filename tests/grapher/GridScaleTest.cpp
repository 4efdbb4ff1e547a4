// The grapher's scale: starting grids, pixel scale and tolerances, label decimals, pi axes and the
// number formats of the coordinates shown to the student.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/WorldToPixel.h"
#include "grapher/GridScale.h"
#include "platform/NumberFormat.h"

namespace quorvane {
namespace {

struct StartingCase {
    int grid;
    float xMin, xMax, yMin, yMax;
    const char* texts[4];
    bool xInPi;
    int width;
    float xPixelsPerUnit;
    const char* xFormat;
    const char* yFormat;
};

void PrintTo(const StartingCase& c, std::ostream* out) {
    *out << "grid " << c.grid;
}

class StartingGrids : public ::testing::TestWithParam<StartingCase> {};

TEST_P(StartingGrids, ScaleTextsAndFormats) {
    const StartingCase& c = GetParam();
    GridScale s = StartingScale(c.grid);
    GraphRequest r;
    ComputeScale(s, r);
    EXPECT_EQ(r.XMin, c.xMin);
    EXPECT_EQ(r.XMax, c.xMax);
    EXPECT_EQ(r.YMin, c.yMin);
    EXPECT_EQ(r.YMax, c.yMax);
    EXPECT_EQ(s.XMinText, c.texts[0]);
    EXPECT_EQ(s.XMaxText, c.texts[1]);
    EXPECT_EQ(s.YMinText, c.texts[2]);
    EXPECT_EQ(s.YMaxText, c.texts[3]);
    EXPECT_EQ(s.xInPi, c.xInPi);
    EXPECT_FALSE(s.yInPi);
    EXPECT_EQ(s.gridWidth(), c.width);
    EXPECT_EQ(s.gridHeight(), 481);
    EXPECT_FLOAT_EQ(r.XPixelsPerUnit, c.xPixelsPerUnit);
    EXPECT_FLOAT_EQ(r.YPixelsPerUnit, 480.0f / (c.yMax - c.yMin));
    // One-pixel steps, and the grid spans its pixels exactly.
    EXPECT_FLOAT_EQ(r.XStep, 1.0f / r.XPixelsPerUnit);
    EXPECT_EQ(WorldToPixelX(r, r.XMax), c.width - 1);
    EXPECT_EQ(WorldToPixelY(r, r.YMin), 480);
    EXPECT_FLOAT_EQ(r.XTolerance, (c.xMax - c.xMin) / ((c.width - 1) / 3) * 0.0001f);
    EXPECT_EQ(s.xFormat, c.xFormat);
    EXPECT_EQ(s.yFormat, c.yFormat);
}

// Grid 1's y axis works out as "##.00", which shows every number exactly as "###.00" does.
INSTANTIATE_TEST_SUITE_P(
    Grapher, StartingGrids,
    ::testing::Values(
        StartingCase{1, -10, 10, -8, 8, {"-10", "10", "-8", "8"}, false, 601, 30.0f, "###.00", "##.00"},
        StartingCase{2,
                     -6.2831855f,
                     6.2831855f,
                     -5,
                     5,
                     {"-2\\", "2\\", "-5", "5"},
                     true,
                     601,
                     600.0f / (4.0f * GrapherPi),
                     "##.000",
                     "##.00"},
        StartingCase{3, -8, 8, -8, 8, {"-8", "8", "-8", "8"}, false, 481, 30.0f, "##.00", "##.00"}),
    [](const auto& info) { return "Grid" + std::to_string(info.param.grid); });

TEST(GridScale, TwoPiIsTheSinglePrecisionValue) {
    EXPECT_EQ(StartingGrid(2).XMax, 6.2831855f);
}

TEST(GridScale, LabelDecimalsCountThePointAndDropAClosingPi) {
    struct Case {
        const char* text;
        int decimals;
    };
    for (const Case& c : {Case{"10", 0}, Case{"-2\\", 0}, Case{"0.25", 3}, Case{".5", 2}, Case{"1.5\\", 2},
                          Case{"-0.125\\", 4}, Case{"", 0}}) {
        EXPECT_EQ(LabelDecimals(c.text), c.decimals) << c.text;
    }
}

TEST(GridScale, AxisFormats) {
    struct Case {
        float lo, hi;
        int span, labelDecimals;
        const char* format;
    };
    const Case cases[] = {
        {-10, 10, 200, 0, "###.00"},           // 1/30 of a unit a pixel
        {-8, 8, 160, 0, "##.00"},              // small bounds still get two # places
        {0.2f, 0.4f, 200, 2, "##.0000"},       // 1/3000 a pixel: 4 decimals
        {-300, 300, 200, 0, "####"},           // exactly 1 a pixel
        {-10, 10, 200, 5, "###.00000"},        // raised to the label decimals
        {-3e9f, 3e9f, 200, 0, "###########"},  // ten integer digits leave no room for decimals
        {0.5f, 0.9f, 200, 0, "##.0000"},       // bounds below 1 count as -1 digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(AxisFormat(c.lo, c.hi, c.span, c.labelDecimals), c.format);
    }
}

TEST(GridScale, AxisFormatOfWideGridsKeepsDecimalsForFractionalSteps) {
    // 2000 units over 600 pixels: 3.33 a pixel, F = 0.52, so 2 - 0 = 2 decimals.
    EXPECT_EQ(AxisFormat(-1000, 1000, 200, 0), "#####.00");
    // 6000 units: 10 a pixel exactly, a whole number: no decimals.
    EXPECT_EQ(AxisFormat(-3000, 3000, 200, 0), "#####");
    // 30000 units: 50 a pixel, whole.
    EXPECT_EQ(AxisFormat(-15000, 15000, 200, 0), "######");
}

TEST(GridScale, PiAxesFollowTheFlags) {
    GridScale s = StartingScale(1);
    GraphRequest r;
    s.piFlags[BoundYMax] = 1;
    ComputeScale(s, r);
    EXPECT_FALSE(s.yInPi) << "the top bound alone counts only when the bottom bound is 0";
    s.bounds.YMin = 0.0f;
    ComputeScale(s, r);
    EXPECT_TRUE(s.yInPi);
    s.piFlags[BoundXMin] = 1;
    ComputeScale(s, r);
    EXPECT_TRUE(s.xInPi);
}

TEST(NumberFormat, PatternsAsTheStudentSeesThem) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {0.5, "###.00", ".50"},       {-0.5, "###.00", "-.50"},
        {12.3456, "###.00", "12.35"}, {-9.966667, "###.00", "-9.97"},
        {1234.5, "##.00", "1234.50"}, {2.0, "##.000", "2.000"},
        {7.0, "####", "7"},           {0.001, "##.00", ".00"},
        {-0.001, "##.00", ".00"},     {3.26, "0.0", "3.3"},
        {0.25, "0.00", "0.25"},       {2.5, "##.###", "2.5"},
        {2.0, "##.###", "2."},        {-0.3, "##", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

}  // namespace
}  // namespace quorvane
