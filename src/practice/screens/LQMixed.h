#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <functional>

#include "practice/PracticeChoice.h"
#include "practice/screens/ChoiceScreen.h"

namespace quorvane {

// Mixed Graphs: the student checks the kinds of graph wanted; OK opens a practice of random levels
// of those kinds through `started` and closes this screen.
class LQMixed : public ChoiceScreen {
    Q_OBJECT

public:
    LQMixed(std::function<void(const PracticeStart&)> started, QWidget* parent = nullptr);

    const MixedChoice& choice() const { return choice_; }
    // Check1(0) "Lines" .. Check1(4) "Hyperbolas".
    QCheckBox& box(int number) { return *boxes_[number]; }

protected:
    void confirmed() override;

private:
    MixedChoice choice_;
    std::function<void(const PracticeStart&)> started_;
    QCheckBox* boxes_[MixedChoice::BoxCount] = {};
};

}  // namespace quorvane
