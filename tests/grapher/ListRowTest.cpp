// Drawing one row of the list: raised exponents, pi, the dot, the selected box, wiping a row that
// ran on over the grid; and the surface that spans the list and the grid.
#include <gtest/gtest.h>

#include "grapher/GraphSlots.h"
#include "grapher/ListRowPainter.h"
#include "grapher/SpanningSurface.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

using Kind = RecordingSurface::Kind;
// Every expected x below is built from W, the recording surface's advance per character.
constexpr int W = RecordingSurface::CharacterWidth;

// A list band from x 10 to 100 with its top at 100, and the grid starting at x 100, so anything a
// row draws from x 100 on lies over the grid.
ListGeometry Geometry() {
    ListGeometry g;
    g.listLeft = 10;
    g.listTop = 100;
    g.listRight = 100;
    g.gridLeft = 100;
    return g;
}

TEST(ListRow, PrintsEachCharacterWithItsOffset) {
    RecordingSurface screen(800, 600);
    screen.setPenColour(colours::Black);
    const int top = 120;  // row 2
    // The result is the x just past the last cell: eleven characters at W each plus the dot's
    // 5-pixel advance. The caret draws nothing and takes no advance of its own.
    const int right =
        DrawListRow(screen, Geometry(), 2, "y=x^2+\\.5*(x)", GraphSlots::colourOf(2), RowState::Plain, 0);
    struct Expected {
        const char* text;
        int x, y;
        bool bold;
    };
    // Row text starts 4 pixels in from listLeft 10.
    const int x0 = 14;
    const std::vector<Expected> expected = {
        {"y", x0, top, true},
        {"=", x0 + W, top, true},
        {"x", x0 + 2 * W, top, true},
        {"2", x0 + 3 * W, top - 3, true},  // raised
        {"+", x0 + 4 * W, top, true},
        {"\xCF\x80", x0 + 5 * W, top - 2, false},  // pi, 2 pixels higher, not bold
        // the dot at x0 + 6W + 2, then a 5-pixel advance
        {"5", x0 + 6 * W + 5, top, true},
        {"*", x0 + 7 * W + 5, top + 3, true},
        {"(", x0 + 8 * W + 5, top - 2, true},
        {"x", x0 + 9 * W + 5, top, true},
        {")", x0 + 10 * W + 5, top - 2, true},
    };
    // Text calls arrive in drawing order. The caret and the dot make no text call, so the
    // 13-character string yields 11 texts.
    const auto texts = screen.callsOf(Kind::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].x1, expected[i].x);
        EXPECT_EQ(texts[i].y1, expected[i].y);
        // Every character but pi is bold, and all take the row's slot colour rather than the
        // screen's black pen.
        EXPECT_EQ(texts[i].font.bold, expected[i].bold);
        EXPECT_EQ(texts[i].colour, GraphSlots::colourOf(2));
    }
    EXPECT_EQ(texts[0].font.name, "Liberation Sans");
    const auto dots = screen.callsOf(Kind::Point);
    ASSERT_EQ(dots.size(), 1u);
    // The dot is a single point, 2 pixels into its 5-pixel cell and 11 pixels below the row top.
    EXPECT_EQ(dots[0].x1, x0 + 6 * W + 2);
    EXPECT_EQ(dots[0].y1, top + 11);
    EXPECT_EQ(right, x0 + 11 * W + 5);
    EXPECT_EQ(screen.penColour(), colours::Black) << "the screen's pen is restored";
}

