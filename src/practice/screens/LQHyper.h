#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "practice/PracticeChoice.h"
#include "practice/screens/ChoiceScreen.h"

namespace quorvane {

// The hyperbola choice before the level choice: hyperbolas like X^2/4-Y^2/9=1 (type 5) or like XY=4
// (type 6). OK hands the type to `chosen` (which opens the level choice) and closes this screen.
class LQHyper : public ChoiceScreen {
    Q_OBJECT

public:
    LQHyper(std::function<void(int type)> chosen, QWidget* parent = nullptr);

    const HyperbolaChoice& choice() const { return choice_; }
    // Option1, Option2.
    QRadioButton& option(int number) { return *options_[number - 1]; }
    // The raised "2" after X (0) and after Y (1) of Option1.
    QLabel& square(int index) { return *squares_[index]; }

protected:
    void confirmed() override;
    void showEvent(QShowEvent* event) override;

private:
    void placeSquares();

    HyperbolaChoice choice_;
    std::function<void(int)> chosen_;
    QGroupBox* frame_ = nullptr;
    QRadioButton* options_[2] = {};
    QLabel* squares_[2] = {};
};

}  // namespace quorvane
