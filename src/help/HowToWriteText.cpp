/*
 * Builds the page on writing equations: the shared exponents section, then the convenience-keys
 * and editing sections, each under a named picture. The arrows and the pointer are symbol-font
 * runs set inside ordinary lines.
 */
#include "help/HelpTexts.h"

namespace quorvane {

namespace {

// The arrows and the pointer as the symbol font shows them.
constexpr const char* UpArrow = "\xE2\x86\x91";
constexpr const char* LeftArrow = "\xE2\x86\x90";
constexpr const char* RightArrow = "\xE2\x86\x92";
// The pointer is drawn as a symbol-font run, like the arrows, rather than as plain text.
constexpr const char* PointerSign = "|";

}  // namespace

HelpPage HowToWritePage() {
    // Naming each section's picture keeps the layout from naming it pic1 to pic3 by its place on
    // the page.
    PageSection exponents = ExponentsSection();
    exponents.pictureName = "picExponents";

    PageSection keys;
    keys.heading = "Convenience Keys";
    keys.pictureName = "picConvenienceKeys";
    keys.lines = {
        Line({"The \"", SymbolSign(UpArrow), "\" key acts like the \"^\" key."}),
        Line({"The \"[\" key acts like the \"(\" key."}),
        Line({"The \"]\" key acts like the \")\" key."}),
    };

    PageSection editing;
    editing.heading = "Equation Editing";
    editing.pictureName = "picEquationEditing";
    // Each editing point after the first is a Paragraph, so it has half a line of space above it.
    editing.lines = {
        Line({"Use the mouse or the ", SymbolSign(LeftArrow), " and ", SymbolSign(RightArrow),
              " keys to move the pointer ", SymbolSign(PointerSign), " to the place you want to change."}),
        Paragraph(
            {"Delete to the left of the pointer, or insert at it.  You can also select from the Edit menu "
             "on the menu bar."}),
        Paragraph({Bold("Undo"),
                   " (on the Edit menu) un-does one editing change to your equation each time you "
                   "select it."}),
        Paragraph({"To erase everything in the equation entry box, press ", Bold("Shift-Backspace"), " or ",
                   Bold("Shift-Delete"), "."}),
    };

    HelpPage page;
    page.title = "How to Write Equations";
    page.sections = {exponents, keys, editing};
    return page;
}

}  // namespace quorvane
