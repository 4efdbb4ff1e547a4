#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/GraphSession.h"

namespace quorvane {

// The two asymptotes of a hyperbola of type 5 as segments across the standard grid: asymptote 1
// from (x[0], y[0]) to (x[1], y[1]), asymptote 2 from (x[2], y[2]) to (x[3], y[3]).
struct AsymptoteEnds {
    std::array<float, 4> x{};
    std::array<float, 4> y{};
};

// A graph made by the generator: its term coefficients in the engine's form (coef = A, scale = G,
// shift = H of the term kinds 1..6, and the constant), its equation in the entry syntax, and for
// type 5 its asymptotes.
struct LevelTarget {
    int type = 0;
    int level = 0;
    TermSet terms;
    std::string answerText;
    std::optional<AsymptoteEnds> asymptotes;
};

}  // namespace quorvane
