// The zoom centre's marker and its erasing box.
#include <gtest/gtest.h>

#include <algorithm>

#include "grapher/ZoomMarker.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane::testing {
namespace {

using Kind = RecordingSurface::Kind;

TEST(ZoomMarkerTest, AClosedDarkBlueOutlineOfThinLinesWithThePenRestored) {
    RecordingSurface grid;
    // A thick black pen is set first, so the test can see that drawing changes it and then puts it
    // back.
    grid.setPenWidth(2);
    grid.setPenColour(colours::Black);
    DrawZoomMarker(grid, {100, 50});

    // Nine points, the first repeated at the end, make eight lines that close an eight-sided
    // outline. It runs from 96 to 103 across and from 46 to 53 down around (100, 50).
    const std::vector<std::pair<int, int>> corners = {{99, 46}, {100, 46}, {103, 49}, {103, 50}, {100, 53},
                                                      {99, 53}, {96, 50},  {96, 49},  {99, 46}};
    std::vector<RecordingSurface::Call> lines;
    // Only line calls are compared; pen changes and other calls are skipped.
    for (const auto& c : grid.calls())
        if (c.kind == Kind::Line) lines.push_back(c);
    ASSERT_EQ(lines.size(), corners.size() - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(std::make_pair(lines[i].x1, lines[i].y1), corners[i]) << i;
        EXPECT_EQ(std::make_pair(lines[i].x2, lines[i].y2), corners[i + 1]) << i;
        EXPECT_EQ(lines[i].colour, 0x800000);
        EXPECT_EQ(lines[i].penWidth, 1);
    }
    EXPECT_EQ(grid.penWidth(), 2);
    EXPECT_EQ(grid.penColour(), colours::Black);
}

TEST(ZoomMarkerTest, ErasingCoversEveryPixelOfTheMarkerInTheBackground) {
    RecordingSurface grid;
    grid.setBackColour(colours::White);
    DrawZoomMarker(grid, {100, 50});
    // The extremes start beyond any coordinate, so the first line sets all four.
    int left = 1000, top = 1000, right = -1000, bottom = -1000;
    for (const auto& c : grid.calls()) {
        if (c.kind != Kind::Line) continue;
        left = std::min({left, c.x1, c.x2});
        right = std::max({right, c.x1, c.x2});
        top = std::min({top, c.y1, c.y2});
        bottom = std::max({bottom, c.y1, c.y2});
    }
    EraseZoomMarker(grid, {100, 50});
    // The erase ends with the box, so the last recorded call is the box that covers the marker.
    const auto& box = grid.calls().back();
    ASSERT_EQ(box.kind, Kind::Box);
    // The box is filled in the background colour set above, which hides the marker.
    EXPECT_EQ(box.colour, colours::White);
    // The box must reach every line end the marker drew, on all four sides.
    EXPECT_LE(std::min(box.x1, box.x2), left);
    EXPECT_GE(std::max(box.x1, box.x2), right);
    EXPECT_LE(std::min(box.y1, box.y2), top);
    EXPECT_GE(std::max(box.y1, box.y2), bottom);
    EXPECT_EQ(std::max(box.x1, box.x2), 106);  // the box to x + 5, widened by the 2-pixel pen
}

}  // namespace
}  // namespace quorvane::testing