TEST(ListRow, MinusIsABarAtItsHeight) {
    RecordingSurface screen(800, 600);
    // "y=-x" draws y, = and x as text and the minus as a filled box.
    const int right = DrawListRow(screen, Geometry(), 1, "y=-x", colours::Blue, RowState::Plain, 0);
    const auto boxes = screen.callsOf(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    const int x = 14 + 2 * W;
    // The bar fills the minus's cell less 1 pixel on the left and 2 on the right, two pixels high
    // at y 110 and 111, in the row's colour.
    EXPECT_EQ(std::vector<int>({boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
              std::vector<int>({x + 1, 110, x + W - 2, 111}));
    EXPECT_EQ(boxes[0].colour, colours::Blue);
    const auto texts = screen.callsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, "x");
    EXPECT_EQ(texts[2].x1, x + W);
    // The minus still takes a full W, so four cells end at 14 + 4W.
    EXPECT_EQ(right, x + 2 * W);
}

TEST(ListRow, SelectedRowsStandOnABlackBox) {
    RecordingSurface screen(800, 600);
    // The last argument, 38, sets the right edge of the selection box.
    DrawListRow(screen, Geometry(), 1, "y=x", colours::Red, RowState::Selected, 38);
    ASSERT_FALSE(screen.calls().empty());
    const auto& box = screen.calls().front();
    EXPECT_EQ(box.kind, Kind::Box);
    EXPECT_EQ(box.colour, colours::Black);
    // The black box is the first call, so the text lands on top of it; for row 1 it spans x 14 to
    // 38 and y 101 to 119.
    EXPECT_EQ(std::vector<int>({box.x1, box.y1, box.x2, box.y2}), std::vector<int>({14, 101, 38, 119}));
    EXPECT_EQ(screen.callsOf(Kind::Text).size(), 3u);
}

TEST(ListRow, UnselectingAndErasingWipeTheBandAndWhatRanOnOverTheGrid) {
    for (RowState state : {RowState::Unselected, RowState::Erase}) {
        RecordingSurface screen(800, 600);
        // Here the last argument, 150, is how far right the row reached before. The second box
        // wipes from the grid's left edge up to it.
        const int right = DrawListRow(screen, Geometry(), 3, "y=x", colours::Red, state, 150);
        const auto boxes = screen.callsOf(Kind::Box);
        ASSERT_EQ(boxes.size(), 2u);
        // The first box covers the list band's full width, 10 to 99, over y 137 to 159 for row 3.
        EXPECT_EQ(std::vector<int>({boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
                  std::vector<int>({10, 137, 99, 159}));
        EXPECT_EQ(std::vector<int>({boxes[1].x1, boxes[1].y1, boxes[1].x2, boxes[1].y2}),
                  std::vector<int>({100, 137, 150, 159}));
        // Only the part over the grid is checked to be white.
        EXPECT_EQ(boxes[1].colour, colours::White);
        if (state == RowState::Erase) {
            EXPECT_TRUE(screen.callsOf(Kind::Text).empty());
            // Erase draws no text and hands back the old right edge unchanged.
            EXPECT_EQ(right, 150);
        } else {
            EXPECT_EQ(screen.callsOf(Kind::Text).size(), 3u);
        }
    }
    RecordingSurface screen(800, 600);
    // 60 is short of gridLeft 100, so only the list band is wiped.
    DrawListRow(screen, Geometry(), 3, "y=x", colours::Red, RowState::Erase, 60);
    EXPECT_EQ(screen.callsOf(Kind::Box).size(), 1u) << "a short row leaves the grid alone";
}

TEST(SpanningSurface, DrawsOnEachPartAtItsPlaceAndKeepsEachPartsPen) {
    RecordingSurface list(90, 200), grid(601, 481);
    grid.setPenWidth(2);
    grid.setPenColour(colours::Black);
    // The list part sits at screen (10,100) and the grid part at (100,110). Each call goes to both
    // parts with that part's origin subtracted.
    SpanningSurface screen(800, 600, {{&list, 10, 100}, {&grid, 100, 110}});
    screen.setPenColour(colours::Blue);
    screen.setPenWidth(1);
    screen.moveTo(50, 120);
    screen.text("abc");
    // The spanning surface keeps its own current position in screen coordinates, advancing W per
    // character.
    EXPECT_EQ(screen.currentX(), 50 + 3 * W);
    screen.fillBox(14, 121, 130, 139, colours::Black);

    const auto listText = list.callsOf(Kind::Text);
    const auto gridText = grid.callsOf(Kind::Text);
    ASSERT_EQ(listText.size(), 1u);
    ASSERT_EQ(gridText.size(), 1u);
    EXPECT_EQ(listText[0].x1, 40);
    EXPECT_EQ(listText[0].y1, 20);
    // Text at screen (50,120) reaches the grid at (-50,10): a part gets the call even where it
    // falls left of its area.
    EXPECT_EQ(gridText[0].x1, -50);
    EXPECT_EQ(gridText[0].y1, 10);
    EXPECT_EQ(gridText[0].colour, colours::Blue);
    const auto gridBox = grid.callsOf(Kind::Box);
    ASSERT_EQ(gridBox.size(), 1u);
    // The box from 14 to 130 becomes -86 to 30 on the grid.
    EXPECT_EQ(gridBox[0].x1, -86);
    EXPECT_EQ(gridBox[0].x2, 30);
    // Draws use the blue, width-1 pen set on the spanning surface, yet the grid's own black,
    // width-2 pen is back afterwards.
    EXPECT_EQ(grid.penColour(), colours::Black);
    EXPECT_EQ(grid.penWidth(), 2);
}

}  // namespace
}  // namespace quorvane
