#pragma once

#include <memory>
#include <string>

#include "platform/MessageLine.h"
#include "platform/testing/RecordingSurface.h"
#include "platform/testing/SequenceRandom.h"
#include "practice/PracticeModel.h"

namespace quorvane::testing_support {

// The practice's equation box as the model drives it: what it was asked to do, counted.
class FakePracticeHost : public PracticeHost {
public:
    void emptyEntry() override { ++emptied; }
    void clearEntrySelection() override { ++selectionsCleared; }
    void focusEntry() override { focus = "entry"; }
    void focusGrid() override { focus = "grid"; }
    void redrawEntry() override { ++redrawn; }

    int emptied = 0;
    int selectionsCleared = 0;
    int redrawn = 0;
    std::string focus;
};

// A practice screen without widgets. With every random number 0.99 each pool hands out its values
// from the lowest up and every random sign is minus, so the targets are known: Lines level 1 is
// Y=1, level 12 is Y=2X-1, Circles level 1 is X^2+Y^2=2^2.
struct PracticeFixture {
    explicit PracticeFixture(PracticeStart start, bool twin = false, std::vector<double> numbers = {0.99})
        : random(std::move(numbers)) {
        model = std::make_unique<PracticeModel>(start, host, PracticeModel::Surfaces{grid, answer}, message,
                                                random, twin);
        model->Load();
    }

    static PracticeStart Levelled(int type, int level) {
        return PracticeStart{type == 6 ? 5 : type, type, level, {type}};
    }

    RecordingSurface grid{601, 481};
    RecordingSurface answer{420, 30};
    StoredMessageLine message;
    FakePracticeHost host;
    SequenceRandom random;
    std::unique_ptr<PracticeModel> model;
};

}  // namespace quorvane::testing_support
