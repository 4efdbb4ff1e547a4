/*
 * Places globs and absorbers on a board in the engine's request, fires equations as shots through
 * EngineHarness, and checks the result. The checks cover hits, score, board cells, the row and
 * column counters, and the tones and waits recorded by the fake services. Board installs those
 * services before any shot, so a shot's sounds and pauses land in them.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/figures/GameFigures.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/RecordingToneGenerator.h"

namespace quorvane::testing {
namespace {

// A Zoglets board with globs (1) and absorbers (2) at world lattice points, and one shot.
struct Board {
    EngineHarness h{1};
    RecordingToneGenerator tones;
    FakeClock clock;

    explicit Board(std::initializer_list<std::tuple<int, int, int>> cells, bool soundOn = true) {
        h.engine.setServices({&tones, &clock, soundOn});
        for (auto [x, y, value] : cells) {
            // Cell (x, y) lives at (y+8)*21 + (x+10), so (-5, 0) is 173. The column and row
            // counters count each cell placed, while RerodLeft counts only value 1.
            h.request.Board[(y + 8) * 21 + (x + 10)] = static_cast<std::int16_t>(value);
            ++h.request.ColumnRerod[x + 10];
            ++h.request.RowRerod[y + 8];
            if (value == 1) ++h.request.RerodLeft;
        }
    }
    int shoot(const char* equation, int shot = 1, bool redrawOnly = false) {
        // HitsThisShot is reset so it counts this shot alone; score and board carry over between
        // shots. RedrawOnly uses -1 for true.
        h.request.HitsThisShot = 0;
        h.request.ShotNumber = static_cast<std::int16_t>(shot);
        h.request.RedrawOnly = redrawOnly ? -1 : 0;
        return h.checkAndGraph(equation, true);
    }
    std::int16_t cell(int x, int y) const { return h.request.Board[(y + 8) * 21 + (x + 10)]; }
};

TEST(ShotEffects, ThreeGlobsOnALineScoreSeven) {
    Board b({{-5, 0, 1}, {2, 0, 1}, {7, 0, 1}, {3, 3, 1}});
    // Y=0 passes the three globs on row 0 but not (3, 3). Three hits score 7, each hit cell
    // becomes -1 for shot 1, and each hit plays one tone and waits 500.
    ASSERT_EQ(b.shoot("Y=0"), 0);
    EXPECT_EQ(b.h.request.HitsThisShot, 3);
    EXPECT_EQ(b.h.request.Score, 7);
    EXPECT_EQ(b.h.request.RerodLeft, 1);
    EXPECT_EQ(b.cell(-5, 0), -1);
    EXPECT_EQ(b.cell(3, 3), 1);
    EXPECT_EQ(b.h.message.text(), "7");
    EXPECT_EQ(b.tones.tones().size(), 3u);
    EXPECT_EQ(b.tones.tones().front(), (RecordingToneGenerator::Tone{261, 70}));
    EXPECT_EQ(b.clock.waits(), (std::vector<int>{500, 500, 500}));
    // Hit globs are taken out of the counters: column -5 held one glob and row 0 held three, and
    // both reach 0.
    EXPECT_EQ(b.h.request.ColumnRerod[0 + 10 - 5], 0);
    EXPECT_EQ(b.h.request.RowRerod[8], 0);
}

TEST(ShotEffects, AGlobWithinHalfAUnitIsHit) {
    struct Case {
        const char* equation;
        int hits;
    } cases[] = {{"Y=0.47*0.999", 1}, {"Y=0.48", 0}, {"Y=-0.46", 1}, {"X=0.46", 1}, {"X=0.48", 0}};
    // The hit boundary lies between 0.4695 and 0.48 on either side and along either axis.
    for (const Case& c : cases) {
        Board b({{0, 0, 1}});
        ASSERT_EQ(b.shoot(c.equation), 0) << c.equation;
        EXPECT_EQ(b.h.request.HitsThisShot, c.hits) << c.equation;
    }
}

TEST(ShotEffects, AnAbsorberStopsTheShotBeforeTheGlobBeyondIt) {
    Board b({{-3, 2, 2}, {4, 2, 1}});
    ASSERT_EQ(b.shoot("Y=2"), 0);
    // StopFlag -1 marks that the absorber ended the shot; the glob at (4, 2) stays 1 and only the
    // absorber's tone plays.
    EXPECT_EQ(b.h.request.StopFlag, -1);
    EXPECT_EQ(b.h.request.HitsThisShot, 0);
    EXPECT_EQ(b.cell(4, 2), 1);
    EXPECT_EQ(b.tones.tones(), (std::vector<RecordingToneGenerator::Tone>{{130, 160}}));
    // No line in colour 255 may run more than 15 pixels right of the absorber's pixel.
    for (const auto& c : b.h.surface.callsOf(RecordingSurface::Kind::Line))
        if (c.colour == 255) EXPECT_LE(std::max(c.x1, c.x2), LatticePixelX(-3) + 15);
}

TEST(ShotEffects, SoundOffKeepsThePausesAndRedrawsHaveNeither) {
    Board quiet({{1, 1, 1}}, false);
    ASSERT_EQ(quiet.shoot("Y=X"), 0);
    // With sound off the tones disappear but the 500 wait per hit remains; a redraw still counts
    // the hit yet makes neither sound nor pause.
    EXPECT_TRUE(quiet.tones.tones().empty());
    EXPECT_EQ(quiet.clock.waits(), (std::vector<int>{500}));

    Board redraw({{1, 1, 1}});
    ASSERT_EQ(redraw.shoot("Y=X", 1, true), 0);
    EXPECT_EQ(redraw.h.request.HitsThisShot, 1);
    EXPECT_TRUE(redraw.tones.tones().empty());
    EXPECT_TRUE(redraw.clock.waits().empty());
}

TEST(ShotEffects, AMissLeavesTheScoreAndAHitGlobIsNotHitAgain) {
    Board b({{5, 5, 1}});
    ASSERT_EQ(b.shoot("Y=-5"), 0);
    EXPECT_EQ(b.h.request.HitsThisShot, 0);
    EXPECT_EQ(b.h.request.Score, 0);
    ASSERT_EQ(b.shoot("Y=X", 2), 0);
    EXPECT_EQ(b.h.request.Score, 1);
    // A hit cell holds the negated number of the shot that hit it, here -2, and a later shot
    // through it scores nothing.
    EXPECT_EQ(b.cell(5, 5), -2);
    ASSERT_EQ(b.shoot("Y=X", 3), 0);
    EXPECT_EQ(b.h.request.HitsThisShot, 0);
    EXPECT_EQ(b.h.request.Score, 1);
}

}  // namespace
}  // namespace quorvane::testing
