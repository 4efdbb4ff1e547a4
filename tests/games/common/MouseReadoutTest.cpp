/*
 * Checks that MouseReadoutAt turns a board pixel into world coordinates, 30 pixels to a unit
 * around the origin at (300, 240) with y growing upward. It prints values with two decimals, no
 * leading zero and a bare 0 at zero; for example (1, 479) gives -299/30 and -239/30, which print
 * as -9.97 and -7.97.
 */
#include <gtest/gtest.h>

#include "games/common/MouseReadout.h"

namespace quorvane {
namespace {

TEST(MouseReadout, ShowsTheWorldPointUnderThePixel) {
    struct Case {
        int px, py;
        const char* line;
        const char* second;
    } cases[] = {
        {300, 240, "Mouse is at  x = 0   y = 0", "x = 0, y = 0"},
        {0, 0, "Mouse is at  x = -10.00   y = 8.00", "x = -10.00, y = 8.00"},
        {600, 480, "Mouse is at  x = 10.00   y = -8.00", "x = 10.00, y = -8.00"},
        {315, 255, "Mouse is at  x = .50   y = -.50", "x = .50, y = -.50"},
        {1, 479, "Mouse is at  x = -9.97   y = -7.97", "x = -9.97, y = -7.97"},
        {310, 240, "Mouse is at  x = .33   y = 0", "x = .33, y = 0"},
    };
    // The single-line form puts everything on the first line; the split form keeps only the
    // caption there and puts the coordinates, comma-separated, on the second.
    for (const Case& c : cases) {
        EXPECT_EQ(MouseReadoutAt(c.px, c.py, false).firstLine, c.line);
        EXPECT_EQ(MouseReadoutAt(c.px, c.py, false).secondLine, "");
        EXPECT_EQ(MouseReadoutAt(c.px, c.py, true).firstLine, "Mouse is at");
        EXPECT_EQ(MouseReadoutAt(c.px, c.py, true).secondLine, c.second);
    }
}

}  // namespace
}  // namespace quorvane
