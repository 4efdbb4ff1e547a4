#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EntryBoxFixture.h"

namespace quorvane::testing {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;

// The last pixel row inside the box, which the fills and inversions reach.
constexpr int Bottom = EntryPainter::BoxHeight - 1;

// White boxes are the cell backgrounds. Other boxes, such as the decimal point square and the
// inversions, are not fills.
bool IsCellFill(const Call& c) {
    return c.kind == Kind::Box && c.colour == colours::White;
}

// The calls that draw the characters and what stands in for them (lines, the decimal point).
std::vector<Call> Marks(const std::vector<Call>& calls) {
    std::vector<Call> marks;
    for (const Call& c : calls) {
        if (c.kind == Kind::Text || c.kind == Kind::Line || (c.kind == Kind::Box && !IsCellFill(c))) {
            marks.push_back(c);
        }
    }
    return marks;
}

// The white background fills, in drawing order.
std::vector<Call> Fills(const std::vector<Call>& calls) {
    std::vector<Call> fills;
    for (const Call& c : calls) {
        if (IsCellFill(c)) fills.push_back(c);
    }
    return fills;
}

struct GlyphCase {
    const char* keys;
    bool largeFonts;
    Kind kind;
    int x;
    int y;
    const char* text;  // for text; "" otherwise
    int x2;            // end of a line or box
    int y2;
    bool piFont;
};

// Prints a failing case as its keys, marked when large fonts are on.
void PrintTo(const GlyphCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"' << (c.largeFonts ? " large" : "");
}

class EntryGlyphPlacement : public ::testing::TestWithParam<GlyphCase> {};

// Cell 0 starts at x = 4; text top 7, text height 16 on the recording surface.
TEST_P(EntryGlyphPlacement, FollowsTheCharacterTable) {
    const GlyphCase& c = GetParam();
    RecordedBox box(ScreenKind::Grapher, 10);
    box.box.painter().setLargeFonts(c.largeFonts);
    box.Keys(c.keys);
    box.surface.forgetCalls();
    box.box.Paint();

    const std::vector<Call> fills = Fills(box.surface.calls());
    // One character means one cell fill plus one fill for the rest of the box.
    ASSERT_EQ(fills.size(), 2u) << "the cell, then the rest of the box";
    // The rest begins one pixel left of boundary 1: X(1) - 1 = 14, through to the right edge.
    EXPECT_EQ(fills[1].x1, RecordedBox::X(1) - 1);
    EXPECT_EQ(fills[1].x2, box.surface.width() - 1);
    // The cell fill starts one pixel left of boundary 0 (x = 3) and covers 11 columns, to 13.
    EXPECT_EQ(fills[0].x1, 3);
    EXPECT_EQ(fills[0].x2, 3 + RecordedBox::CellWidth - 1) << "one cell wide";
    EXPECT_EQ(fills[0].y1, 0);
    EXPECT_EQ(fills[0].y2, Bottom);

    const std::vector<Call> marks = Marks(box.surface.calls());
    ASSERT_EQ(marks.size(), 1u);
    const Call& m = marks[0];
    EXPECT_EQ(m.kind, c.kind);
    EXPECT_EQ(m.x1, c.x);
    EXPECT_EQ(m.y1, c.y);
    EXPECT_EQ(m.colour, colours::Black);
    if (c.kind == Kind::Text) {
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.font.name, c.piFont ? EntryPainter::PiFont().name : EntryPainter::BoxFont().name);
        // The box font is bold at 12 points, while pi uses the PiFont settings.
        EXPECT_EQ(m.font.pointSize, c.piFont ? EntryPainter::PiFont().pointSize : 12);
        EXPECT_EQ(m.font.bold, !c.piFont);
    } else {
        EXPECT_EQ(m.x2, c.x2);
        EXPECT_EQ(m.y2, c.y2);
        EXPECT_EQ(m.mode, PlotSurface::RasterMode::CopyPen);
    }
}

