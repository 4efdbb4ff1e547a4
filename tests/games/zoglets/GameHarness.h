#pragma once

#include <memory>

#include "PixelSurface.h"
#include "ZogletsTestSupport.h"
#include "games/zoglets/Board.h"
#include "games/zoglets/ZogletsGame.h"
#include "platform/MessageLine.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/RecordingToneGenerator.h"

namespace quorvane::testing {

// One game screen's model with pixel surfaces, recorded tones, a fake clock for the pauses and the
// undo hold, and optionally the Records.
struct GameHarness {
    PixelSurface grid;
    StoredMessageLine message;
    StoredMessageLine score;
    PixelPictureCopy copy{grid};
    TestRandom random{7};
    RecordingToneGenerator tones;
    FakeClock clock;
    std::unique_ptr<ZogletsGame> game;

    explicit GameHarness(RecordsOfferServices* records = nullptr, bool withHoldClock = true) {
        ZogletsServices services{random, EngineServices{&tones, &clock, true},
                                 withHoldClock ? &clock : nullptr, nullptr, records};
        game = std::make_unique<ZogletsGame>(ZogletsViews{grid, message, score, copy}, services);
    }

    // Types the equation and presses Graph Equation, as the screen forwards them.
    ShotReport shoot(const std::string& equation) {
        game->EquationChanged(equation);
        return game->GraphEquation(equation);
    }

    std::int16_t cell(int x, int y) const { return cellOf(game->request(), {x + 10, y + 8}); }
    Colour pixel(double x, double y) const {
        return grid.at(300 + static_cast<int>(30 * x), 240 - static_cast<int>(30 * y));
    }
};

}  // namespace quorvane::testing
