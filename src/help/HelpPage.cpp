/*
 * Builds the text runs that help pages are written with, and reads a line back as plain text. Each
 * piece helper returns a LinePiece of one or more TextRuns. Line, Paragraph and Indented join
 * pieces in order through Join, then set the line's spacing or indent. plainText turns raised runs
 * and pi back into the "^" and "\" form that Equation reads.
 */
#include "help/HelpPage.h"

namespace quorvane {

namespace {

TextRun Run(RunGlyph glyph, std::string text, bool bold = false) {
    TextRun run;
    run.glyph = glyph;
    run.text = std::move(text);
    run.bold = bold;
    return run;
}

// Runs are copied piece after piece and never merged, so a bare string next to a Bold piece stays
// two runs.
TextLine Join(std::initializer_list<LinePiece> pieces) {
    TextLine line;
    for (const LinePiece& piece : pieces)
        line.runs.insert(line.runs.end(), piece.runs.begin(), piece.runs.end());
    return line;
}

}  // namespace

// Raised runs get a "^" before them and pi comes back as "\", so Equation("x^2") reads back as
// "x^2". The marks become [X] and [O], and a tab becomes a tab character.
std::string TextLine::plainText() const {
    std::string out;
    for (const TextRun& run : runs) {
        switch (run.glyph) {
            case RunGlyph::Text:
            case RunGlyph::Symbol:
                out += run.text;
                break;
            case RunGlyph::Raised:
                out += "^" + run.text;
                break;
            case RunGlyph::Pi:
                out += "\\";
                break;
            case RunGlyph::XMark:
                out += "[X]";
                break;
            case RunGlyph::OMark:
                out += "[O]";
                break;
            case RunGlyph::Tab:
                out += "\t";
                break;
        }
    }
    return out;
}

LinePiece::LinePiece(const char* plain) : runs{Run(RunGlyph::Text, plain)} {}

LinePiece Bold(const char* text) {
    return LinePiece(std::vector<TextRun>{Run(RunGlyph::Text, text, true)});
}

LinePiece Equation(const char* entryText) {
    std::vector<TextRun> runs;
    std::string plain;
    auto flush = [&] {
        if (!plain.empty()) runs.push_back(Run(RunGlyph::Text, plain));
        plain.clear();
    };
    // "^" takes the single character after it, digit or not, as one raised run; a "^" at the very
    // end has nothing to raise and stays plain. For example, "y=x^2+\" gives Text "y=x", Raised
    // "2", Text "+" and Pi.
    for (const char* c = entryText; *c != '\0'; ++c) {
        if (*c == '^' && c[1] != '\0') {
            flush();
            runs.push_back(Run(RunGlyph::Raised, std::string(1, c[1])));
            ++c;
        } else if (*c == '\\') {
            flush();
            runs.push_back(Run(RunGlyph::Pi, {}));
        } else {
            plain += *c;
        }
    }
    flush();
    return LinePiece(std::move(runs));
}

LinePiece PiSign() {
    return LinePiece(std::vector<TextRun>{Run(RunGlyph::Pi, {})});
}

LinePiece SymbolSign(const char* utf8) {
    return LinePiece(std::vector<TextRun>{Run(RunGlyph::Symbol, utf8)});
}

LinePiece XMarkSign() {
    return LinePiece(std::vector<TextRun>{Run(RunGlyph::XMark, {})});
}

LinePiece OMarkSign() {
    return LinePiece(std::vector<TextRun>{Run(RunGlyph::OMark, {})});
}

// The column is an absolute pixel position, not a width, and the layout never moves left for it.
LinePiece TabTo(int column) {
    TextRun tab = Run(RunGlyph::Tab, {});
    tab.column = column;
    return LinePiece(std::vector<TextRun>{tab});
}

TextLine Line(std::initializer_list<LinePiece> pieces) {
    return Join(pieces);
}

TextLine Paragraph(std::initializer_list<LinePiece> pieces) {
    TextLine line = Join(pieces);
    line.spaceAbove = true;
    return line;
}

TextLine Indented(int indent, std::initializer_list<LinePiece> pieces) {
    TextLine line = Join(pieces);
    line.indent = indent;
    return line;
}

}  // namespace quorvane