// Most glyphs are drawn at the boundary (x = 4, y = 7). Narrow characters move right by 1 or 3
// pixels, and "*", "(" and ")" also move vertically. An exponent digit rises 16/5 = 3 pixels to y
// = 4. The minus is a line at 7 + 16/2 = 15, and the decimal point is a 2 x 2 box.
const GlyphCase glyphCases[] = {
    {"a", false, Kind::Text, 4, 7, "a", 0, 0, false},
    {"5", false, Kind::Text, 4, 7, "5", 0, 0, false},
    {"X", false, Kind::Text, 4, 7, "X", 0, 0, false},
    {"x", false, Kind::Text, 5, 7, "x", 0, 0, false},
    {"y", false, Kind::Text, 5, 7, "y", 0, 0, false},
    {"i", false, Kind::Text, 7, 7, "i", 0, 0, false},
    {"t", false, Kind::Text, 7, 7, "t", 0, 0, false},
    {"l", false, Kind::Text, 7, 7, "l", 0, 0, false},
    {"/", false, Kind::Text, 7, 7, "/", 0, 0, false},
    {"I", false, Kind::Text, 7, 7, "I", 0, 0, false},
    {"T", false, Kind::Text, 7, 7, "T", 0, 0, false},
    {"L", false, Kind::Text, 7, 7, "L", 0, 0, false},
    {"*", false, Kind::Text, 5, 11, "*", 0, 0, false},
    {"(", false, Kind::Text, 7, 6, "(", 0, 0, false},
    {")", false, Kind::Text, 5, 6, ")", 0, 0, false},
    {"^7", false, Kind::Text, 4, 4, "7", 0, 0, false},  // raised by a fifth of the text height
    {"^", false, Kind::Text, 4, 9, "^", 0, 0, false},   // the waiting exponent's placeholder
    {"p", false, Kind::Text, 4, 8, "\xCF\x80", 0, 0, true},
    {"p", true, Kind::Text, 4, 7, "\xCF\x80", 0, 0, true},  // one pixel higher with large fonts
    {"-", false, Kind::Line, 7, 15, "", 11, 15, false},     // five pixels at half the text height
    {".", false, Kind::Box, 9, 15, "", 10, 16, false},      // a 2 x 2 square
};

INSTANTIATE_TEST_SUITE_P(DrawEntry, EntryGlyphPlacement, ::testing::ValuesIn(glyphCases));

TEST(EntryDrawing, FullDrawPutsEachCellAtItsBoundary) {
    RecordedBox box(ScreenKind::Grapher, 10);
    box.Keys("Y=x^2+1");
    box.surface.forgetCalls();
    box.box.Paint();
    // A full paint starts with Clear, so no earlier pixels remain.
    EXPECT_EQ(box.surface.calls().front().kind, Kind::Clear);
    std::vector<int> starts;
    for (const Call& f : Fills(box.surface.calls()))
        starts.push_back(f.x1 + 1);
    // Each fill starts one pixel before a boundary: 4, 15, 26 and so on in steps of 11. The ^2
    // cell draws only "2", which is why there are six texts.
    EXPECT_EQ(starts, (std::vector<int>{4, 15, 26, 37, 48, 59, 70})) << "six cells and the rest of the box";
    std::vector<std::string> texts;
    for (const Call& m : Marks(box.surface.calls()))
        texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Y", "=", "x", "2", "+", "1"}));
}

TEST(EntryDrawing, TypingRedrawsFromTheCellBeforeThePointer) {
    RecordedBox box(ScreenKind::Grapher, 10);
    box.Keys("abc<LEFT><LEFT>");
    box.surface.forgetCalls();
    // Inserting at boundary 1 redraws cells 1 to 3 and the rest of the box, without clearing:
    // three cell fills plus one.
    box.Keys("Q");  // a Q b c
    std::vector<std::string> texts;
    for (const Call& m : Marks(box.surface.calls()))
        texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Q", "b", "c"}));
    const std::vector<Call> fills = Fills(box.surface.calls());
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].x1, RecordedBox::X(1) - 1);
    EXPECT_EQ(fills.back().x1, RecordedBox::X(4) - 1) << "the rest of the box is filled after the text";
    EXPECT_EQ(fills.back().x2, box.surface.width() - 1);
    EXPECT_EQ(box.surface.callsOf(Kind::Clear).size(), 0u);
}

