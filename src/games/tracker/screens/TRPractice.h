#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "games/tracker/screens/TrackerChoiceScreen.h"

namespace quorvane {

// "Tracker -- Practice": one hidden graph or two. OK hands the number to `chosen` (which opens the
// type choice) and closes this screen.
class TRPractice : public TrackerChoiceScreen {
    Q_OBJECT

public:
    explicit TRPractice(std::function<void(int graphs)> chosen, QWidget* parent = nullptr);

    QLabel& header() { return *lblHeader_; }
    QGroupBox& frame() { return *frame_; }
    // Option 1 "Practice finding one graph", 2 "... two graphs".
    QRadioButton& option(int number) { return *options_[number - 1]; }

protected:
    void confirmed() override;

private:
    std::function<void(int)> chosen_;
    QLabel* lblHeader_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QRadioButton* options_[2] = {};
    int graphs_ = 0;
};

// "Tracker", "Expert Game": three to six hidden graphs of two types the program draws. OK draws the
// types, hands the game over to `chosen` (which opens the game screen) and closes this screen.
class TRExpert : public TrackerChoiceScreen {
    Q_OBJECT

public:
    explicit TRExpert(std::function<void(int graphs)> chosen, QWidget* parent = nullptr);

    QLabel& header() { return *lblHeader_; }
    // Options 3..6 hidden graphs.
    QRadioButton& option(int graphs) { return *options_[graphs - 3]; }

protected:
    void confirmed() override;

private:
    std::function<void(int)> chosen_;
    QLabel* lblHeader_ = nullptr;
    QRadioButton* options_[4] = {};
    int graphs_ = 0;
};

}  // namespace quorvane
