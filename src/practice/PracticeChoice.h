#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "practice/PracticeStart.h"

namespace quorvane {

class ToneGenerator;

// The level choice before a practice (LQChoose) without its widgets: the three options, the
// starting level box with its key filter, and what OK hands to the practice screen.
class PracticeChoice {
public:
    enum class Option { None, EasyFirst, StartingLevel, MixedDifficulty };

    // type 1..6, as the Practice menu or the hyperbola choice gives it.
    PracticeChoice(int type, ToneGenerator& tones);

    int type() const { return type_; }
    int levelCount() const;
    // lblTitle: the section name ("Lines", ..., "Hyperbolas" for both kinds).
    std::string title() const;
    // The window's caption once loaded: "Duvadi & Duvidedev Ivurud -- Lines".
    std::string caption() const;
    // lblEnterLevel: "Enter a starting level, from 1 to 20:" or "... 1 to 10:".
    std::string levelLabel() const;

    void choose(Option option);
    Option option() const { return option_; }
    // The level label and box are shown for the starting-level option only (the screen then gives
    // the box the focus).
    bool levelBoxShown() const { return option_ == Option::StartingLevel; }
    bool okEnabled() const;

    // A key typed into the level box: true when it goes in; a refused key beeps (261 Hz, 160 ms).
    // Control characters pass; a digit passes when the box's text followed by it is a level of the
    // section.
    bool levelKey(char key);
    // The box's text after every change.
    void setLevelText(const std::string& text) { levelText_ = text; }
    const std::string& levelText() const { return levelText_; }

    // OK: the practice's start. A level box holding something other than a level of the section
    // (text pasted into it) starts nothing and beeps.
    std::optional<PracticeStart> confirm();

private:
    int type_;
    ToneGenerator& tones_;
    Option option_ = Option::None;
    std::string levelText_;
};

// The hyperbola choice (LQHyper): like X^2/4-Y^2/9=1 (type 5) or like XY=4 (type 6).
class HyperbolaChoice {
public:
    void chooseOption(int option) { option_ = option; }  // 1 or 2
    bool okEnabled() const { return option_ == 1 || option_ == 2; }
    // OK: the type for the level choice.
    int type() const { return option_ == 1 ? 5 : 6; }

private:
    int option_ = 0;
};

// Mixed Graphs (LQMixed): check boxes 0..4 for Lines, Parabolas, Circles, Ellipses, Hyperbolas.
class MixedChoice {
public:
    static constexpr int BoxCount = 5;
    static std::string boxCaption(int box);

    void setChecked(int box, bool checked) { checked_.at(static_cast<std::size_t>(box)) = checked; }
    bool checked(int box) const { return checked_.at(static_cast<std::size_t>(box)); }
    bool okEnabled() const;
    // The types of the checked boxes in order; "Hyperbolas" brings both kinds (5 and 6).
    std::vector<int> typeList() const;
    // OK: random levels of the listed types.
    PracticeStart result() const;

private:
    std::array<bool, BoxCount> checked_{};
};

}  // namespace quorvane