TEST(EntryDrawing, CompletingAnExponentRedrawsFromItsCaret) {
    RecordedBox box(ScreenKind::Grapher, 10);
    box.Keys("x^");
    box.surface.forgetCalls();
    box.Keys("2");
    const std::vector<Call> marks = Marks(box.surface.calls());
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].text, "2");
    EXPECT_EQ(marks[0].x1, RecordedBox::X(1));
    // Only the new digit is drawn, in the caret's cell and raised by 3 pixels.
    EXPECT_EQ(marks[0].y1, RecordedBox::TextTop - 3);
}

TEST(EntryDrawing, DeletionFillsTheRestOfTheBoxWhite) {
    RecordedBox box(ScreenKind::Grapher, 10);
    box.Keys("abc");
    box.surface.forgetCalls();
    box.Keys("<BS>");
    const std::vector<Call> fills = Fills(box.surface.calls());
    ASSERT_FALSE(fills.empty());
    // The last fill must start at or before the removed cell's column, or the old "c" would stay
    // visible.
    EXPECT_LE(fills.back().x1, RecordedBox::X(2) - 1) << "the deleted cell is covered";
    EXPECT_EQ(fills.back().x2, box.surface.width() - 1);
    EXPECT_EQ(fills.back().y2, Bottom);
}

TEST(EntryDrawing, PasteRedrawsEverything) {
    RecordedBox box(ScreenKind::Grapher, 10);
    box.Keys("ab");
    box.clipboard.setText("12");
    box.surface.forgetCalls();
    box.box.EditEntry(EditItem::Paste);
    // Paste redraws from Clear, so all four cells of "ab12" are drawn again.
    EXPECT_EQ(box.surface.calls().front().kind, Kind::Clear);
    EXPECT_EQ(Marks(box.surface.calls()).size(), 4u);
}

// Columns of the box that were inverted an odd number of times.
std::vector<bool> InvertedColumns(const std::vector<Call>& calls, int width) {
    std::vector<bool> inverted(static_cast<std::size_t>(width), false);
    for (const Call& c : calls) {
        if (c.kind == Kind::Clear) inverted.assign(inverted.size(), false);
        if (c.kind == Kind::Box && IsCellFill(c)) {
            for (int x = c.x1; x <= c.x2; ++x)
                inverted[static_cast<std::size_t>(x)] = false;
        }
        // Everything other than an inverting box has been handled above.
        if (c.kind != Kind::Box || c.mode != PlotSurface::RasterMode::NotXorPen) continue;
        EXPECT_EQ(c.colour, colours::Black);
        EXPECT_EQ(c.penWidth, 1);
        EXPECT_EQ(c.y1, 0);
        EXPECT_EQ(c.y2, Bottom);
        // min and max are used because an inversion drawn right to left records x1 > x2.
        for (int x = std::min(c.x1, c.x2); x <= std::max(c.x1, c.x2); ++x) {
            inverted[static_cast<std::size_t>(x)] = !inverted[static_cast<std::size_t>(x)];
        }
    }
    return inverted;
}

// Selected columns run from one pixel before selStart's boundary to two before selEnd's. For
// example, a selection of 1 to 3 covers x = 14 through 35.
std::vector<bool> SelectedColumns(const EquationEntry& e, int width) {
    std::vector<bool> selected(static_cast<std::size_t>(width), false);
    if (!e.selectionActive) return selected;
    for (int x = RecordedBox::X(e.selStart) - 1; x <= RecordedBox::X(e.selEnd) - 2; ++x) {
        selected[static_cast<std::size_t>(x)] = true;
    }
    return selected;
}

