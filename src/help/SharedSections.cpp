/*
 * Builds page sections shared by several rules texts: the types of graphs, exponents and pi. Each
 * call returns a new PageSection with its heading and lines. The column constants put the example
 * equations at three tab stops, and the two general forms at one indent with their examples at one
 * column.
 */
#include "help/HelpTexts.h"

namespace quorvane {

namespace {

// Where the examples and the second column of a line begin.
constexpr int ExampleColumn1 = 110;
constexpr int ExampleColumn2 = 230;
constexpr int ExampleColumn3 = 370;
constexpr int FormIndent = 20;
constexpr int FormExampleColumn = 260;

}  // namespace

// `opening` is the text before the bold list of graph types, so each caller can begin the sentence
// its own way; the Zoglets graphs page passes "You can use ".
PageSection TypesOfGraphsSection(const char* opening) {
    PageSection s;
    s.heading = "Types of Graphs";
    s.lines = {
        Line({opening, Bold("lines, parabolas, circles, ellipses and hyperbolas")}),
        Line({"For example:", TabTo(ExampleColumn1), Equation("y = 3"), TabTo(ExampleColumn2),
              Equation("2x+y = 3"), TabTo(ExampleColumn3), Equation("x = 1/3y^2")}),
        Line({TabTo(ExampleColumn1), Equation("x = -6"), TabTo(ExampleColumn2), Equation("x^2+y^2 = 64"),
              TabTo(ExampleColumn3), Equation("3(x-1)^2 - 4(y-2)^2 = 50")}),
        Paragraph({"You can do ", Bold("other kinds of graphs"), " if you write them as either:"}),
        Indented(FormIndent,
                 {"y = an expression in x", TabTo(FormExampleColumn), Equation("y = 3x^3 - 2x^2")}),
        Indented(FormIndent, {"or"}),
        Indented(FormIndent,
                 {"x = an expression in y", TabTo(FormExampleColumn), Equation("x = 3y^2 - 5/(y-4)^4")}),
        Paragraph({"Graphed equations are shown beside the grid unless you select the"}),
        Line({"menu option to hide them."}),
    };
    return s;
}

PageSection ExponentsSection() {
    PageSection s;
    s.heading = "Exponents";
    s.lines = {
        Line({"To write an exponent (as in ", Equation("x^2"), " ), type the ", Bold("^"),
              " key, then type the exponent."}),
        Line({"Exponents are limited to one digit positive whole numbers."}),
    };
    return s;
}

PageSection PiSection() {
    PageSection s;
    s.heading = "Pi";
    // PiSign() adds the pi sign as its own run, which drawLines prints in the symbol font.
    s.lines = {Line({"To make the symbol ", PiSign(), " (pi), type ", Bold("p"), "."})};
    return s;
}

}  // namespace quorvane
