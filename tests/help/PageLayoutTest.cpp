// Laying out and drawing instruction pages, measured on the recording surface (8 pixels a character,
// 16 high).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/HelpTexts.h"
#include "help/PageLayout.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

using Kind = RecordingSurface::Kind;

class PageLayoutTest : public ::testing::Test {
protected:
    RecordingSurface measure{1, 1};
    PageLayout layout{measure, PageFonts{}, 640};
    static constexpr int H = RecordingSurface::TextHeight;
};

TEST_F(PageLayoutTest, BoldWordsAndRaisedExponentsAreDrawnAsTheLineSays) {
    ASSERT_EQ(layout.lineHeight(), H);
    const std::vector<PlacedLine> lines = layout.layOutLines(ExponentsSection().lines);
    ASSERT_EQ(lines.size(), 2u);
    RecordingSurface picture(640, layout.pictureHeight(lines));
    layout.drawLines(picture, lines, false);

    const std::vector<RecordingSurface::Call> texts = picture.callsOf(Kind::Text);
    struct Expected {
        std::string text;
        int x;
        int y;
        bool bold;
    };
    // "To write an exponent (as in " is 28 characters, " ), type the " 13.
    const int top = lines[0].top;
    const Expected expected[] = {
        {"To write an exponent (as in ", 0, top, false},
        {"x", 224, top, false},
        {"2", 232, top - H / 5, false},  // raised by a fifth of the line
        {" ), type the ", 240, top, false},
        {"^", 344, top, true},
        {" key, then type the exponent.", 352, top, false},
        {"Exponents are limited to one digit positive whole numbers.", 0, top + H, false},
    };
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].x1, expected[i].x) << expected[i].text;
        EXPECT_EQ(texts[i].y1, expected[i].y) << expected[i].text;
        EXPECT_EQ(texts[i].font.bold, expected[i].bold) << expected[i].text;
        EXPECT_EQ(texts[i].font.name, "Arial");
        EXPECT_EQ(texts[i].colour, colours::Black);
    }
    EXPECT_GE(texts[2].y1, 0) << "an exponent on the first line keeps its top in the picture";
}

TEST_F(PageLayoutTest, PiIsTheSignInTheSymbolFontOnTheTextLine) {
    const std::vector<PlacedLine> lines = layout.layOutLines(PiSection().lines);
    RecordingSurface picture(640, layout.pictureHeight(lines));
    layout.drawLines(picture, lines, false);
    const std::vector<RecordingSurface::Call> texts = picture.callsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1].text, PiGlyph);
    EXPECT_EQ(texts[1].font.name, "Symbol");
    EXPECT_EQ(texts[1].x1, 8 * 19) << "after \"To make the symbol \"";
    EXPECT_EQ(texts[1].y1, lines[0].top + 1) << "the same height as the text: one pixel down, as in the box";
    EXPECT_EQ(texts[2].x1, texts[1].x2);
    EXPECT_EQ(texts[3].text, "p");
    EXPECT_TRUE(texts[3].font.bold);

    // With large fonts the sign stands a pixel higher.
    RecordingSurface large(640, layout.pictureHeight(lines));
    layout.drawLines(large, lines, true);
    EXPECT_EQ(large.callsOf(Kind::Text)[1].y1, texts[1].y1 - 1);
}

