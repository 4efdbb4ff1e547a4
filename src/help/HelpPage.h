#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace quorvane {

// What a piece of a line is drawn as.
enum class RunGlyph {
    Text,    // the run's text in the picture's font (bold and underline as the run says)
    Raised,  // an exponent digit, printed higher than the text around it
    Pi,      // the pi sign
    Symbol,  // the run's text (an arrow, the pointer sign) in the symbol font
    XMark,   // Tracker's mark of the first graph type
    OMark,   // Tracker's mark of the second graph type
    Tab,     // no drawing: the next run starts at `column` pixels from the line's left edge
};

// A piece of a line printed in one way.
struct TextRun {
    RunGlyph glyph = RunGlyph::Text;
    std::string text;
    bool bold = false;
    bool underline = false;
    int column = 0;  // Tab only

    bool operator==(const TextRun&) const = default;
};

// One printed line of a text picture. A line wider than its picture goes on at the next line, broken
// between words.
struct TextLine {
    std::vector<TextRun> runs;
    int indent = 0;           // pixels from the picture's left edge
    bool spaceAbove = false;  // half a line of space above it (a new paragraph)

    // The line's characters without their looks (for reading a page as plain text).
    std::string plainText() const;
};

// A heading and the text picture below it. A section without a heading starts its picture where the
// heading would stand.
struct PageSection {
    std::string heading;
    std::vector<TextLine> lines;
    // A whole line of space above the heading instead of half of one.
    bool wideGapAbove = false;
    // The picture's object name; empty gives pic1..pic5 by the section's place on the page.
    std::string pictureName;
};

// One page of an instruction screen: its title (empty for none), up to five sections, or the Zoglets
// board with its globs.
struct HelpPage {
    std::string title;
    std::vector<PageSection> sections;
    bool rulesBoard = false;
};

// An instruction or rules screen: its object name, its caption and its pages in order.
struct HelpText {
    std::string screenName;
    std::string caption;
    std::vector<HelpPage> pages;
};

// ---- Writing pages down: a line is a list of pieces, each a plain string or one of the pieces below.
struct LinePiece {
    std::vector<TextRun> runs;
    LinePiece(const char* plain);  // NOLINT(google-explicit-constructor): plain text reads best bare
    LinePiece(std::vector<TextRun> pieceRuns) : runs(std::move(pieceRuns)) {}
};

// Text in bold.
LinePiece Bold(const char* text);
// An equation as it is typed in the box: "^" and a digit is a raised exponent, "\" is pi.
LinePiece Equation(const char* entryText);
// The pi sign alone.
LinePiece PiSign();
// Text in the symbol font (arrows, the pointer sign).
LinePiece SymbolSign(const char* utf8);
// Tracker's two marks.
LinePiece XMarkSign();
LinePiece OMarkSign();
// The next piece starts at this many pixels from the line's left edge.
LinePiece TabTo(int column);

TextLine Line(std::initializer_list<LinePiece> pieces);
// The same line with half a line of space above it.
TextLine Paragraph(std::initializer_list<LinePiece> pieces);
// The same line moved right.
TextLine Indented(int indent, std::initializer_list<LinePiece> pieces);

}  // namespace quorvane
