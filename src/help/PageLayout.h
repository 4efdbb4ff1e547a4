#pragma once

#include <string>
#include <vector>

#include "help/HelpPage.h"
#include "platform/PlotSurface.h"

namespace quorvane {

// The fonts of an instruction screen.
struct PageFonts {
    FontSpec title{"Arial", 16, true, false};
    FontSpec heading{"Arial", 12, true, true};
    FontSpec text{"Arial", 11, false, false};  // the text pictures (11.25 points)
    FontSpec pi{"Symbol", 11, false, false};
    FontSpec symbol{"Symbol", 11, false, false};
};

// A run at its place on its printed line.
struct PlacedRun {
    TextRun run;
    int x = 0;
};

// One printed line of a text picture: its runs and the top of the line in the picture.
struct PlacedLine {
    std::vector<PlacedRun> runs;
    int top = 0;
};

// Where a page's parts stand on the screen, in pixels from the top left of the page area.
struct PlacedSection {
    std::string heading;  // empty: no heading shown
    int headingTop = 0;
    int headingHeight = 0;
    std::string pictureName;
    int pictureTop = 0;
    int pictureHeight = 0;
    std::vector<PlacedLine> lines;
};

struct PlacedPage {
    std::string title;  // empty: no title shown
    int titleTop = 0;
    int titleHeight = 0;
    std::vector<PlacedSection> sections;
    bool rulesBoard = false;
    int boardTop = 0;
    int bottom = 0;  // below the last part
};

// Measures and draws the text of instruction pages. Everything is measured on the surface given,
// with the fonts given, so the layout is the one the pictures are drawn with.
class PageLayout {
public:
    PageLayout(PlotSurface& measure, PageFonts fonts, int pictureWidth);

    const PageFonts& fonts() const { return fonts_; }
    int pictureWidth() const { return pictureWidth_; }
    // The line height h: the height of "a" in the text pictures' font.
    int lineHeight() const { return lineHeight_; }

    // Breaks the lines where they pass the picture's width (between words; tabs and signs are never
    // separated from what is before them) and places every run.
    std::vector<PlacedLine> layOutLines(const std::vector<TextLine>& lines) const;
    // The height of a picture that holds the lines.
    int pictureHeight(const std::vector<PlacedLine>& placed) const;

    // The title at the top; each heading with its picture h + h/2 below the heading's top (or lower
    // when the heading is taller); the next heading h/2 (or h) below the end of the picture before.
    // A page with the board has it below the title. `boardHeight` is the board's height in pixels.
    PlacedPage layOutPage(const HelpPage& page, int boardHeight) const;

    // Prints the lines on a text picture in black: bold runs in the bold font, exponents raised, pi
    // and arrows in the symbol font, Tracker's marks as the game draws them.
    void drawLines(PlotSurface& picture, const std::vector<PlacedLine>& lines, bool largeFonts) const;

    // The width of a run in its font.
    int runWidth(const TextRun& run) const;
    // The width the widest of the lines takes when none of them is broken.
    int widestLine(const std::vector<TextLine>& lines) const;
    // The same for every text picture of the pages.
    int widestLine(const std::vector<HelpPage>& pages) const;

    // How far an exponent stands above the line (as in the equation box: a fifth of the line).
    int raise() const { return lineHeight_ / 5; }
    // The room a Tracker mark takes on a line.
    static constexpr int MarkWidth = 16;
    static constexpr int Margin = 8;

private:
    FontSpec fontOf(const TextRun& run) const;
    int measure(const FontSpec& font, const std::string& text) const;

    PlotSurface& measure_;
    PageFonts fonts_;
    int pictureWidth_;
    int lineHeight_;
};

// The pi sign as it is printed.
inline constexpr const char* PiGlyph = "\xCF\x80";

}  // namespace quorvane