TEST_F(PageLayoutTest, TrackersMarksStandOnTheirLineInTheirColours) {
    const PageSection marks = TrackerInstructionsText().pages[2].sections[1];
    const std::vector<PlacedLine> lines = layout.layOutLines(marks.lines);
    ASSERT_EQ(lines.size(), 2u);
    RecordingSurface picture(640, layout.pictureHeight(lines));
    layout.drawLines(picture, lines, false);
    int green = 0;
    int blue = 0;
    for (const RecordingSurface::Call& c : picture.callsOf(Kind::Line)) {
        if (c.colour == colours::DarkGreen) ++green;
        if (c.colour == colours::Blue) ++blue;
        // Every stroke lies in the band of one of the two lines.
        const bool first = c.y1 >= lines[0].top && c.y2 < lines[0].top + H;
        const bool second = c.y1 >= lines[1].top && c.y2 < lines[1].top + H + 1;
        EXPECT_TRUE(first || second) << c.y1 << ".." << c.y2;
    }
    EXPECT_GT(green, 0);
    EXPECT_GT(blue, 0);
    // "Graphs of one type will be marked with an " is 42 characters; the mark takes 16 pixels.
    ASSERT_GE(lines[0].runs.size(), 3u);
    EXPECT_EQ(lines[0].runs[1].run.glyph, RunGlyph::XMark);
    EXPECT_EQ(lines[0].runs[1].x, 42 * 8);
    EXPECT_EQ(lines[0].runs[2].x, 42 * 8 + PageLayout::MarkWidth);
}

TEST_F(PageLayoutTest, LongLinesBreakBetweenWordsInsideThePicture) {
    PageLayout narrow(measure, PageFonts{}, 200);  // 25 characters
    const TextLine line = Indented(16, {"Delete to the left of the pointer, or insert at it.  You can also ",
                                        Bold("select"), " from the Edit menu on the menu bar."});
    const std::vector<PlacedLine> placed = narrow.layOutLines({line});
    ASSERT_GT(placed.size(), 3u);
    std::string joined;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlacedLine& l = placed[i];
        EXPECT_EQ(l.top, placed[0].top + static_cast<int>(i) * 16);
        ASSERT_FALSE(l.runs.empty());
        EXPECT_EQ(l.runs.front().x, 16) << "each line starts at the indent";
        EXPECT_NE(l.runs.front().run.text.front(), ' ') << "no line starts with a space";
        std::string text;
        for (const PlacedRun& r : l.runs)
            text += r.run.text;
        // Trailing spaces may run past the edge; the words may not.
        const std::size_t end = text.find_last_not_of(' ');
        EXPECT_LE(16 + 8 * static_cast<int>(end + 1), 200) << text;
        for (const PlacedRun& r : l.runs)
            if (r.run.text.find("select") != std::string::npos) {
                EXPECT_TRUE(r.run.bold);
            }
        joined += text;
    }
    EXPECT_EQ(
        joined,
        "Delete to the left of the pointer, or insert at it.  You can also select from the Edit menu on "
        "the menu bar.");

    // A line that fits stays whole.
    EXPECT_EQ(narrow.layOutLines({Line({"It fits."})}).size(), 1u);
}

TEST_F(PageLayoutTest, SpacesThatStartALineAreAsWideAsDigits) {
    struct WideDigits : RecordingSurface {
        using RecordingSurface::RecordingSurface;
        int textWidth(const std::string& utf8) const override {
            int w = 0;
            for (char c : utf8)
                w += c == ' ' ? 4 : 8;  // a space is half a digit, as in the fonts
            return w;
        }
    } measureFonts(1, 1);
    PageLayout fonts(measureFonts, PageFonts{}, 640);
    const std::vector<PlacedLine> lines =
        fonts.layOutLines({Indented(20, {" 1 point for the first glob hit on that shot"}),
                           Indented(20, {"16 for the fifth"}), Indented(20, {"    ... and so on."})});
    // " 1 point" and "16 for": the "1" and the "6" end in the same column, and so do the words after.
    EXPECT_EQ(lines[0].runs[0].x, 28);
    EXPECT_EQ(lines[0].runs[0].run.text, "1 point for the first glob hit on that shot");
    EXPECT_EQ(lines[1].runs[0].x, 20);
    EXPECT_EQ(lines[2].runs[0].x, 20 + 4 * 8);
    // Spaces inside a line keep their own width.
    EXPECT_EQ(fonts.widestLine({Line({"a b"})}), 20);
    EXPECT_EQ(fonts.widestLine({Indented(20, {"    ... and so on."})}), 20 + 4 * 8 + 3 * 4 + 11 * 8)
        << "the widest line is measured as it is laid out";
    EXPECT_EQ(layout.widestLine(ExponentsSection().lines), 73 * 8);
}

