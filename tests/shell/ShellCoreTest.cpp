// The display settings, the centring arithmetic and the hint line (no Qt).
#include <gtest/gtest.h>

#include "ui/DisplayMetrics.h"
#include "shell/HintText.h"
#include "shell/ScreenGeometry.h"
#include "ui/SessionSettings.h"

namespace quorvane {
namespace {

// A display is small when it is narrower than 1024 or lower than 768 pixels. Fonts are large at 12
// twips per pixel, and the 15×12 case shows the Y axis alone decides this. Maximising follows the
// 7200-twip height, so 1600×600 at 12 (7200) maximises while 800×600 at 15 (9000) does not.
TEST(ShellDisplay, SmallDisplayAndLargeFontsComeFromTheDisplay) {
    struct Case {
        DisplayMetrics display;
        bool small, largeFonts, maximised;
    };
    const Case cases[] = {
        {{800, 600, 15, 15}, true, false, false},   {{1024, 768, 15, 15}, false, false, false},
        {{1023, 768, 15, 15}, true, false, false},  {{1024, 767, 15, 15}, true, false, false},
        {{1280, 1024, 12, 12}, false, true, false}, {{1280, 1024, 15, 12}, false, true, false},
        {{640, 480, 15, 15}, true, false, true},    {{1600, 600, 12, 12}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.display.widthPixels) + "x" + std::to_string(c.display.heightPixels) +
                     " @" + std::to_string(c.display.twipsPerPixelX));
        EXPECT_EQ(isSmallDisplay(c.display), c.small);
        EXPECT_EQ(hasLargeFonts(c.display), c.largeFonts);
        EXPECT_EQ(screensOpenMaximised(c.display), c.maximised);
        // A SessionSettings built from the same display must agree with the free functions.
        const SessionSettings settings(c.display);
        EXPECT_EQ(settings.smallDisplay(), c.small);
        EXPECT_EQ(settings.largeFonts(), c.largeFonts);
    }
}

// The cases match 1440 twips per inch divided by the dots per inch, rounded to the nearest whole
// number. So 96.2 gives 14.97 and still maps to 15, and zero falls back to 15, the same as 96.
TEST(ShellDisplay, TwipsPerPixelFromDotsPerInch) {
    EXPECT_EQ(DisplayMetrics::twipsPerPixelForDpi(96), 15);
    EXPECT_EQ(DisplayMetrics::twipsPerPixelForDpi(96.2), 15);
    EXPECT_EQ(DisplayMetrics::twipsPerPixelForDpi(120), 12);
    EXPECT_EQ(DisplayMetrics::twipsPerPixelForDpi(144), 10);
    EXPECT_EQ(DisplayMetrics::twipsPerPixelForDpi(0), 15);
}

// A default-built SessionSettings shows equations and has no current program, no saved work being
// opened, no groups and no kind centred yet.
TEST(ShellDisplay, SettingsStartAsAtStartUp) {
    const SessionSettings s;
    EXPECT_TRUE(s.showEquations);
    EXPECT_EQ(s.currentProgram, Program::None);
    EXPECT_FALSE(s.openingSavedWork);
    EXPECT_FALSE(s.groupsInUse);
    EXPECT_FALSE(s.wasCentred("EGRectGraph"));
}

// The offset is half the spare room with the fraction dropped, e.g. (1000 − 600) / 2 = 200. When
// the window is larger than the area on an axis, as 620 in 500, the offset on that axis is 0
// rather than negative.
TEST(ShellGeometry, CentringHalvesTheDifferenceAndKeepsTheTopInside) {
    struct Case {
        int areaW, areaH, w, h;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {1000, 800, 600, 400, {200, 200}},
        {1001, 801, 600, 400, {200, 200}},  // the fraction is dropped
        {600, 300, 600, 481, {0, 0}},       // taller than the area: the top stays at 0
        {500, 800, 620, 400, {0, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredInArea(c.areaW, c.areaH, c.w, c.h), c.expected);
}

// The vertical offset keeps 26 pixels free for the hint line: (430 − 360 − 26) / 2 = 22. In the
// second case, (627 − 360 − 26) / 2 = 120.5 drops to 120, beside (801 − 600) / 2 = 100.
TEST(ShellGeometry, FittedPictureLeavesRoomForTheHintLine) {
    EXPECT_EQ(fittedPicturePosition(600, 430, 600, 360), (ScreenPoint{0, 22}));
    EXPECT_EQ(fittedPicturePosition(801, 627, 600, 360), (ScreenPoint{100, 120}));
}

// Only the first comma gets a line break after it. Text without a comma is unchanged, and a comma
// at the very end still gets the break.
TEST(ShellHint, HintBreaksAfterTheFirstComma) {
    EXPECT_EQ(breakAfterFirstComma("To begin, select from the menu, then play."),
              "To begin,\nselect from the menu, then play.");
    EXPECT_EQ(breakAfterFirstComma("No comma here."), "No comma here.");
    EXPECT_EQ(breakAfterFirstComma("Ends with,"), "Ends with,\n");
}

}  // namespace
}  // namespace quorvane
