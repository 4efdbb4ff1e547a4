/*
 * Builds Zoglets' two rules texts. The Novice text has five pages in order: the board picture, the
 * rules and score, graph types and exponents, functions, and saving and undo. The Expert text is
 * one titled page listing what it adds to the Novice rules, ending with the shared pi section. The
 * graphs page and the Expert page reuse sections from SharedSections. Unheaded and Headed are
 * local copies of the helpers in the Tracker text.
 */
#include "help/HelpTexts.h"

namespace quorvane {

namespace {

// Indent for the score list's entries under "Your score for each shot is:".
constexpr int ListIndent = 20;

PageSection Unheaded(std::vector<TextLine> lines) {
    PageSection s;
    s.lines = std::move(lines);
    return s;
}

PageSection Headed(const char* heading, std::vector<TextLine> lines) {
    PageSection s;
    s.heading = heading;
    s.lines = std::move(lines);
    return s;
}

// The page has no title and no sections, only the rulesBoard flag. layOutPage therefore places
// just the board, and the empty title is not shown. The board itself is the picture from
// RulesBoard.
HelpPage BoardPage() {
    HelpPage page;
    page.rulesBoard = true;
    return page;
}

// The points per glob double within a shot, so k globs on one shot score 2^k - 1; three globs
// score 1 + 2 + 4 = 7.
HelpPage NoviceRulesPage() {
    HelpPage page;
    page.title = "Novice Game Rules";
    page.sections = {
        Unheaded({
            Line({"The object of this game is to hit as many zoglets as possible with"}),
            Line({"each shot.  The game ends when all the zoglets have been hit."}),
        }),
        Headed("Score",
               {
                   Line({"Your score for each shot is:"}),
                   Indented(ListIndent, {" 1 point for the first glob hit on that shot"}),
                   Indented(ListIndent, {" 2 for the second"}),
                   Indented(ListIndent, {" 4 for the third"}),
                   Indented(ListIndent, {" 8 for the fourth"}),
                   Indented(ListIndent, {"16 for the fifth"}),
                   Indented(ListIndent, {"    ... and so on."}),
               }),
    };
    return page;
}

// No title is set, so this page and the two after it begin with their first section; an empty
// title is not shown.
HelpPage GraphsPage() {
    HelpPage page;
    // "You can use " begins the sentence that TypesOfGraphsSection ends with its bold list. The
    // Novice text leaves out PiSection; only the Expert page adds it.
    page.sections = {TypesOfGraphsSection("You can use "), ExponentsSection()};
    return page;
}

// The function names follow the colon as a second plain run on the same line, so they stay
// together when the line is broken.
HelpPage FunctionsPage() {
    HelpPage page;
    page.sections = {
        Headed("Special Functions",
               {
                   Line({"You can also use these functions:  ", "abs, sqr, log, exp."}),
                   Paragraph({Bold("abs"), " means absolute value"}),
                   Line({Bold("sqr"), " means square root"}),
                   Line({Bold("log"), " means natural log, the inverse of the exponential function ",
                         Bold("exp")}),
               }),
        Headed("Parentheses",
               {
                   Line({"Use parentheses around function arguments."}),
                   Line({"Write \"abs(2X)\", not \"abs2X\"."}),
               }),
        Headed("Trig Functions", {Line({"Trig functions are not allowed in the Novice Game."})}),
    };
    return page;
}

HelpPage SavingAndUndoPage() {
    HelpPage page;
    page.sections = {
        Headed("Saving a Game",
               {
                   Line({"To save your game, select 'Save...' from the File menu.  Saved games"}),
                   Line({"can be continued later by selecting 'Open...' from the File menu."}),
               }),
        Headed("Undo Changes to Your Equation",
               {
                   Line({"Undo on the Edit menu (or CTRL+Z) will undo one change to your equation"}),
                   Line({"each time you select it."}),
               }),
        Headed("Undo Last Shot",
               {
                   Line({"To take back one or more shots, click the Undo Last Shot button."}),
                   Line({"It will undo another shot each time you click it.  (A shot that"}),
                   Line({"hits no globs is erased automatically on your next shot.)"}),
                   Paragraph({"If a shot doesn't do what you want, you do not need to click the"}),
                   Line({"Undo Last Shot button immediately.  You can leave the graph on"}),
                   Line({"the screen while you make changes to your equation, then click"}),
                   Line({"Undo Last Shot, then click Graph Equation."}),
               }),
    };
    return page;
}

}  // namespace

// The screen names differ between Novice and Expert, so both screens can be open at once even
// though they share one caption.
HelpText NoviceRulesText() {
    return {"ZONoviceRules",
            "Zoglets -- Instructions",
            {BoardPage(), NoviceRulesPage(), GraphsPage(), FunctionsPage(), SavingAndUndoPage()}};
}

HelpText ExpertRulesText() {
    HelpPage page;
    page.title = "Expert Game Rules";
    page.sections = {
        Unheaded({
            Line({"The rules for the Expert Game are the same as the rules for the Novice Game,"}),
            Line({"with these additional features:"}),
        }),
        Headed("Shot Absorbers",
               {Line({"There are five shot absorbers which stop any shots that hit them."})}),
        Headed("Functions",
               {
                   Line({"The Expert Game allows these functions:"}),
                   Line({"abs, sqr, log, exp, sin, cos, tan, csc, sec, cot, atn(arctangent)."}),
               }),
        Headed("Parentheses",
               {Line({"Use parentheses around function arguments.  Write \"sin(2X)\", not \"sin2X\"."})}),
        PiSection(),
    };
    return {"ZOExpertRules", "Zoglets -- Instructions", {page}};
}

}  // namespace quorvane
