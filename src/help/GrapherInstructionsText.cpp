/*
 * Builds the four pages of the grapher's instruction screen: types of graph, function names,
 * zooming, and copying, erasing and saving. Each page is a list of sections whose lines are made
 * with Line, Paragraph and Indented, with Bold marking button, key and function names. Several
 * sections are shared with other screens and come from TypesOfGraphsSection, ExponentsSection and
 * PiSection. GrapherInstructionsText puts the pages in screen order under the screen's object name
 * and caption.
 */
#include "help/HelpTexts.h"

namespace quorvane {

namespace {

// Pixels the function list moves right, since TextLine::indent counts pixels from the picture's
// left edge.
constexpr int MeaningIndent = 20;

HelpPage TypesPage() {
    HelpPage page;
    page.title = "Instructions";
    // The shared types section takes its opening words as an argument, so another screen can word
    // the same list differently.
    page.sections = {TypesOfGraphsSection("You can graph "), ExponentsSection()};
    return page;
}

HelpPage FunctionNamesPage() {
    PageSection functions;
    functions.heading = "Special Functions";
    // The list is indented under its lead-in line. The first meaning is a Paragraph, so half a
    // line of space separates the meanings from the list; the other meanings follow as plain
    // lines.
    functions.lines = {
        Line({"You can also use these functions:"}),
        Indented(MeaningIndent, {"abs, sqr, log, exp, sin, cos, tan, csc, sec, cot, atn."}),
        Paragraph({Bold("abs"), " means absolute value"}),
        Line({Bold("sqr"), " means square root"}),
        Line({Bold("log"), " means natural log, the inverse of the exponential function ", Bold("exp")}),
        Line({Bold("atn"), " means arctangent"}),
    };
    PageSection parentheses;
    parentheses.heading = "Parentheses";
    parentheses.lines = {
        Line({"Use parentheses around function arguments.  Write \"sin(2x)\", not \"sin2x\"."})};

    HelpPage page;
    page.title = "Function Names";
    // PiSection closes the page, after the parentheses rule.
    page.sections = {functions, parentheses, PiSection()};
    return page;
}

HelpPage ZoomPage() {
    PageSection coordinates;
    coordinates.heading = "Coordinates";
    coordinates.lines = {
        Line({"To show the coordinates of a point on the grid, just move the mouse"}),
        Line({"to it (without clicking)."}),
    };
    PageSection zoom;
    zoom.heading = "Zoom";
    // Each Paragraph starts a new point with half a line of space above it. The Line entries after
    // it carry on the same sentence; they are broken by hand here, though the layout would also
    // wrap anything wider than the picture.
    zoom.lines = {
        Line({"To improve the accuracy of graphs (such as in an area where graphs"}),
        Line({"intersect), click the ", Bold("Zoom"), " button, set the Zoom Center Point in"}),
        Line({"that area, and click ", Bold("Zoom In"), " several times."}),
        Paragraph(
            {"You can click on ", Bold("Zoom In"), " or ", Bold("Zoom Out"), " several times at once,"}),
        Line({"without waiting for the graphs to be re-drawn after each click."}),
        Paragraph({"To return to the grid boundaries you had before you started zooming,"}),
        Line({"click on ", Bold("Undo All Zooms"), "."}),
    };
    PageSection bounds;
    bounds.heading = "Grid Boundaries";
    bounds.lines = {Line({"To set upper and lower grid boundaries, click on ", Bold("Set Bounds"), "."})};

    HelpPage page;
    page.title = "Zoom";
    page.sections = {coordinates, zoom, bounds};
    return page;
}

HelpPage CopyingPage() {
    PageSection copying;
    copying.heading = "Copying";
    copying.lines = {
        Line({"To copy a previously graphed equation to your clipboard, click on it"}),
        Line({"and select ", Bold("Copy"), " from the Edit menu.  Then you can ", Bold("Paste"), " it into"}),
        Line({"the equation you're working on."}),
    };
    PageSection erasing;
    erasing.heading = "Erasing";
    // " 10" keeps its leading space inside the bold run, so that space is drawn in bold as well.
    erasing.lines = {
        Line({"You can have up to", Bold(" 10"), " graphs on the screen at once.  To erase a graph"}),
        Line({"you don't want, click on its equation (to the left of the grid) and"}),
        Line({"press the ", Bold("Delete"), " key.  To delete several at once, hold down the"}),
        Line({Bold("Ctrl"), " key as you click each equation (or hold down the mouse button"}),
        Line({"as you drag across the equations), then press the ", Bold("Delete"), " key."}),
    };
    PageSection saving;
    saving.heading = "Saving";
    saving.lines = {
        Line({"To save your work, select ", Bold("Save..."), " from the File menu.  Saved work"}),
        Line({"can be continued later by selecting ", Bold("Open..."), " from the File menu."}),
    };

    HelpPage page;
    page.title = "Copying, Erasing, and Saving";
    page.sections = {copying, erasing, saving};
    return page;
}

}  // namespace

HelpText GrapherInstructionsText() {
    // The first string is the screen's object name and the second its caption; the pages appear in
    // the order listed.
    return {"EGInstructions",
            "Vivadada Derared -- Instructions",
            {TypesPage(), FunctionNamesPage(), ZoomPage(), CopyingPage()}};
}

}  // namespace quorvane