TEST(EntrySelectionInversion, DragInvertsOnlyTheChangeAndEndsOnTheSelectedColumns) {
    // Each path is a list of cells: the first is where the mouse goes down, and the rest are drag
    // steps, including reversals, returns to the anchor and repeated cells.
    const std::vector<std::vector<int>> paths = {
        {1, 3}, {1, 3, 2}, {1, 3, 0}, {4, 2, 6, 1}, {2, 5, 2}, {0, 6, 6, 3, 5},
    };
    for (const std::vector<int>& path : paths) {
        RecordedBox box(ScreenKind::Grapher, 10);
        box.Keys("y=3x^2-1");
        box.surface.forgetCalls();
        box.box.MouseDown({}, RecordedBox::Near(path[0]), 10);
        for (std::size_t i = 1; i < path.size(); ++i) {
            box.box.MouseMove(true, {}, RecordedBox::Near(path[i]), 10);
            // After every step, the inversions drawn so far must add up to exactly the current
            // selection.
            EXPECT_EQ(InvertedColumns(box.surface.calls(), box.surface.width()),
                      SelectedColumns(box.entry(), box.surface.width()))
                << "path starting at " << path[0] << ", step " << i;
        }
        // A full redraw inverts the same columns in one box.
        box.surface.forgetCalls();
        box.box.Paint();
        EXPECT_EQ(InvertedColumns(box.surface.calls(), box.surface.width()),
                  SelectedColumns(box.entry(), box.surface.width()));
    }
}

