// The box drawn with the program's real fonts on an image, checked pixel by pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EntryTestKeys.h"
#include "QtTestApplication.h"
#include "entry/EquationBox.h"
#include "platform/MessageLine.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/testing/MemoryClipboard.h"

namespace quorvane::testing {
namespace {

// Dark means the average of the three channels is below 128. Black (sum 0) is dark; white (765)
// and an even grey of 128 per channel (sum 384) are not, because the test is strict.
bool IsDark(Colour c) {
    return colourRed(c) + colourGreen(c) + colourBlue(c) < 3 * 128;
}

// Builds a throwaway entry on a 1-pixel-wide surface only to ask the painter how wide a box of
// maxCells cells is. That width is then used to size the real surface.
int BoxWidth(int maxCells) {
    ImagePlotSurface scratch(1, EntryPainter::BoxHeight);
    EquationEntry entry;
    return EntryPainter(entry, scratch).MeasureGeometry(maxCells);
}

// Bundles an image surface, message line, clipboard and a box that paints into the surface. The
// box is declared last because it is built from references to the other three, which must already
// exist.
struct ImageBox {
    // The comma expression makes the test application exist before BoxWidth measures with fonts.
    explicit ImageBox(int maxCells = 20, bool largeFonts = false)
        : surface((qtTestApplication(), BoxWidth(maxCells)), EntryPainter::BoxHeight, 1.0),
          box(surface, messages, clipboard) {
        // The font size is set before SetUp and the first Paint. Every box therefore starts as a
        // drawn empty entry, and tests compare such images.
        box.painter().setLargeFonts(largeFonts);
        box.SetUp(maxCells, ScreenKind::Grapher);
        box.Paint();
    }

    void Keys(const std::string& script) {
        for (const EntryKeyEvent& key : ParseKeys(script))
            box.KeyEvent(key);
    }
    // X is the painter's left x of a cell. Near is 2 pixels to its right and is used as the mouse
    // position aimed at that cell.
    int X(int cell) const { return box.painter().CellX(cell); }
    int Near(int cell) const { return X(cell) + 2; }
    // Presses at one cell and moves with the button held to another, both at y = 10. There is no
    // release, so tests that need one call MouseUp themselves.
    void Drag(int fromCell, int toCell) {
        box.MouseDown({}, Near(fromCell), 10);
        box.MouseMove(true, {}, Near(toCell), 10);
    }
    const EquationEntry& entry() const { return box.entry(); }

