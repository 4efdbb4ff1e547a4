// The words of the instruction screens: pages, titles, headings, lines, and which pieces are bold,
// raised or signs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/HelpTexts.h"

namespace quorvane {
namespace {

using Headings = std::vector<std::string>;

// One row of the parameterised test below: the expected screen name, the function that builds the
// text, the window caption, the page titles, and the section headings of each page. The headings
// list needs one entry per title, because the test indexes it by the same page number it uses for
// titles.
struct ScreenCase {
    const char* name;
    // A plain function pointer, so each case builds a fresh HelpText inside the test body rather
    // than when the table is built.
    HelpText (*text)();
    const char* caption;
    std::vector<std::string> titles;
    std::vector<Headings> headings;  // per page; "" for a section without a heading
};

// Adds nothing of its own; every parameter comes from the Values list in INSTANTIATE_TEST_SUITE_P
// below.
class HelpTextTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(HelpTextTest, PagesTitlesAndHeadingsInOrder) {
    const ScreenCase& c = GetParam();
    // The text is held by value, so the page and section references taken in the loop stay valid
    // for the whole case.
    const HelpText text = c.text();
    EXPECT_EQ(text.screenName, c.name);
    EXPECT_EQ(text.caption, c.caption);
    // ASSERT rather than EXPECT: if the page counts differ, the case stops here, before c.titles
    // and c.headings are indexed by a page number they may not have.
    ASSERT_EQ(text.pages.size(), c.titles.size());
    for (std::size_t p = 0; p < text.pages.size(); ++p) {
        const HelpPage& page = text.pages[p];
        // Pages are reported counting from 1, as the screen numbers them.
        EXPECT_EQ(page.title, c.titles[p]) << "page " << p + 1;
        // A section without a heading contributes "", so the vector comparison checks the number
        // of sections as well as their words. The Practice case expects four "", meaning one page
        // of four unheaded sections.
        Headings headings;
        for (const PageSection& s : page.sections)
            headings.push_back(s.heading);
        EXPECT_EQ(headings, c.headings[p]) << "page " << p + 1;
        // The screen tests probe heading and picture slots 1 to 5, so a page with more sections
        // would have nowhere to show them.
        EXPECT_LE(page.sections.size(), 5u) << "five headings and pictures at most";
        // A heading must never stand over an empty section; every section needs at least one line.
        for (const PageSection& s : page.sections)
            EXPECT_FALSE(s.lines.empty()) << "page " << p + 1 << " " << s.heading;
    }
}

// Each instance is named from ScreenCase::name, e.g.
// EveryScreen/HelpTextTest.PagesTitlesAndHeadingsInOrder/EGInstructions. The Novice case's first
// page has the title "" and no sections at all; that is the page that shows the rules board
// instead.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, HelpTextTest,
    ::testing::Values(ScreenCase{"EGInstructions",
                                 &GrapherInstructionsText,
                                 "Vivadada Derared -- Instructions",
                                 {"Instructions", "Function Names", "Zoom", "Copying, Erasing, and Saving"},
                                 {{"Types of Graphs", "Exponents"},
                                  {"Special Functions", "Parentheses", "Pi"},
                                  {"Coordinates", "Zoom", "Grid Boundaries"},
                                  {"Copying", "Erasing", "Saving"}}},
                      ScreenCase{"LQInstructions",
                                 &PracticeInstructionsText,
                                 "Zivave zaz Iradorovo Roreva -- Instructions",
                                 {"Instructions"},
                                 {{"", "", "", ""}}},
                      ScreenCase{"ZONoviceRules",
                                 &NoviceRulesText,
                                 "Zoglets -- Instructions",
                                 {"", "Novice Game Rules", "", "", ""},
                                 {{},
                                  {"", "Score"},
                                  {"Types of Graphs", "Exponents"},
                                  {"Special Functions", "Parentheses", "Trig Functions"},
                                  {"Saving a Game", "Undo Changes to Your Equation", "Undo Last Shot"}}},
                      ScreenCase{"ZOExpertRules",
                                 &ExpertRulesText,
                                 "Zoglets -- Instructions",
                                 {"Expert Game Rules"},
                                 {{"", "Shot Absorbers", "Functions", "Parentheses", "Pi"}}},
                      ScreenCase{
                          "TRInstructions",
                          &TrackerInstructionsText,
                          "Tracker -- Instructions",
                          {"Rules for Tracker", "Scoring", "Probes and Trackers"},
                          {{"", ""}, {"Probes", "Correct Trackers", "Wrong Trackers"}, {"", "", "", ""}}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// Reduces each line to its plainText, dropping bold, raised and sign looks. Comparisons made with
// it check the words only.
std::vector<std::string> PlainLines(const PageSection& section) {
    std::vector<std::string> out;
    for (const TextLine& line : section.lines)
        out.push_back(line.plainText());
    return out;
}

// Page and section are counted from 1, as in the case tables: page 3, section 2 reads
// pages[2].sections[1]. at() throws std::out_of_range for a page or section that does not exist,
// and gtest reports that as a failure of the test.
const PageSection& SectionOf(const HelpText& text, int page, int section) {
    return text.pages.at(static_cast<std::size_t>(page - 1))
        .sections.at(static_cast<std::size_t>(section - 1));
}

// Runs of a page with the given look, in order.
std::vector<std::string> RunsOf(const HelpPage& page, RunGlyph glyph, bool bold) {
    // Walks sections, lines and runs in order. A run is kept only when both its glyph and its bold
    // flag match, so a bold raised run is not counted as bold text.
    std::vector<std::string> out;
    for (const PageSection& s : page.sections)
        for (const TextLine& line : s.lines)
            for (const TextRun& run : line.runs)
                if (run.glyph == glyph && run.bold == bold) out.push_back(run.text);
    return out;
}

TEST(HelpText, LinesReadWordForWord) {
    // One section to read word for word: the text function, the page and section counted from 1,
    // and the expected lines.
    struct Case {
        HelpText (*text)();
        int page;
        int section;
        std::vector<std::string> lines;
    };
    // Leading and inner spaces are part of the expected lines. " 1 point" lines up under "16 for
    // the fifth" only through its padding, so a change in padding fails the test.
    const Case cases[] = {
        {&GrapherInstructionsText,
         3,
         2,
         {"To improve the accuracy of graphs (such as in an area where graphs",
          "intersect), click the Zoom button, set the Zoom Center Point in",
          "that area, and click Zoom In several times.",
          "You can click on Zoom In or Zoom Out several times at once,",
          "without waiting for the graphs to be re-drawn after each click.",
          "To return to the grid boundaries you had before you started zooming,",
          "click on Undo All Zooms."}},
        {&GrapherInstructionsText,
         4,
         2,
         {"You can have up to 10 graphs on the screen at once.  To erase a graph",
          "you don't want, click on its equation (to the left of the grid) and",
          "press the Delete key.  To delete several at once, hold down the",
          "Ctrl key as you click each equation (or hold down the mouse button",
          "as you drag across the equations), then press the Delete key."}},
        {&GrapherInstructionsText,
         2,
         2,
         {"Use parentheses around function arguments.  Write \"sin(2x)\", not \"sin2x\"."}},
        {&GrapherInstructionsText, 2, 3, {"To make the symbol \\ (pi), type p."}},
        {&NoviceRulesText,
         2,
         2,
         {"Your score for each shot is:", " 1 point for the first glob hit on that shot", " 2 for the second",
          " 4 for the third", " 8 for the fourth", "16 for the fifth", "    ... and so on."}},
        {&NoviceRulesText,
         4,
         2,
         {"Use parentheses around function arguments.", "Write \"abs(2X)\", not \"abs2X\"."}},
        {&NoviceRulesText, 4, 3, {"Trig functions are not allowed in the Novice Game."}},
        {&NoviceRulesText,
         5,
         3,
         {"To take back one or more shots, click the Undo Last Shot button.",
          "It will undo another shot each time you click it.  (A shot that",
          "hits no globs is erased automatically on your next shot.)",
          "If a shot doesn't do what you want, you do not need to click the",
          "Undo Last Shot button immediately.  You can leave the graph on",
          "the screen while you make changes to your equation, then click",
          "Undo Last Shot, then click Graph Equation."}},
        {&ExpertRulesText,
         1,
         3,
         {"The Expert Game allows these functions:",
          "abs, sqr, log, exp, sin, cos, tan, csc, sec, cot, atn(arctangent)."}},
        {&TrackerInstructionsText,
         2,
         2,
         {"The points scored for a correct Tracker depend on what kind of",
          "graph it is:", "30 points for a line", "35 points for a parabola", "40 points for a circle",
          "45 points for an ellipse", "50 points for a hyperbola"}},
        {&TrackerInstructionsText,
         3,
         2,
         {"Graphs of one type will be marked with an [X], and graphs of the other type",
          "will be marked with an [O].  Some of the [X]'s and [O]'s may overlap."}},
        {&PracticeInstructionsText,
         1,
         3,
         {"If your equation is wrong, you can see how your graph is different from the target graph and try "
          "again.  If you need help, you can choose to see an answer."}},
    };
    // This is a loop rather than a parameterised test, so the failure message carries the screen
    // name, page and section to say which case broke.
    for (const Case& c : cases) {
        const HelpText text = c.text();
        // Comparing the two vectors checks both the number of lines and each line's exact text.
        EXPECT_EQ(PlainLines(SectionOf(text, c.page, c.section)), c.lines)
            << text.screenName << " page " << c.page << " section " << c.section;
    }
}

// Pages are indexed from 0 here, unlike SectionOf: pages[3] is the fourth page.
TEST(HelpText, BoldWordsAreTheOnesThePagesStressAndNoOthers) {
    const HelpText grapher = GrapherInstructionsText();
    EXPECT_EQ(RunsOf(grapher.pages[0], RunGlyph::Text, true),
              (std::vector<std::string>{"lines, parabolas, circles, ellipses and hyperbolas",
                                        "other kinds of graphs", "^"}));
    EXPECT_EQ(RunsOf(grapher.pages[1], RunGlyph::Text, true),
              (std::vector<std::string>{"abs", "sqr", "log", "exp", "atn", "p"}));
    EXPECT_EQ(
        RunsOf(grapher.pages[2], RunGlyph::Text, true),
        (std::vector<std::string>{"Zoom", "Zoom In", "Zoom In", "Zoom Out", "Undo All Zooms", "Set Bounds"}));
    // " 10" keeps its leading space, so the space belongs to the bold run, not to the plain text
    // before it.
    EXPECT_EQ(
        RunsOf(grapher.pages[3], RunGlyph::Text, true),
        (std::vector<std::string>{"Copy", "Paste", " 10", "Delete", "Ctrl", "Delete", "Save...", "Open..."}));

    // HowToWritePage returns a single HelpPage, not a HelpText, so it is passed to RunsOf
    // directly.
    const HelpPage howTo = HowToWritePage();
    EXPECT_EQ(RunsOf(howTo, RunGlyph::Text, true),
              (std::vector<std::string>{"^", "Undo", "Shift-Backspace", "Shift-Delete"}));
    // The Zoglets rules pages 4 and 5 and Tracker's stress nothing.
    const HelpText novice = NoviceRulesText();
    // pages[4] is the fifth and last Novice page, and pages[1] of Tracker is its second page.
    EXPECT_TRUE(RunsOf(novice.pages[4], RunGlyph::Text, true).empty());
    EXPECT_TRUE(RunsOf(TrackerInstructionsText().pages[1], RunGlyph::Text, true).empty());
}

TEST(HelpText, ExponentsAreRaisedDigitsAndPiIsTheSign) {
    // The page is copied out of a temporary HelpText, which ends with this statement.
    const HelpPage types = GrapherInstructionsText().pages[0];
    // x = 1/3y², x²+y² = 64, 3(x-1)² - 4(y-2)² = 50, y = 3x³ - 2x², x = 3y² - 5/(y-4)⁴, and x².
    EXPECT_EQ(RunsOf(types, RunGlyph::Raised, false),
              (std::vector<std::string>{"2", "2", "2", "2", "2", "3", "2", "2", "4", "2"}));
    // No "^" is left in the text of an equation.
    for (const std::string& run : RunsOf(types, RunGlyph::Text, false))
        EXPECT_EQ(run.find('^'), std::string::npos) << run;

    // The test expects Equation to split at each '^'. The exponent digit becomes a Raised run and
    // the caret is dropped: "x", "2", "+y", "2", " = 64", five runs in all.
    const std::vector<TextRun> runs = Equation("x^2+y^2 = 64").runs;
    // Asserted first so that runs[4] below is in range.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_EQ(runs[1].glyph, RunGlyph::Raised);
    EXPECT_EQ(runs[1].text, "2");
    EXPECT_EQ(runs[2].text, "+y");
    EXPECT_EQ(runs[3].glyph, RunGlyph::Raised);
    EXPECT_EQ(runs[4].text, " = 64");
    // The test expects a backslash in the source to become a Pi run between the "2" and the "x",
    // three runs in all.
    const std::vector<TextRun> pi = Equation("2\\x").runs;
    ASSERT_EQ(pi.size(), 3u);
    EXPECT_EQ(pi[1].glyph, RunGlyph::Pi);

    // The pi sign is where the pages tell how to type it, and nowhere else.
    EXPECT_EQ(RunsOf(GrapherInstructionsText().pages[1], RunGlyph::Pi, false).size(), 1u);
    // The Expert rules page has exactly one Pi run, in its "Pi" section.
    EXPECT_EQ(RunsOf(ExpertRulesText().pages[0], RunGlyph::Pi, false).size(), 1u);
    for (const HelpPage& page : NoviceRulesText().pages)
        EXPECT_TRUE(RunsOf(page, RunGlyph::Pi, false).empty());
}

TEST(HelpText, TheZogletsRulesShareTheGrapherPagesWithTheirOwnOpening) {
    const HelpText novice = NoviceRulesText();
    // The Novice rules open with a page flagged for the board and given no sections; the screen
    // draws the board there.
    EXPECT_TRUE(novice.pages[0].rulesBoard);
    EXPECT_TRUE(novice.pages[0].sections.empty());
    // The third Novice page, first section, first line. It should differ from the Grapher's first
    // line only in "use" against "graph".
    const std::string use = SectionOf(novice, 3, 1).lines[0].plainText();
    const std::string graph = GrapherInstructionsText().pages[0].sections[0].lines[0].plainText();
    EXPECT_EQ(use, "You can use lines, parabolas, circles, ellipses and hyperbolas");
    EXPECT_EQ(graph, "You can graph lines, parabolas, circles, ellipses and hyperbolas");
    // The Exponents sections of the two screens have the same plain lines, compared line by line.
    EXPECT_EQ(PlainLines(SectionOf(novice, 3, 2)),
              PlainLines(GrapherInstructionsText().pages[0].sections[1]));
}

TEST(HelpText, HowToWriteNamesItsPicturesAndTellsTheKeys) {
    const HelpPage page = HowToWritePage();
    EXPECT_EQ(page.title, "How to Write Equations");
    // Asserted so the loop below can index sections 0 to 2.
    ASSERT_EQ(page.sections.size(), 3u);
    const std::string names[] = {"picExponents", "picConvenienceKeys", "picEquationEditing"};
    const std::string headings[] = {"Exponents", "Convenience Keys", "Equation Editing"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(page.sections[i].pictureName, names[i]);
        EXPECT_EQ(page.sections[i].heading, headings[i]);
    }
    // Read as plain text, the convenience-key lines keep their sign characters written inline.
    EXPECT_EQ(PlainLines(page.sections[1]),
              (std::vector<std::string>{"The \"\xE2\x86\x91\" key acts like the \"^\" key.",
                                        "The \"[\" key acts like the \"(\" key.",
                                        "The \"]\" key acts like the \")\" key."}));
    // The arrows and the pointer are signs of the symbol font.
    EXPECT_EQ(RunsOf(page, RunGlyph::Symbol, false),
              (std::vector<std::string>{"\xE2\x86\x91", "\xE2\x86\x90", "\xE2\x86\x92", "|"}));
}

}  // namespace
}  // namespace quorvane