TEST(EntrySelectionInversion, DragStepsInvertOnlyTheCellsBetweenTheEnds) {
    RecordedBox box(ScreenKind::Grapher, 10);
    box.Keys("abcdef");
    box.box.MouseDown({}, RecordedBox::Near(1), 10);
    box.surface.forgetCalls();
    box.box.MouseMove(true, {}, RecordedBox::Near(3), 10);
    std::vector<Call> boxes = box.surface.callsOf(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, RecordedBox::X(1) - 1);
    // The first step inverts columns 14 to 35 with one box.
    EXPECT_EQ(boxes[0].x2, RecordedBox::X(3) - 2);
    box.surface.forgetCalls();
    box.box.MouseMove(true, {}, RecordedBox::Near(2), 10);
    boxes = box.surface.callsOf(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    // Pulling back from 3 to 2 toggles only the columns of cell 2 (25 to 35), turning them back to
    // normal.
    EXPECT_EQ(std::min(boxes[0].x1, boxes[0].x2), RecordedBox::X(2) - 1);
    EXPECT_EQ(std::max(boxes[0].x1, boxes[0].x2), RecordedBox::X(3) - 2);
    box.surface.forgetCalls();
    // One pixel further right is still nearest to boundary 2, so nothing is drawn.
    box.box.MouseMove(true, {}, RecordedBox::Near(2) + 1, 10);
    EXPECT_TRUE(box.surface.calls().empty()) << "the same end draws nothing";
}

TEST(EntryPointer, BlinksOnePixelWideAtTheBoundaryAndRestoresThePen) {
    RecordedBox box(ScreenKind::Grapher, 10);
    box.Keys("ab");
    box.surface.setPenWidth(3);
    box.surface.setPenColour(colours::Red);
    box.surface.forgetCalls();
    box.box.Tick();
    box.box.Tick();
    const std::vector<Call> lines = box.surface.callsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    const int x = RecordedBox::X(2) - 1;
    // The pointer sits one pixel left of boundary 2 (x = 25) and spans the text height, from 7 to
    // 7 + 15. The first tick draws it black and the second covers it with white.
    EXPECT_EQ(lines[0], RecordingSurface::lineCall(x, 7, x, 7 + 15, colours::Black));
    EXPECT_EQ(lines[1], RecordingSurface::lineCall(x, 7, x, 7 + 15, colours::White));
    // The pointer draws with pen width 1 and its own colour, then puts back the pen width and
    // colour set above.
    EXPECT_EQ(box.surface.penWidth(), 3);
    EXPECT_EQ(box.surface.penColour(), colours::Red);
}

TEST(EntryPointer, DoesNotBlinkWhileInactiveOrDisabled) {
    RecordedBox box(ScreenKind::Grapher, 10);
    box.box.editor().HidePointer();
    box.surface.forgetCalls();
    box.box.Tick();
    // A hidden pointer draws nothing on a tick.
    EXPECT_TRUE(box.surface.calls().empty());
    box.box.editor().ShowPointer();
    box.box.setEnabled(false);
    box.box.Tick();
    // A disabled box draws nothing on a tick either, even with the pointer shown.
    EXPECT_TRUE(box.surface.calls().empty());
}

struct HideCase {
    const char* name;
    bool atSelectionStart;
    int ticks;
    // White repaints plain background; Black repaints a column inside the inverted selection.
    std::optional<Colour> restoring;  // the line HidePointer draws, if any
};

// HidePointer draws only if the pointer line is on screen at that moment, and repaints the column
// in the colour that was under it. At the selection start the column is inverted, so the pointer
// shows white there and is hidden with black.
TEST(EntryPointer, HideRestoresTheColumnInBothCases) {
    const HideCase cases[] = {
        {"on white, showing", false, 1, colours::White},
        {"on white, blinked off", false, 2, std::nullopt},
        {"on white, never drawn", false, 0, std::nullopt},
        {"selection start, showing white", true, 1, colours::Black},
        {"selection start, blinked off", true, 2, std::nullopt},
        {"selection start, never drawn", true, 0, std::nullopt},
    };
    for (const HideCase& c : cases) {
        RecordedBox box(ScreenKind::Grapher, 10);
        box.Keys("abcd");
        if (c.atSelectionStart) {
            box.Drag(RecordedBox::Near(3), RecordedBox::Near(1));
            ASSERT_EQ(box.entry().pointerCell, box.entry().selStart) << c.name;
        }
        for (int i = 0; i < c.ticks; ++i)
            box.box.Tick();
        // After one tick the pointer is showing, so its colour is checked before it is hidden.
        if (c.ticks == 1) {
            const Colour shown = box.surface.callsOf(Kind::Line).back().colour;
            EXPECT_EQ(shown, c.atSelectionStart ? colours::White : colours::Black) << c.name;
        }
        box.surface.forgetCalls();
        box.box.editor().HidePointer();
        const std::vector<Call> lines = box.surface.callsOf(Kind::Line);
        if (c.restoring) {
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_EQ(lines[0].colour, *c.restoring) << c.name;
            EXPECT_EQ(lines[0].x1, RecordedBox::X(box.entry().pointerCell) - 1) << c.name;
        } else {
            EXPECT_TRUE(lines.empty()) << c.name;
        }
        EXPECT_FALSE(box.entry().pointerActive) << c.name;
    }
}

TEST(EntryGeometry, MeasuredFromTheBoxFont) {
    RecordedBox box(ScreenKind::Tracker, 29);
    // Cell width is the character width plus 3: 8 + 3 = 11.
    EXPECT_EQ(box.entry().cellWidth, 3 + RecordingSurface::CharacterWidth);
    EXPECT_EQ(box.entry().textHeight, RecordingSurface::TextHeight);
    // A box 30 pixels high centres the 16-pixel text at (30 - 16) / 2 = 7.
    EXPECT_EQ(box.entry().textTop, (30 - 16) / 2);
    EXPECT_EQ(box.entry().leftMargin, 4);
    EXPECT_EQ(box.entry().maxCells, 29);
    // SetUp returns the box width: 29 cells × 11 plus 6 = 325.
    EXPECT_EQ(box.box.SetUp(29, ScreenKind::Tracker), 29 * 11 + 6);
    EXPECT_EQ(box.surface.font().name, "DejaVu Sans");
    EXPECT_TRUE(box.surface.font().bold);
}

}  // namespace
}  // namespace quorvane::testing