    ImagePlotSurface surface;
    StoredMessageLine messages;
    MemoryClipboard clipboard;
    EquationBox box;
};

// Where two surfaces differ first, or "" when they are the same.
std::string FirstDifference(const ImagePlotSurface& a, const ImagePlotSurface& b) {
    // The sizes are compared first, so the pixel loops never read past the smaller image.
    if (a.width() != b.width() || a.height() != b.height()) return "sizes differ";
    // The scan goes row by row, so the coordinates reported belong to the first differing pixel in
    // top-to-bottom, left-to-right order.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return "";
}

TEST(EntryPixels, GeometryComesFromTheBoxFont) {
    ImageBox box;
    const EquationEntry& e = box.entry();
    // A cell is 3 pixels wider than the advance of a second character. For example, if "0" is 7
    // wide and "02" is 14 wide, cells are 10 wide.
    EXPECT_EQ(e.cellWidth, 3 + box.surface.textWidth("02") - box.surface.textWidth("0"));
    EXPECT_GT(e.cellWidth, 8);
    EXPECT_GT(e.textHeight, 10);
    EXPECT_LT(e.textHeight, EntryPainter::BoxHeight);
    // The text is centred with integer division. A text height of 13 in a box 30 high would give a
    // top of 8.
    EXPECT_EQ(e.textTop, (EntryPainter::BoxHeight - e.textHeight) / 2);
}

// Partial redraws while editing must leave exactly the picture of drawing the result afresh:
// nothing of a deleted or moved character may stay behind.
TEST(EntryPixels, EditingLeavesThePictureOfAFreshDrawing) {
    // The scripts cover backspace, delete and arrows in the middle of text, wide letters, the
    // inserted function parenthesis, a waiting exponent and Shift+Backspace.
    const char* scripts[] = {
        "y=3x^2<BS>",
        "y=3x^2<BS><BS><BS>",
        "abcdef<LEFT><LEFT><LEFT><BS><DEL>",
        "WWWW<BS><BS>",
        "y=x<LEFT><LEFT><DEL>",
        "sinx",
        "y=p*x.5",
        "x^<BS>",
        "(x-1)^2<LEFT><LEFT><LEFT><BS>",
        "mmm<S-BS>y",
    };
    for (const char* script : scripts) {
        ImageBox edited;
        edited.Keys(script);
        // Both boxes hide the pointer, so a blink state cannot make the images differ.
        edited.box.editor().HidePointer();

        ImageBox fresh;
        fresh.box.SetText(edited.entry().text);
        fresh.box.editor().HidePointer();

        EXPECT_EQ(FirstDifference(edited.surface, fresh.surface), "") << script;
        // Everything after the last cell is white.
        const int after = edited.X(edited.entry().cellCount) - 1;
        for (int x = after; x < edited.surface.width(); ++x) {
            for (int y = 0; y < edited.surface.height(); ++y) {
                ASSERT_EQ(edited.surface.pixel(x, y), colours::White) << script << " at " << x << ", " << y;
            }
        }
    }
}

TEST(EntryPixels, DraggingOutAndBackRestoresThePicture) {
    ImageBox box;
    box.Keys("y=3x^2-1");
    box.box.editor().HidePointer();
    ImagePlotSurface before = box.surface;
    box.box.MouseDown({}, box.Near(1), 10);
    // The drag ends on the cell it started from. That leaves no selection, so every column
    // inverted on the way must have been put back.
    for (int cell : {3, 6, 0, 4, 1})
        box.box.MouseMove(true, {}, box.Near(cell), 10);
    EXPECT_FALSE(box.entry().selectionActive);
    EXPECT_EQ(FirstDifference(box.surface, before), "");
}

TEST(EntryPixels, SelectedCellsShowWhiteOnBlack) {
    ImageBox box;
    box.Keys("y=3x^2-1");
    // Drag(1, 4) selects cells 1 to 3. The inverted box starts one column left of X(1).
    box.Drag(1, 4);
    const int top = box.entry().textTop;
    // The inverted background: the first column of the selection is black from top to bottom,
    // the column before it white.
    for (int y = 0; y < box.surface.height(); ++y) {
        EXPECT_EQ(box.surface.pixel(box.X(1) - 1, y), colours::Black) << y;
        EXPECT_EQ(box.surface.pixel(box.X(1) - 2, y), colours::White) << y;
    }
    // Inside the selection the glyphs are light on dark.
    int light = 0;
    // Stops at X(4) - 2, the selection's last column; X(4) - 1 belongs to the next cell's edge.
    for (int x = box.X(1); x < box.X(4) - 1; ++x) {
        for (int y = top; y < top + box.entry().textHeight; ++y)
            light += IsDark(box.surface.pixel(x, y)) ? 0 : 1;
    }
    // 20 is a floor on light pixels, enough to show that glyphs are drawn inverted rather than
    // left black.
    EXPECT_GT(light, 20);
}

TEST(EntryPixels, PointerAtTheSelectionStartIsWhiteOnBlackAndHidingRestoresBlack) {
    ImageBox box;
    box.Keys("y=3x^2-1");
    // Dragging from 5 back to 2 and releasing puts the pointer at the selection start. So column
    // X(2) - 1 is both the selection's first column and the pointer's column.
    box.Drag(5, 2);
    box.box.MouseUp();
    ASSERT_EQ(box.entry().pointerCell, box.entry().selStart);
    const int x = box.X(2) - 1;
    const int top = box.entry().textTop;
    const int bottom = top + box.entry().textHeight - 1;
    for (int y = 0; y < box.surface.height(); ++y)
        ASSERT_EQ(box.surface.pixel(x, y), colours::Black) << y;

    box.box.Tick();
    for (int y = 0; y < box.surface.height(); ++y) {
        // A shown pointer inverts only the text rows, so here it is white over the black selection
        // edge, and the rows above and below stay black.
        const bool onPointer = y >= top && y <= bottom;
        EXPECT_EQ(box.surface.pixel(x, y), onPointer ? colours::White : colours::Black) << y;
    }
    box.box.editor().HidePointer();
    for (int y = 0; y < box.surface.height(); ++y)
        EXPECT_EQ(box.surface.pixel(x, y), colours::Black) << y;
}

TEST(EntryPixels, PointerOnWhiteBlinksBlackAndHidingRestoresWhite) {
    ImageBox box;
    box.Keys("y=2");
    const int x = box.X(3) - 1;
    const int top = box.entry().textTop;
    // The first Tick shows the pointer across the text rows only; the row above it stays white.
    // The second Tick hides it.
    box.box.Tick();
    EXPECT_EQ(box.surface.pixel(x, top), colours::Black);
    EXPECT_EQ(box.surface.pixel(x, top + box.entry().textHeight - 1), colours::Black);
    EXPECT_EQ(box.surface.pixel(x, top - 1), colours::White);
    box.box.Tick();
    EXPECT_EQ(box.surface.pixel(x, top), colours::White);
    // The third Tick shows the pointer again, so HidePointer has something visible to erase.
    box.box.Tick();
    box.box.editor().HidePointer();
    for (int y = 0; y < box.surface.height(); ++y)
        EXPECT_EQ(box.surface.pixel(x, y), colours::White) << y;
}

TEST(EntryPixels, UndoRepaintsTheSelection) {
    ImageBox box;
    box.Keys("y=3x^2-1");
    // Cells of "y=3x^2-1" are y, =, 3, x, 2, -, 1: a caret takes no cell of its own. Drag(2, 5)
    // selects "3x^2", and typing 7 then gives "y=7-1".
    box.Drag(2, 5);
    box.box.MouseUp();
    // Copy records the selection as a snapshot, which the following Undo returns to.
    box.box.EditEntry(EditItem::Copy);
    ImagePlotSurface selected = box.surface;
    box.Keys("7");
    ASSERT_EQ(box.entry().text, "y=7-1");
    ASSERT_NE(FirstDifference(box.surface, selected), "");
    ASSERT_TRUE(box.box.Undo());
    EXPECT_TRUE(box.entry().selectionActive);
    EXPECT_EQ(FirstDifference(box.surface, selected), "");
}

// Returns the first row, counted from the top, with a dark pixel in the cell's columns, leaving
// out the cell's last column. It returns -1 when the cell is blank.
int TopmostDarkRow(const ImageBox& box, int cell) {
    for (int y = 0; y < box.surface.height(); ++y) {
        for (int x = box.X(cell); x < box.X(cell + 1) - 1; ++x) {
            if (IsDark(box.surface.pixel(x, y))) return y;
        }
    }
    return -1;
}

TEST(EntryPixels, PiStandsOnePixelHigherWithLargeFonts) {
    ImageBox small(20, false);
    ImageBox large(20, true);
    small.Keys("p");
    large.Keys("p");
    small.box.editor().HidePointer();
    large.box.editor().HidePointer();
    const int smallTop = TopmostDarkRow(small, 0);
    ASSERT_GE(smallTop, 0) << "pi is drawn";
    EXPECT_EQ(TopmostDarkRow(large, 0), smallTop - 1);
}

TEST(EntryPixels, ExponentIsRaisedAboveTheDigit) {
    ImageBox box;
    box.Keys("22^2");
    box.box.editor().HidePointer();
    EXPECT_EQ(TopmostDarkRow(box, 1), TopmostDarkRow(box, 0));
    // In "22^2", cell 2 is the raised digit. Its top sits textHeight / 5 rows above the plain
    // digit's top; a text height of 15 gives 3 rows.
    EXPECT_EQ(TopmostDarkRow(box, 2), TopmostDarkRow(box, 0) - box.entry().textHeight / 5);
}

}  // namespace
}  // namespace quorvane::testing
