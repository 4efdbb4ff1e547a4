#include "practice/AnswerLayout.h"

#include <algorithm>

#include "practice/PracticeTexts.h"

namespace quorvane {

namespace {

constexpr int Raise = 4;

// Lays out text character by character from (x, y); returns where the last character's extra pixel
// ends.
int LayOut(PlotSurface& box, const std::string& text, int x, int y, std::vector<AnswerPiece>& pieces) {
    bool raised = false;
    for (char c : text) {
        if (c == '^') {
            raised = true;
            continue;
        }
        const std::string shown = c == '=' ? " = " : std::string(1, c);
        pieces.push_back({shown, x, raised ? y - Raise : y});
        x += box.textWidth(shown) + 1;
        raised = false;
    }
    return x;
}

// The width the equation takes as it is printed: each character measured alone plus its extra
// pixel, "=" with its blanks, the carets left out.
int PrintedWidth(PlotSurface& box, const std::string& answerText) {
    std::vector<AnswerPiece> pieces;
    return LayOut(box, answerText, 0, 0, pieces);
}

}  // namespace

FontSpec AnswerFont() {
    return FontSpec{"Arial", 12, false, false};
}

std::vector<AnswerPiece> LayoutAnswer(PlotSurface& box, const std::string& answerText, bool twin) {
    box.setFont(AnswerFont());
    // The equation ends 2 pixels before the box's edge. (Measured piece by piece as it is printed:
    // a font with kerning or fractional advances makes a whole text narrower than its characters
    // measured one by one, and the last characters would fall off the box.)
    const int lead = twin ? 0 : box.textWidth(practice_text::AnswerLead);
    int x = box.width() - 2 - lead - PrintedWidth(box, answerText);
    const std::string measured = twin ? answerText : practice_text::AnswerLead + answerText;
    const int lineHeight = box.textHeight(measured);

    std::vector<AnswerPiece> pieces;
    if (twin) {
        x = std::min(x, 48);
        pieces.push_back({practice_text::AnswerLeadTwin, x, Raise});
        LayOut(box, answerText, x, Raise + lineHeight + Raise, pieces);
    } else {
        const int top = std::max(Raise, (box.height() - lineHeight) / 2 + Raise / 2);
        pieces.push_back({practice_text::AnswerLead, x, top});
        LayOut(box, answerText, x + lead, top, pieces);
    }
    return pieces;
}

void DrawAnswer(PlotSurface& box, const std::string& answerText, bool twin) {
    const std::vector<AnswerPiece> pieces = LayoutAnswer(box, answerText, twin);
    box.clear();
    for (const AnswerPiece& piece : pieces) {
        box.moveTo(piece.x, piece.y);
        box.text(piece.text);
    }
}

}  // namespace quorvane
