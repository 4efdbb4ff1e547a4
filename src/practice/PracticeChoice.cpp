/*
 * Backs the choice screens shown before a practice. PracticeChoice filters keys typed into the
 * level box and turns the chosen option into a PracticeStart. MixedChoice turns the checked
 * section boxes into a type list for random levels. A refused key, or an unusable level on OK,
 * plays a short tone. The screen must call setLevelText after each change so that okEnabled and
 * confirm see the box's current text.
 */
#include "practice/PracticeChoice.h"

#include "levels/LevelTable.h"
#include "platform/ToneGenerator.h"
#include "practice/PracticeTexts.h"

namespace quorvane {

namespace {

constexpr int BeepHz = 261;
constexpr int BeepMs = 160;

// The level a text of the level box names, or 0 when it names none of the section's.
int LevelOf(const std::string& text, int levelCount) {
    // Only one- or two-digit texts reach stoi, so it never sees an empty, signed or oversized
    // text; "0" and "00" give 0, meaning no level.
    if (text.empty() || text.size() > 2) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    const int level = std::stoi(text);
    return level <= levelCount ? level : 0;
}

}  // namespace

PracticeChoice::PracticeChoice(int type, ToneGenerator& tones) : type_(type), tones_(tones) {}

int PracticeChoice::levelCount() const {
    return LevelCountOf(type_);
}

std::string PracticeChoice::title() const {
    return PracticeSectionName(type_);
}

std::string PracticeChoice::caption() const {
    return practice_text::ProgramCaption + title();
}

std::string PracticeChoice::levelLabel() const {
    std::string label = practice_text::EnterLevel;
    // Cuts the last four characters of the stored text and appends the section's count, so a
    // 10-level section ends in " 10:".
    label.erase(label.size() - 4);
    return label + " " + std::to_string(levelCount()) + ":";
}

void PracticeChoice::choose(Option option) {
    option_ = option;
}

bool PracticeChoice::okEnabled() const {
    switch (option_) {
        case Option::EasyFirst:
        case Option::MixedDifficulty:
            return true;
        case Option::StartingLevel:
            return !levelText_.empty();
        case Option::None:
            break;
    }
    return false;
}

bool PracticeChoice::levelKey(char key) {
    // Control characters such as backspace pass unchecked, so editing keys keep working.
    if (static_cast<unsigned char>(key) < 32) return true;
    // The digit is tried appended to the current text: with 20 levels, "2" then "0" passes but "2"
    // then "1" beeps because 21 exceeds the count, and a leading "0" is refused.
    if (key >= '0' && key <= '9' && LevelOf(levelText_ + key, levelCount()) != 0) return true;
    tones_.playTone(BeepHz, BeepMs);
    return false;
}

std::optional<PracticeStart> PracticeChoice::confirm() {
    if (!okEnabled()) return std::nullopt;
    PracticeStart start;
    start.type = type_;
    // Type 6 shares menu choice 5 with type 5; every other type uses its own number.
    start.menuChoice = type_ == 6 ? 5 : type_;
    start.typeList = {type_};
    switch (option_) {
        case Option::EasyFirst:
            start.startingLevel = 1;
            break;
        case Option::StartingLevel:
            start.startingLevel = LevelOf(levelText_, levelCount());
            // okEnabled only checks that the box is non-empty, so pasted text that names no level
            // is caught here.
            if (start.startingLevel == 0) {
                tones_.playTone(BeepHz, BeepMs);
                return std::nullopt;
            }
            break;
        case Option::MixedDifficulty:
        // None never gets past okEnabled; like MixedDifficulty, it would start random levels with
        // no starting level.
        case Option::None:
            start.menuChoice = RandomLevelsChoice;
            start.startingLevel = 0;
            break;
    }
    return start;
}

std::string MixedChoice::boxCaption(int box) {
    static constexpr const char* Captions[BoxCount] = {"Lines", "Parabolas", "Circles", "Ellipses",
                                                       "Hyperbolas"};
    return Captions[box];
}

bool MixedChoice::okEnabled() const {
    for (bool c : checked_)
        if (c) return true;
    return false;
}

std::vector<int> MixedChoice::typeList() const {
    std::vector<int> types;
    for (int box = 0; box < BoxCount; ++box)
        if (checked_[static_cast<std::size_t>(box)]) types.push_back(box + 1);
    // The last box, Hyperbolas, adds type 5 in the loop and type 6 here, so both hyperbola kinds
    // are drawn from.
    if (checked_[BoxCount - 1]) types.push_back(6);
    return types;
}

PracticeStart MixedChoice::result() const {
    PracticeStart start;
    start.menuChoice = RandomLevelsChoice;
    start.type = 0;
    start.startingLevel = 0;
    start.typeList = typeList();
    return start;
}

}  // namespace quorvane
