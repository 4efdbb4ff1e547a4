#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The Set Bounds dialog's rules, apart from its widgets. Its texts write pi as "p"; the Grapher's
// bound texts write it as "\" (entry form).
inline constexpr int SetBoundsMaxDigits = 5;
inline constexpr int SetBoundsMaxLength = 8;
inline constexpr const char* SetBoundsTitle = "Set Bounds";
inline constexpr const char* SetBoundsStartMessage = "Click in a box to change it.";
std::string SetBoundsDigitLimitMessage();  // "Limit is 5 digits."
inline constexpr const char* LowerXOrderMessage = "Lower X must be less than Upper X.";
inline constexpr const char* LowerYOrderMessage = "Lower Y must be less than Upper Y.";

// "\" to "p" (for the dialog) and back (for the Grapher).
std::string SetBoundsDialogText(std::string_view entryText);
std::string SetBoundsEntryText(std::string_view dialogText);

// What a typed character does in a bounds box.
enum class SetBoundsKeyAction {
    Insert,       // the character (after "P" became "p") goes into the box
    Drop,         // not a character of a bound
    DigitRefused  // a sixth digit with nothing selected: show SetBoundsDigitLimitMessage()
};
struct SetBoundsKey {
    SetBoundsKeyAction action = SetBoundsKeyAction::Insert;
    char character = 0;
};
// typed is a printable character (32..126); digitsInBox counts the digits the box holds now.
SetBoundsKey FilterSetBoundsKey(char typed, int digitsInBox, bool hasSelection);
int CountDigits(std::string_view text);

// A bound's text as the expression the engine compiles: each "p" becomes pi, with "*" put before it
// after a digit, "." or "p" and after it before a digit, "." or "p" (2p is 2*pi, p/2 is pi/2).
std::string SetBoundsExpression(std::string_view dialogText);
// The value by the equation rules, or nullopt when it does not compile or evaluate (the "no" mark).
std::optional<float> EvaluateBoundText(std::string_view dialogText);

// What OK makes of the four texts (Lower X, Upper X, Lower Y, Upper Y).
struct SetBoundsCheck {
    std::array<bool, 4> no{};  // that box's "no" is shown
    std::string message;       // for the dialog's message line; empty when none
    bool accepted = false;     // the dialog closes and hands back texts and values
    std::array<float, 4> values{};
};
SetBoundsCheck CheckSetBounds(const std::array<std::string, 4>& dialogTexts);

// Where the dialog goes: centred horizontally on the Grapher window, its bottom edge 600 twips below
// the window's bottom (the twin layout: below the window's vertical middle).
struct SetBoundsPlace {
    int x = 0;
    int y = 0;
};
SetBoundsPlace PlaceSetBounds(int windowX, int windowY, int windowWidth, int windowHeight, int dialogWidth,
                              int dialogHeight, bool twinLayout, int twipsPerPixel);

}  // namespace quorvane
