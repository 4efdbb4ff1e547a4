/*
 * Tests the practice choices without widgets: PracticeChoice for one graph type, HyperbolaChoice
 * between the two hyperbola types and MixedChoice over a row of check boxes. Each one turns the
 * student's picks into a PracticeStart. On a PracticeChoice, the chosen option decides whether OK
 * is enabled and whether the level box shows, and confirm returns the start or nothing. The level
 * box is guarded key by key through levelKey, which records a tone for each refused key. Its text
 * is set separately from that check, as the Type helper does.
 */
#include <gtest/gtest.h>

#include "platform/testing/RecordingToneGenerator.h"
#include "practice/PracticeChoice.h"

namespace quorvane {
namespace {

using Option = PracticeChoice::Option;
const RecordingToneGenerator::Tone Beep{261, 160};

// Types a key into the level box as the screen does: only a key that goes in changes the text.
void Type(PracticeChoice& choice, char key) {
    // A control key such as backspace passes levelKey but lies below '0', so the helper leaves the
    // text unchanged for it.
    if (choice.levelKey(key) && key >= '0') choice.setLevelText(choice.levelText() + key);
}

TEST(PracticeChoice, LabelsForTheSection) {
    RecordingToneGenerator tones;
    const PracticeChoice lines(1, tones);
    EXPECT_EQ(lines.title(), "Lines");
    EXPECT_EQ(lines.caption(), "Duvadi & Duvidedev Ivurud -- Lines");
    EXPECT_EQ(lines.levelLabel(), "Enter a starting level, from 1 to 20:");
    const PracticeChoice circles(3, tones);
    EXPECT_EQ(circles.levelLabel(), "Enter a starting level, from 1 to 10:");
    const PracticeChoice products(6, tones);
    EXPECT_EQ(products.title(), "Hyperbolas");
    EXPECT_EQ(products.levelCount(), 10);
}

TEST(PracticeChoice, AStartingLevelOfFifteenCannotBeTypedForCircles) {
    RecordingToneGenerator tones;
    PracticeChoice circles(3, tones);
    circles.choose(Option::StartingLevel);
    EXPECT_TRUE(circles.levelBoxShown());
    EXPECT_FALSE(circles.okEnabled());
    Type(circles, '1');
    EXPECT_TRUE(tones.tones().empty());
    EXPECT_TRUE(circles.okEnabled());
    // The '5' would make 15, past the ten circle levels, so it is refused with one beep and the
    // text stays "1".
    EXPECT_FALSE(circles.levelKey('5'));
    EXPECT_EQ(tones.tones(), (std::vector<RecordingToneGenerator::Tone>{Beep}));
    EXPECT_EQ(circles.levelText(), "1");
    Type(circles, '0');
    EXPECT_EQ(circles.levelText(), "10");
    const auto start = circles.confirm();
    ASSERT_TRUE(start);
    // The type 3 fills the first two fields and the list, and the typed level 10 comes third.
    EXPECT_EQ(*start, (PracticeStart{3, 3, 10, {3}}));
}

TEST(PracticeChoice, TheLevelBoxKeyFilter) {
    RecordingToneGenerator tones;
    PracticeChoice lines(1, tones);
    lines.choose(Option::StartingLevel);
    EXPECT_TRUE(lines.levelKey('\b'));  // control characters pass
    EXPECT_FALSE(lines.levelKey('0'));  // no level 0
    EXPECT_FALSE(lines.levelKey('a'));
    EXPECT_FALSE(lines.levelKey('-'));
    Type(lines, '2');
    // levelKey only judges the key against the current text "2" and does not append it, so the
    // text is set to "20" by hand below.
    EXPECT_TRUE(lines.levelKey('0'));   // 20
    EXPECT_FALSE(lines.levelKey('1'));  // 21
    lines.setLevelText("20");
    EXPECT_FALSE(lines.levelKey('0'));  // 200
    // Five refusals give five tones: '0', 'a', '-', the '1' of 21 and the '0' of 200. The
    // backspace and the accepted digits record none.
    EXPECT_EQ(tones.tones().size(), 5u);
}

TEST(PracticeChoice, TheOptions) {
    RecordingToneGenerator tones;
    PracticeChoice parabolas(2, tones);
    EXPECT_FALSE(parabolas.okEnabled());
    EXPECT_FALSE(parabolas.confirm());
    parabolas.choose(Option::EasyFirst);
    EXPECT_TRUE(parabolas.okEnabled());
    EXPECT_FALSE(parabolas.levelBoxShown());
    EXPECT_EQ(*parabolas.confirm(), (PracticeStart{2, 2, 1, {2}}));
    parabolas.choose(Option::MixedDifficulty);
    EXPECT_TRUE(parabolas.okEnabled());
    // Mixed difficulty puts 6 first and 0 where the level goes, and keeps the type in the list.
    EXPECT_EQ(*parabolas.confirm(), (PracticeStart{6, 2, 0, {2}}));

    // Hyperbolas like XY=4 come from the fifth menu item.
    PracticeChoice products(6, tones);
    products.choose(Option::EasyFirst);
    EXPECT_EQ(*products.confirm(), (PracticeStart{5, 6, 1, {6}}));
}

// Text pasted into the level box is not a level: OK starts nothing and beeps.
TEST(PracticeChoice, ABoxThatHoldsNoLevelStartsNothing) {
    RecordingToneGenerator tones;
    PracticeChoice ellipses(4, tones);
    ellipses.choose(Option::StartingLevel);
    // setLevelText bypasses the key filter, so any text enables OK. The level is checked in
    // confirm, which refuses each of these with one tone.
    for (const char* pasted : {"12", "x", "007"}) {
        ellipses.setLevelText(pasted);
        EXPECT_TRUE(ellipses.okEnabled());
        EXPECT_FALSE(ellipses.confirm()) << pasted;
    }
    EXPECT_EQ(tones.tones().size(), 3u);
}

TEST(HyperbolaChoice, EitherOptionEnablesOk) {
    HyperbolaChoice choice;
    EXPECT_FALSE(choice.okEnabled());
    choice.chooseOption(1);
    EXPECT_TRUE(choice.okEnabled());
    EXPECT_EQ(choice.type(), 5);
    choice.chooseOption(2);
    EXPECT_EQ(choice.type(), 6);
    RecordingToneGenerator tones;
    // The last choice counts: type 6, which has ten levels.
    EXPECT_EQ(PracticeChoice(choice.type(), tones).levelCount(), 10);
}

TEST(MixedChoice, TheTypeListOfTheCheckedBoxes) {
    MixedChoice mixed;
    EXPECT_FALSE(mixed.okEnabled());
    mixed.setChecked(4, true);
    EXPECT_TRUE(mixed.okEnabled());
    // The Hyperbolas box, index 4, adds both types 5 and 6.
    EXPECT_EQ(mixed.typeList(), (std::vector<int>{5, 6}));
    mixed.setChecked(0, true);
    // The list stays in type order, not in the order the boxes were checked.
    EXPECT_EQ(mixed.typeList(), (std::vector<int>{1, 5, 6}));
    // The result leads with 6, as a mixed-difficulty PracticeChoice does, but has 0 for type and
    // level and the whole list last.
    EXPECT_EQ(mixed.result(), (PracticeStart{6, 0, 0, {1, 5, 6}}));
    mixed.setChecked(2, true);
    mixed.setChecked(4, false);
    EXPECT_EQ(mixed.typeList(), (std::vector<int>{1, 3}));
    mixed.setChecked(0, false);
    mixed.setChecked(2, false);
    EXPECT_FALSE(mixed.okEnabled());
    EXPECT_EQ(MixedChoice::boxCaption(0), "Lines");
    EXPECT_EQ(MixedChoice::boxCaption(4), "Hyperbolas");
}

}  // namespace
}  // namespace quorvane
