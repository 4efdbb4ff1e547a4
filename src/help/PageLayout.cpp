/*
 * Lays help pages out in pixels and draws them. Words are measured through a PlotSurface, lines
 * are broken between words to fit the picture width, and pages stack the title, an optional board
 * and the sections down from the top margin. Every measurement sets the surface's font and then
 * puts the previous one back, so layout leaves the surface's font as it was. layOutPage calls
 * layOutLines for each section, and drawLines later draws those placed lines with the same fonts.
 */
#include "help/PageLayout.h"

#include <algorithm>
#include <limits>

#include "engine/figures/TrackerMarks.h"

namespace quorvane {

namespace {

// Room below the last line of a picture.
constexpr int BottomPad = 2;

// The pieces a text run may be broken between: each word with the spaces after it (spaces at the very
// start stay with the first word).
std::vector<std::string> WordsOf(const std::string& text) {
    // A word ends where a non-space follows spaces, but only once the word holds a non-space. For
    // example, "  ab  cd e" gives "  ab  ", "cd " and "e".
    std::vector<std::string> words;
    std::string word;
    bool inSpaces = false;
    for (char c : text) {
        const bool space = c == ' ';
        if (!space && inSpaces && !word.empty() && word.find_first_not_of(' ') != std::string::npos) {
            words.push_back(word);
            word.clear();
        }
        inSpaces = space;
        word += c;
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string WithoutTrailingSpaces(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string WithoutLeadingSpaces(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

PageLayout::PageLayout(PlotSurface& measure, PageFonts fonts, int pictureWidth)
    : measure_(measure), fonts_(std::move(fonts)), pictureWidth_(pictureWidth) {
    const FontSpec saved = measure_.font();
    measure_.setFont(fonts_.text);
    // The line height is the height of "a" in the text font. Every vertical step on a page is this
    // unit or half of it.
    lineHeight_ = measure_.textHeight("a");
    measure_.setFont(saved);
}

int PageLayout::measure(const FontSpec& font, const std::string& text) const {
    const FontSpec saved = measure_.font();
    measure_.setFont(font);
    const int width = measure_.textWidth(text);
    measure_.setFont(saved);
    return width;
}

FontSpec PageLayout::fontOf(const TextRun& run) const {
    FontSpec font;
    switch (run.glyph) {
        case RunGlyph::Pi:
            font = fonts_.pi;
            break;
        case RunGlyph::Symbol:
            font = fonts_.symbol;
            break;
        default:
            font = fonts_.text;
            break;
    }
    // A run's bold or underline is added on top of the base font's and never takes away the base
    // font's own.
    font.bold = font.bold || run.bold;
    font.underline = font.underline || run.underline;
    return font;
}

int PageLayout::runWidth(const TextRun& run) const {
    switch (run.glyph) {
        case RunGlyph::Text:
        case RunGlyph::Raised:
        case RunGlyph::Symbol:
            return measure(fontOf(run), run.text);
        case RunGlyph::Pi:
            return measure(fontOf(run), PiGlyph);
        case RunGlyph::XMark:
        case RunGlyph::OMark:
            // Marks have the fixed width MarkWidth and are not measured from text.
            return MarkWidth;
        case RunGlyph::Tab:
            // A tab has no width of its own; its effect is the jump in layOutLines.
            return 0;
    }
    return 0;
}

int PageLayout::widestLine(const std::vector<TextLine>& lines) const {
    // Laid out on a picture too wide to break any of them.
    const PageLayout unbroken(measure_, fonts_, std::numeric_limits<int>::max() / 2);
    int widest = 0;
    for (const PlacedLine& line : unbroken.layOutLines(lines))
        if (!line.runs.empty())
            widest = std::max(widest, line.runs.back().x + runWidth(line.runs.back().run));
    return widest;
}

int PageLayout::widestLine(const std::vector<HelpPage>& pages) const {
    int widest = 0;
    for (const HelpPage& page : pages)
        for (const PageSection& section : page.sections)
            widest = std::max(widest, widestLine(section.lines));
    return widest;
}

std::vector<PlacedLine> PageLayout::layOutLines(const std::vector<TextLine>& lines) const {
    std::vector<PlacedLine> out;
    // Room above the first line, so a raised exponent there keeps its top.
    int y = raise();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        // A Paragraph that opens a section gets no extra space, because the section already leaves
        // a gap above its picture.
        if (line.spaceAbove && i > 0) y += lineHeight_ / 2;
        PlacedLine current;
        current.top = y;
        int x = line.indent;
        auto nextLine = [&] {
            out.push_back(std::move(current));
            y += lineHeight_;
            current = PlacedLine();
            current.top = y;
            x = line.indent;
        };

        for (const TextRun& run : line.runs) {
            if (run.glyph == RunGlyph::Tab) {
                // A tab only ever moves x right; a column behind the current position is ignored.
                x = std::max(x, run.column);
                continue;
            }
            // Raised, pi, symbol and mark runs are placed whole and never broken, even when they
            // cross the picture's edge.
            if (run.glyph != RunGlyph::Text) {
                current.runs.push_back({run, x});
                x += runWidth(run);
                continue;
            }
            const FontSpec font = fontOf(run);
            std::string text = run.text;
            if (current.runs.empty() && x == line.indent) {
                // Spaces that start a line line up its figures with those of the lines around it
                // (" 1 point" under "16 for"): each is as wide as a digit.
                const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
                x += static_cast<int>(spaces) * measure(font, "0");
                text.erase(0, spaces);
            }
            PlacedRun piece{run, x};
            piece.run.text.clear();
            for (std::string word : WordsOf(text)) {
                std::string candidate = piece.run.text + word;
                const bool lineHasText = !current.runs.empty() || !piece.run.text.empty();
                // A word goes to the next line only when the line already has text, and trailing
                // spaces are left out of the test, so a lone word wider than the picture stays
                // put. For example, with width 200 and a piece at x 150 holding "the ", suppose
                // "the hello" measures 60: 150 + 60 = 210 > 200, so "the " is kept and "hello"
                // starts the next line.
                if (lineHasText && x + measure(font, WithoutTrailingSpaces(candidate)) > pictureWidth_) {
                    if (!piece.run.text.empty()) {
                        current.runs.push_back(piece);
                    }
                    nextLine();
                    piece = PlacedRun{run, x};
                    // The new line starts without the spaces that separated the word from the
                    // previous line.
                    word = WithoutLeadingSpaces(word);
                    candidate = word;
                }
                piece.run.text = candidate;
            }
            if (!piece.run.text.empty()) {
                // x moves to the end of the piece, trailing spaces included, so the next run
                // starts after them.
                x = piece.x + measure(font, piece.run.text);
                current.runs.push_back(std::move(piece));
            }
        }
        // Each TextLine ends with nextLine, so even an empty one takes a full line of height.
        nextLine();
    }
    return out;
}

int PageLayout::pictureHeight(const std::vector<PlacedLine>& placed) const {
    if (placed.empty()) return 0;
    // For example, a last line with top 20 and line height 16 gives 20 + 16 + 2 = 38.
    return placed.back().top + lineHeight_ + BottomPad;
}

PlacedPage PageLayout::layOutPage(const HelpPage& page, int boardHeight) const {
    PlacedPage placed;
    placed.title = page.title;
    placed.rulesBoard = page.rulesBoard;
    int y = Margin;
    if (!page.title.empty()) {
        placed.titleTop = y;
        const FontSpec saved = measure_.font();
        measure_.setFont(fonts_.title);
        placed.titleHeight = measure_.textHeight(page.title);
        measure_.setFont(saved);
        y += placed.titleHeight + lineHeight_ / 2;
    }
    if (page.rulesBoard) {
        placed.boardTop = y;
        y += boardHeight;
    }
    for (std::size_t i = 0; i < page.sections.size(); ++i) {
        const PageSection& section = page.sections[i];
        // The first section sits straight under the title unless a board comes before it. Later
        // sections get half a line of space, or a whole line when wideGapAbove is set.
        if (i > 0 || page.rulesBoard) y += section.wideGapAbove ? lineHeight_ : lineHeight_ / 2;
        PlacedSection s;
        s.heading = section.heading;
        // An unnamed section is named by its place on the page, so the third becomes pic3.
        s.pictureName = section.pictureName.empty() ? "pic" + std::to_string(i + 1) : section.pictureName;
        if (!section.heading.empty()) {
            s.headingTop = y;
            const FontSpec saved = measure_.font();
            measure_.setFont(fonts_.heading);
            s.headingHeight = measure_.textHeight(section.heading);
            measure_.setFont(saved);
            // The picture starts a line and a half below the heading's top, or two pixels below a
            // taller heading. With line height 16 and a heading 20 high, max(24, 22) = 24.
            s.pictureTop = y + std::max(lineHeight_ + lineHeight_ / 2, s.headingHeight + 2);
        } else {
            s.pictureTop = y;
        }
        s.lines = layOutLines(section.lines);
        s.pictureHeight = pictureHeight(s.lines);
        y = s.pictureTop + s.pictureHeight;
        placed.sections.push_back(std::move(s));
    }
    // bottom is the end of the last picture, or the end of the title or board when the page has no
    // sections.
    placed.bottom = y;
    return placed;
}

void PageLayout::drawLines(PlotSurface& picture, const std::vector<PlacedLine>& lines,
                           bool largeFonts) const {
    const Colour savedColour = picture.penColour();
    picture.setPenColour(colours::Black);
    for (const PlacedLine& line : lines) {
        for (const PlacedRun& placed : line.runs) {
            const TextRun& run = placed.run;
            switch (run.glyph) {
                case RunGlyph::Text:
                case RunGlyph::Symbol:
                    picture.setFont(fontOf(run));
                    picture.moveTo(placed.x, line.top);
                    picture.text(run.text);
                    break;
                case RunGlyph::Raised:
                    picture.setFont(fontOf(run));
                    picture.moveTo(placed.x, line.top - raise());
                    picture.text(run.text);
                    break;
                case RunGlyph::Pi: {
                    // As in the equation box: the sign's foot on the text's line, a pixel higher with
                    // large fonts.
                    picture.setFont(fontOf(run));
                    const int piHeight = picture.textHeight(PiGlyph);
                    // With line height 16, a pi sign 19 high and small fonts, the sign is drawn at
                    // top + 1 - 3, which is top - 2. It is raised by its extra height so its foot
                    // stays on the text's line.
                    picture.moveTo(placed.x, line.top + 1 - (piHeight - lineHeight_) - (largeFonts ? 1 : 0));
                    picture.text(PiGlyph);
                    break;
                }
                case RunGlyph::XMark:
                    // Marks are drawn centred in their MarkWidth slot, halfway down the line.
                    DrawSmallXMark(picture, placed.x + MarkWidth / 2, line.top + lineHeight_ / 2);
                    break;
                case RunGlyph::OMark:
                    DrawSmallOMark(picture, placed.x + MarkWidth / 2, line.top + lineHeight_ / 2);
                    break;
                case RunGlyph::Tab:
                    break;
            }
        }
    }
    // The pen colour is restored, but the font is set to the text font rather than to the one the
    // surface had before.
    picture.setFont(fonts_.text);
    picture.setPenColour(savedColour);
}

}  // namespace quorvane
