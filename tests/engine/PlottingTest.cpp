/*
 * Drives the engine through EngineHarness, checking and graphing equations in several modes. Each
 * test inspects the line and point calls recorded on the harness surface and the fields left in
 * its request. General plots are checked for where they start and end, for not bridging
 * asymptotes, and for drawing nothing off the grid. The segment-log tests check how drawn segments
 * are copied into PointLog between LogStart and LogLimit. The template tests check circle
 * geometry, restoring the pen colour, and tiny bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineHarness.h"

namespace quorvane::testing {
namespace {

using Kind = RecordingSurface::Kind;

// Keeps only Line and Point calls and drops every other kind, so the tests see the drawn path
// alone.
std::vector<RecordingSurface::Call> drawn(const RecordingSurface& s) {
    std::vector<RecordingSurface::Call> out;
    for (const auto& c : s.calls())
        if (c.kind == Kind::Line || c.kind == Kind::Point) out.push_back(c);
    return out;
}

TEST(GeneralPlotting, SquareRootStartsExactlyAtTheOrigin) {
    for (int mode : {0, 2}) {
        EngineHarness h(mode);
        ASSERT_EQ(h.checkAndGraph("Y=SQR(X)", true), 0);
        EXPECT_EQ(h.request.IsGeneral, 1);
        const auto calls = drawn(h.surface);
        ASSERT_FALSE(calls.empty());
        // (300, 240) is the origin's pixel under the default grid, so the curve must begin at X=0
        // itself.
        EXPECT_EQ(calls.front().x1, 300) << "mode " << mode;
        EXPECT_EQ(calls.front().y1, 240) << "mode " << mode;
        // No segment may reach left of the origin, where SQR is undefined.
        for (const auto& c : calls)
            EXPECT_GE(std::min(c.x1, c.x2), 300);
    }
}

TEST(GeneralPlotting, NoSegmentCrossesAnAsymptote) {
    struct Case {
        const char* equation;
        std::vector<float> asymptotes;
    } cases[] = {{"Y=1/X", {0}}, {"Y=TAN(X)", {-3 * 1.5707963f, -1.5707963f, 1.5707963f, 3 * 1.5707963f}}};
    for (const Case& c : cases) {
        for (int mode : {1, 2}) {
            EngineHarness h(mode);
            ASSERT_EQ(h.checkAndGraph(c.equation, true), 0);
            const auto calls = drawn(h.surface);
            EXPECT_GT(calls.size(), 20u) << c.equation;
            for (float a : c.asymptotes) {
                // Converts the asymptote's X to a pixel column with the request's own scale; for
                // example, XMin -10 and 30 pixels per unit would put X=0 at 300.
                const float px = (a - h.request.XMin) * h.request.XPixelsPerUnit;
                for (const auto& l : calls) {
                    // A segment counts as crossing only if it reaches more than one pixel past the
                    // column on both sides, so segments that end at the asymptote are allowed.
                    const bool crosses = std::min(l.x1, l.x2) < px - 1 && std::max(l.x1, l.x2) > px + 1;
                    EXPECT_FALSE(crosses) << c.equation << " mode " << mode << " segment " << l.x1 << ","
                                          << l.y1 << " - " << l.x2 << "," << l.y2;
                }
            }
        }
    }
}

TEST(GeneralPlotting, TheEndOfTheRangeIsAlwaysSampled) {
    EngineHarness h(2);
    // The right bound 10.05 is uneven, yet the last segment must still end at pixel 600, the right
    // edge.
    ApplyGridScale(h.request, GridBounds{-10, 10.05f, -8, 8, 200, 160});
    ASSERT_EQ(h.checkAndGraph("Y=X^3/1000", true), 0);
    const auto calls = drawn(h.surface);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().x2, 600);
}

TEST(GeneralPlotting, AGraphWhollyAboveTheGridDrawsNothing) {
    EngineHarness h(2);
    ASSERT_EQ(h.checkAndGraph("Y=SIN(X)+20", true), 0);
    // Outcome 0 goes with an empty drawing here, while the steep sine below reports 1 and draws
    // many segments.
    EXPECT_EQ(h.request.Outcome, 0);
    EXPECT_TRUE(drawn(h.surface).empty());
}

TEST(GeneralPlotting, SteepSineIsJoinedWithoutGaps) {
    EngineHarness h(1);
    ASSERT_EQ(h.checkAndGraph("Y=20*SIN(X)", true), 0);
    EXPECT_EQ(h.request.Outcome, 1);
    EXPECT_GT(drawn(h.surface).size(), 50u);
}

TEST(SegmentLog, ASlotKeepsAtMostItsSegmentsButTheGraphIsDrawnWhole) {
    EngineHarness h(2);
    h.request.LogStart = h.request.LogEnd = 2800;  // slot 2
    h.request.LogLimit = 3200;                     // room for 99 segments: entries 2801..3196
    ASSERT_EQ(h.checkAndGraph("Y=7*SIN(3*X)", true), 0);
    // Each segment takes four entries after LogStart, so 99 segments end at 2800 + 396 = 3196. The
    // entry at LogStart and the one after LogEnd stay 0, and LogStart is moved up to LogEnd.
    EXPECT_EQ(h.request.LogEnd, 2800 + 4 * 99);
    EXPECT_EQ(h.request.LogStart, h.request.LogEnd);
    EXPECT_GT(drawn(h.surface).size(), 500u);
    EXPECT_EQ(h.request.PointLog[3197], 0);
    const auto first = drawn(h.surface).front();
    // Segment k occupies LogStart+4k+1 to LogStart+4k+4 as x1, y1, x2, y2, so the first segment's
    // start is at 2801 and 2802.
    EXPECT_EQ(h.request.PointLog[2801], first.x1);
    EXPECT_EQ(h.request.PointLog[2802], first.y1);
    EXPECT_EQ(h.request.PointLog[2800], 0);
}

TEST(SegmentLog, AGrapherSlotKeepsItsFirst699Segments) {
    EngineHarness h(2);
    h.request.LogStart = h.request.LogEnd = 0;  // slot 1
    h.request.LogLimit = 2800;
    ASSERT_EQ(h.checkAndGraph("X^2/100+Y^2/64=1", true), 0);
    const auto calls = drawn(h.surface);
    ASSERT_GT(calls.size(), 699u);
    // Starting from 0 with limit 2800, the log holds 699 segments, 4*699 = 2796, and stops there
    // while drawing goes on. Index 698 starts at 4*698+1 = 2793.
    EXPECT_EQ(h.request.LogEnd, 2796);
    const auto& last = calls[698];
    EXPECT_EQ(h.request.PointLog[2793], last.x1);
    EXPECT_EQ(h.request.PointLog[2796], last.y2);
    EXPECT_EQ(h.request.PointLog[2797], 0);
}

TEST(TemplatePlotting, ACircleIsDrawnAroundItsCentre) {
    EngineHarness h(2);
    ASSERT_EQ(h.checkAndGraph("X^2+Y^2=25", true), 0);
    const auto calls = drawn(h.surface);
    ASSERT_GT(calls.size(), 100u);
    for (const auto& c : calls) {
        // Distances are measured from (300, 240) to each segment's end; radius 5 maps to 150
        // pixels.
        const double dx = c.x2 - 300, dy = c.y2 - 240;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 150, 2.0) << c.x2 << "," << c.y2;
    }
    // After graphing, PlotText holds the template text the circle was plotted through, not the
    // typed equation.
    EXPECT_EQ(h.request.PlotText, "QD-QB*SQR(1-((X-QC)/QA)^2)");
}

TEST(TemplatePlotting, TheGrapherRestoresThePenColour) {
    EngineHarness h(2);
    // The surface pen and the request pen differ, so the test can tell which one the segments used
    // and whether the surface's own colour comes back.
    h.surface.setPenColour(0x123456);
    h.request.PenColour = 0xFF0000;
    ASSERT_EQ(h.checkAndGraph("Y=X", true), 0);
    for (const auto& c : drawn(h.surface))
        EXPECT_EQ(c.colour, 0xFF0000);
    EXPECT_EQ(h.surface.penColour(), 0x123456);
}

TEST(TemplatePlotting, ExtremeBoundsNeverStopAGraph) {
    EngineHarness h(2);
    // With bounds of plus and minus 0.0001 the scale is huge, yet the graph must still report
    // Outcome 1 and draw.
    ApplyGridScale(h.request, GridBounds{-0.0001f, 0.0001f, -0.0001f, 0.0001f, 200, 160});
    ASSERT_EQ(h.checkAndGraph("Y=1000*X^2", true), 0);
    EXPECT_EQ(h.request.Outcome, 1);
    EXPECT_FALSE(drawn(h.surface).empty());
}

}  // namespace
}  // namespace quorvane::testing