TEST_F(PageLayoutTest, TabsPlaceTheExamplesInColumns) {
    const PageSection types = TypesOfGraphsSection("You can graph ");
    const std::vector<PlacedLine> lines = layout.layOutLines(types.lines);
    const PlacedLine& examples = lines[1];
    // "For example:" at 0, then "y = 3" at 110, "2x+y = 3" at 230, "x = 1/3y" at 370 and its raised 2.
    ASSERT_EQ(examples.runs.size(), 5u);
    EXPECT_EQ(examples.runs[1].x, 110);
    EXPECT_EQ(examples.runs[2].x, 230);
    EXPECT_EQ(examples.runs[3].x, 370);
    EXPECT_EQ(examples.runs[4].run.glyph, RunGlyph::Raised);
    EXPECT_EQ(examples.runs[4].x, 370 + 8 * 8);
    // A tab the text has already passed leaves the next piece where the text ends.
    const std::vector<PlacedLine> passed = layout.layOutLines({Line({"abcdefghijklmn", TabTo(40), "x"})});
    EXPECT_EQ(passed[0].runs[1].x, 14 * 8);
}

TEST_F(PageLayoutTest, HeadingsPicturesAndGapsStandAsThePageSays) {
    const HelpPage page = GrapherInstructionsText().pages[2];  // "Zoom": three headed sections
    const PlacedPage placed = layout.layOutPage(page, 481);
    EXPECT_EQ(placed.title, "Zoom");
    EXPECT_EQ(placed.titleTop, PageLayout::Margin);
    ASSERT_EQ(placed.sections.size(), 3u);
    int previousBottom = -1;
    for (std::size_t i = 0; i < placed.sections.size(); ++i) {
        const PlacedSection& s = placed.sections[i];
        EXPECT_EQ(s.pictureName, "pic" + std::to_string(i + 1));
        // The picture stands h + h/2 below its heading's top and is as tall as its lines.
        EXPECT_EQ(s.pictureTop - s.headingTop, H + H / 2);
        EXPECT_EQ(s.pictureHeight, layout.pictureHeight(s.lines));
        EXPECT_EQ(static_cast<int>(s.lines.size()), static_cast<int>(page.sections[i].lines.size()));
        // The next heading is half a line below the picture before it.
        if (previousBottom >= 0) {
            EXPECT_EQ(s.headingTop - previousBottom, H / 2);
        }
        previousBottom = s.pictureTop + s.pictureHeight;
    }
    EXPECT_GT(placed.sections[0].headingTop, placed.titleTop + placed.titleHeight);
    EXPECT_EQ(placed.bottom, previousBottom);
    // A paragraph inside a picture starts half a line lower than the line before it would.
    const std::vector<PlacedLine>& zoom = placed.sections[1].lines;
    EXPECT_EQ(zoom[3].top - zoom[2].top, H + H / 2);
    EXPECT_EQ(zoom[2].top - zoom[1].top, H);

    // A section without a heading has its picture where the heading would stand; the board page has
    // only the board.
    const PlacedPage rules = layout.layOutPage(NoviceRulesText().pages[1], 481);
    EXPECT_TRUE(rules.sections[0].heading.empty());
    EXPECT_EQ(rules.sections[0].pictureTop, rules.titleTop + rules.titleHeight + H / 2);
    const PlacedPage board = layout.layOutPage(NoviceRulesText().pages[0], 481);
    EXPECT_TRUE(board.rulesBoard);
    EXPECT_TRUE(board.title.empty());
    EXPECT_EQ(board.boardTop, PageLayout::Margin);
    EXPECT_EQ(board.bottom, PageLayout::Margin + 481);
}

}  // namespace
}  // namespace quorvane
