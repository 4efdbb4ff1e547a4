#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "practice/PracticeChoice.h"
#include "practice/screens/ChoiceScreen.h"

namespace quorvane {

class ToneGenerator;

// The level choice before a practice: easy problems first, a starting level typed in the box
// (digits only, and only while they name a level of the section; any other key beeps), or problems
// of mixed difficulty. OK opens the practice screen through `started` and closes this screen.
class LQChoose : public ChoiceScreen {
    Q_OBJECT

public:
    LQChoose(int type, ToneGenerator& tones, std::function<void(const PracticeStart&)> started,
             QWidget* parent = nullptr);

    const PracticeChoice& choice() const { return choice_; }
    // Option1..Option3.
    QRadioButton& option(int number) { return *options_[number - 1]; }
    QLineEdit& levelBox() { return *txtStartingLevel_; }
    QLabel& levelLabel() { return *lblEnterLevel_; }

protected:
    void confirmed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(PracticeChoice::Option option);
    void showChoice();

    PracticeChoice choice_;
    std::function<void(const PracticeStart&)> started_;
    QRadioButton* options_[3] = {};
    QLabel* lblEndless_ = nullptr;
    QLabel* lblEnterLevel_ = nullptr;
    QLineEdit* txtStartingLevel_ = nullptr;
};

}  // namespace quorvane
