/*
 * Implements the Set Bounds rules without any widgets. It converts pi between the Grapher's "\"
 * and the dialog's "p", decides what each typed character does, and turns a box's text into an
 * engine expression and evaluates it. It also checks all four bounds together on OK and places the
 * dialog. A bound's text flows from SetBoundsExpression into EvaluateBoundText, whose results
 * CheckSetBounds gathers for all four boxes before comparing each Lower against its Upper. No
 * function keeps state between calls.
 */
#include "grapher/SetBoundsInput.h"

#include <cmath>

#include "engine/Expression.h"

namespace quorvane {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Next to these a "p" is multiplied.
bool joinsPi(char c) {
    return isDigit(c) || c == '.' || c == 'p';
}

}  // namespace

std::string SetBoundsDigitLimitMessage() {
    return std::string("Limit is") + " " + std::to_string(SetBoundsMaxDigits) + " digits.";
}

std::string SetBoundsDialogText(std::string_view entryText) {
    std::string s(entryText);
    for (char& c : s)
        if (c == '\\') c = 'p';
    return s;
}

std::string SetBoundsEntryText(std::string_view dialogText) {
    std::string s(dialogText);
    for (char& c : s)
        if (c == 'p') c = '\\';
    return s;
}

int CountDigits(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (isDigit(c)) ++n;
    return n;
}

SetBoundsKey FilterSetBoundsKey(char typed, int digitsInBox, bool hasSelection) {
    // Upper-case "P" counts as "p" before the check, so both type pi. A digit is refused only when
    // the box already holds SetBoundsMaxDigits digits and nothing is selected: with 5 digits and
    // no selection "3" gives DigitRefused, with a selection it gives Insert.
    SetBoundsKey key{SetBoundsKeyAction::Insert, typed == 'P' ? 'p' : typed};
    const char c = key.character;
    const bool accepted = isDigit(c) || c == '*' || c == '+' || c == '-' || c == '.' || c == '/' || c == 'p';
    if (!accepted)
        key.action = SetBoundsKeyAction::Drop;
    else if (isDigit(c) && !hasSelection && digitsInBox >= SetBoundsMaxDigits)
        key.action = SetBoundsKeyAction::DigitRefused;
    return key;
}

std::string SetBoundsExpression(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != 'p') {
            out += c;
            continue;
        }
        // Example "2p/3": at the "p" the "2" before it joins, giving "2*\", and the "/" after it
        // does not, so the result is "2*\/3". For "pp" the first "p" adds no "*" because the next
        // is "p", and the second adds one before itself, giving "\*\".
        if (i > 0 && joinsPi(text[i - 1])) out += '*';
        out += '\\';
        // Before a second "p" the "*" is put once, by that "p".
        if (i + 1 < text.size() && joinsPi(text[i + 1]) && text[i + 1] != 'p') out += '*';
    }
    return out;
}

std::optional<float> EvaluateBoundText(std::string_view dialogText) {
    Expression expression;
    if (!expression.compile(SetBoundsExpression(dialogText))) return std::nullopt;
    bool failed = false;
    // A bound has no variables, so it is evaluated at x = y = 0; a non-finite result counts as a
    // failure just like one the engine reports.
    const float value = expression.evaluate(0.0f, 0.0f, failed);
    if (failed || !std::isfinite(value)) return std::nullopt;
    return value;
}

SetBoundsCheck CheckSetBounds(const std::array<std::string, 4>& dialogTexts) {
    SetBoundsCheck check;
    bool failed = false;
    // Every box is evaluated even after one fails, so each bad box gets its own "no"; the order
    // messages are looked at only when all four evaluated.
    for (std::size_t k = 0; k < 4; ++k) {
        const std::optional<float> value = EvaluateBoundText(dialogTexts[k]);
        if (!value) {
            check.no[k] = true;
            failed = true;
        } else {
            check.values[k] = *value;
        }
    }
    if (failed) return check;
    // Equal bounds are refused as well as reversed ones, and X is checked before Y, so at most one
    // order message shows.
    if (check.values[0] >= check.values[1]) {
        check.message = LowerXOrderMessage;
        return check;
    }
    if (check.values[2] >= check.values[3]) {
        check.message = LowerYOrderMessage;
        return check;
    }
    check.accepted = true;
    return check;
}

SetBoundsPlace PlaceSetBounds(int windowX, int windowY, int windowWidth, int windowHeight, int dialogWidth,
                              int dialogHeight, bool twinLayout, int twipsPerPixel) {
    // 600 twips in pixels: at 15 twips per pixel that is 40, which is also used when twipsPerPixel
    // is zero or negative. Example: window top 100, height 400, dialog height 200, not twin: 500 +
    // 40 - 200 = 340 is the dialog's top.
    const int below = twipsPerPixel > 0 ? 600 / twipsPerPixel : 40;
    const int reference = twinLayout ? windowY + windowHeight / 2 : windowY + windowHeight;
    return {windowX + (windowWidth - dialogWidth) / 2, reference + below - dialogHeight};
}

}  // namespace quorvane
