// The Set Bounds rules without the dialog: pi with implied multiplication, evaluation by the
// equation rules, the "no" marks and the order messages, the key filter and the placement.
#include <gtest/gtest.h>

#include "grapher/SetBoundsInput.h"

namespace quorvane::testing {
namespace {

// The pi the evaluator uses. Expected values multiply this float, not a more exact pi, so exact
// equality holds.
constexpr float EnginePi = 3.141593f;

TEST(SetBoundsInputTest, PiIsMultipliedByWhatStandsBesideIt) {
    // Each p becomes a backslash, and a '*' is put between a pi and a number or another pi
    // standing beside it. An existing '*', '/' or '-' gets none. For example, "2pp3" gives
    // "2*\\*\\*3".
    const std::pair<const char*, const char*> cases[] = {
        {"2p", "2*\\"}, {"p/2", "\\/2"}, {"pp", "\\*\\"},  {"-p", "-\\"},         {".5p", ".5*\\"},
        {"p2", "\\*2"}, {"2*p", "2*\\"}, {"p.5", "\\*.5"}, {"2pp3", "2*\\*\\*3"}, {"-10", "-10"},
    };
    for (const auto& [text, expression] : cases)
        EXPECT_EQ(SetBoundsExpression(text), expression) << text;
}

TEST(SetBoundsInputTest, BoundsAreEvaluatedByTheEquationRules) {
    EXPECT_EQ(EvaluateBoundText("2p"), 2.0f * EnginePi);
    EXPECT_EQ(EvaluateBoundText("p/2"), EnginePi / 2.0f);
    EXPECT_EQ(EvaluateBoundText("-.5"), -0.5f);
    // Ordinary precedence: 1 - 6 + 4 = -1.
    EXPECT_EQ(EvaluateBoundText("1-2*3+4"), -1.0f);
    EXPECT_EQ(EvaluateBoundText("--5"), 5.0f);
    // One third is not exact in float, so the test compares in float units rather than exactly.
    EXPECT_FLOAT_EQ(*EvaluateBoundText("1/3"), 1.0f / 3.0f);
    // These fail: division by zero (also inside parentheses), an empty box, a missing operand, two
    // points, a lone point, and eight factors of 99999 (about 1e40, above the largest float, about
    // 3.4e38).
    for (const char* bad :
         {"1/0", "", "2+", "*3", "1..2", ".", "5/(2-2)", "99999*99999*99999*99999*99999*99999*99999*99999"})
        EXPECT_EQ(EvaluateBoundText(bad), std::nullopt) << bad;
}

TEST(SetBoundsInputTest, OkChecksEveryBoxThenTheOrder) {
    const SetBoundsCheck pi = CheckSetBounds({"2p", "3p", "-8", "8"});
    EXPECT_TRUE(pi.accepted);
    EXPECT_EQ(pi.message, "");
    EXPECT_EQ(pi.values, (std::array<float, 4>{2.0f * EnginePi, 3.0f * EnginePi, -8.0f, 8.0f}));

    // Equal bounds are refused too: the lower bound must be strictly less.
    const SetBoundsCheck equalX = CheckSetBounds({"5", "5", "-8", "8"});
    EXPECT_FALSE(equalX.accepted);
    EXPECT_EQ(equalX.message, "Lower X must be less than Upper X.");

    const SetBoundsCheck reversedY = CheckSetBounds({"-1", "1", "3", "2"});
    EXPECT_FALSE(reversedY.accepted);
    EXPECT_EQ(reversedY.message, "Lower Y must be less than Upper Y.");

    // Both pairs are wrong, but only the X message is given.
    const SetBoundsCheck both = CheckSetBounds({"5", "5", "3", "2"});
    EXPECT_EQ(both.message, "Lower X must be less than Upper X.");  // one message at a time

    // A box that fails to evaluate sets only its own "no" and gives no message.
    const SetBoundsCheck divided = CheckSetBounds({"-1", "1", "1/0", "8"});
    EXPECT_FALSE(divided.accepted);
    EXPECT_EQ(divided.no, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(divided.message, "");

    // A box that cannot be evaluated comes before any order message.
    const SetBoundsCheck twoBad = CheckSetBounds({"5", "5", "1/0", "x"});
    // Boxes 0 and 1 are equal, but the bad boxes stop the check before the order message.
    EXPECT_EQ(twoBad.no, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(twoBad.message, "");
}

TEST(SetBoundsInputTest, KeysKeepOnlyTheCharactersOfABound) {
    struct Case {
        char typed;
        int digits;
        bool selection;
        SetBoundsKeyAction action;
        char character;
    };
    using A = SetBoundsKeyAction;
    // digits is the count of digits already in the box. selection means typed text replaces a
    // selection, so the five-digit limit does not apply. 'P' is lowered to 'p'. The limit refuses
    // digits only; 'p' and '.' still pass with five digits.
    const Case cases[] = {
        {'P', 0, false, A::Insert, 'p'}, {'p', 0, false, A::Insert, 'p'},
        {'7', 4, false, A::Insert, '7'}, {'7', 5, false, A::DigitRefused, '7'},
        {'7', 5, true, A::Insert, '7'},  {'p', 5, false, A::Insert, 'p'},
        {'.', 5, false, A::Insert, '.'}, {'*', 0, false, A::Insert, '*'},
        {'/', 0, false, A::Insert, '/'}, {'+', 0, false, A::Insert, '+'},
        {'-', 0, false, A::Insert, '-'}, {'a', 0, false, A::Drop, 'a'},
        {'X', 0, false, A::Drop, 'X'},   {'(', 0, false, A::Drop, '('},
        {' ', 0, false, A::Drop, ' '},   {'^', 0, false, A::Drop, '^'},
        {'\\', 0, false, A::Drop, '\\'},
    };
    for (const Case& c : cases) {
        const SetBoundsKey key = FilterSetBoundsKey(c.typed, c.digits, c.selection);
        EXPECT_EQ(key.action, c.action) << c.typed << " with " << c.digits << " digits";
        EXPECT_EQ(key.character, c.character) << c.typed;
    }
    EXPECT_EQ(SetBoundsDigitLimitMessage(), "Limit is 5 digits.");
    // The digits are 1, 2, 5 and 3; the minus, the point and the p are not counted.
    EXPECT_EQ(CountDigits("-12.5p3"), 4);
}

TEST(SetBoundsInputTest, TextsTravelBetweenPiSignsAndEntryForm) {
    EXPECT_EQ(SetBoundsDialogText("-2\\"), "-2p");
    EXPECT_EQ(SetBoundsEntryText("2p/3"), "2\\/3");
    // A dialog text and back gives the same entry text.
    EXPECT_EQ(SetBoundsEntryText(SetBoundsDialogText("-.5\\")), "-.5\\");
}

TEST(SetBoundsInputTest, TheDialogStandsBelowTheGrapherWindow) {
    // 600 twips at 15 twips a pixel are 40 pixels.
    const SetBoundsPlace plain = PlaceSetBounds(100, 50, 800, 600, 300, 200, false, 15);
    // The grapher's left plus half the difference in widths: 100 + (800 - 300) / 2 = 350.
    EXPECT_EQ(plain.x, 350);
    // The dialog's bottom lands 40 pixels below the Grapher's bottom, so its height is taken off.
    EXPECT_EQ(plain.y, 50 + 600 + 40 - 200);
    const SetBoundsPlace twin = PlaceSetBounds(0, 0, 640, 440, 300, 200, true, 15);
    EXPECT_EQ(twin.x, 170);
    // In twin mode the bottom is measured from half the height: 440 / 2 = 220. x is (640 - 300) /
    // 2 = 170.
    EXPECT_EQ(twin.y, 220 + 40 - 200);
    const SetBoundsPlace largeFonts = PlaceSetBounds(0, 0, 640, 440, 300, 200, false, 12);
    // With 12 twips a pixel, the 600 twips become 50 pixels.
    EXPECT_EQ(largeFonts.y, 440 + 50 - 200);
}

}  // namespace
}  // namespace quorvane::testing
