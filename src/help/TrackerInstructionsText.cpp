/*
 * Builds Tracker's instruction text: three titled pages for the rules, scoring, and probes and
 * trackers, under one screen name and caption. Unheaded and Headed wrap a list of lines into a
 * section with or without a heading. The lines are already broken by hand to fit the page. The
 * layout breaks a line again only where it still passes the picture's width.
 */
#include "help/HelpTexts.h"

namespace quorvane {

namespace {

// Indent passed to Indented for the scoring list's entries, so the point values stand in from the
// sentence above them.
constexpr int ListIndent = 20;

// The heading stays empty, which the layout takes as "no heading shown", so the section starts
// directly with its lines.
PageSection Unheaded(std::vector<TextLine> lines) {
    PageSection s;
    s.lines = std::move(lines);
    return s;
}

// Same as Unheaded but with a heading, which the layout places above the section's picture.
PageSection Headed(const char* heading, std::vector<TextLine> lines) {
    PageSection s;
    s.heading = heading;
    s.lines = std::move(lines);
    return s;
}

HelpPage RulesPage() {
    HelpPage page;
    page.title = "Rules for Tracker";
    page.sections = {
        Unheaded({
            Line({"The object of this game is to find the equations for several hidden graphs."}),
            Line({"The hidden graphs may be lines, parabolas, circles, ellipses, or hyperbolas,"}),
            Line({"but there will be only two types of graphs for a game."}),
        }),
        Unheaded({
            Line({"There are two kinds of shots, ", Bold("Probes"), " and ", Bold("Trackers"), "."}),
            Paragraph({"You shoot Probes across the screen to get clues about the hidden graphs."}),
            Line({"When you think you've figured out one of the hidden graphs, you shoot a"}),
            Line({"Tracker along its path to see if you are correct."}),
        }),
    };
    return page;
}

// Probes cost one point more each time, so n probes cost n(n+1)/2 in all; four probes cost 1+2+3+4
// = 10.
HelpPage ScoringPage() {
    HelpPage page;
    page.title = "Scoring";
    page.sections = {
        Headed("Probes",
               {
                   Line({"Your first Probe costs 1 point, your second Probe costs 2 points,"}),
                   Line({"your third Probe costs 3 points,  ...and so on."}),
               }),
        Headed("Correct Trackers",
               {
                   Line({"The points scored for a correct Tracker depend on what kind of"}),
                   Line({"graph it is:"}),
                   Indented(ListIndent, {"30 points for a line"}),
                   Indented(ListIndent, {"35 points for a parabola"}),
                   Indented(ListIndent, {"40 points for a circle"}),
                   Indented(ListIndent, {"45 points for an ellipse"}),
                   Indented(ListIndent, {"50 points for a hyperbola"}),
               }),
        Headed("Wrong Trackers", {Line({"Each wrong Tracker costs 10 points."})}),
    };
    return page;
}

HelpPage ProbesAndTrackersPage() {
    HelpPage page;
    page.title = "Probes and Trackers";
    // The X and O marks are runs of their own, not letters, so drawLines prints them as the game
    // draws Tracker's marks, each taking MarkWidth on the line.
    page.sections = {
        Unheaded({
            Line({"A Probe is a horizontal or vertical line like Y = -3 or X = 4.  As a Probe goes"}),
            Line({"across the screen, it marks each point where it crosses a hidden graph."}),
        }),
        Unheaded({
            Line({"Graphs of one type will be marked with an ", XMarkSign(),
                  ", and graphs of the other type"}),
            Line({"will be marked with an ", OMarkSign(), ".  Some of the ", XMarkSign(), "'s and ",
                  OMarkSign(), "'s may overlap."}),
        }),
        Unheaded({
            Line({"Depending on where you shoot a Probe, you may hit several hidden graphs"}),
            Line({"or none at all.  A hidden graph will never be a horizontal or vertical line."}),
        }),
        Unheaded({
            Line({"You can switch between shooting Probes (when you need clues) and"}),
            Line({"Trackers (when you think you've found a graph).  If you get stuck, you can"}),
            Line({"forfeit and see the remaining hidden graphs."}),
        }),
    };
    return page;
}

}  // namespace

// The pages are shown in this order. "TRInstructions" is the name OpenHelpScreen uses to find an
// open copy of this screen.
HelpText TrackerInstructionsText() {
    return {
        "TRInstructions", "Tracker -- Instructions", {RulesPage(), ScoringPage(), ProbesAndTrackersPage()}};
}

}  // namespace quorvane
