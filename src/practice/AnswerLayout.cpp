#include "practice/AnswerLayout.h"

#include <algorithm>

#include "practice/PracticeTexts.h"

namespace quorvane {

namespace {

constexpr int Raise = 4;

// Lays out text character by character from (x, y).
void LayOut(PlotSurface& box, const std::string& text, int x, int y, std::vector<AnswerPiece>& pieces) {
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
}

}  // namespace

FontSpec AnswerFont() {
    return FontSpec{"Arial", 12, false, false};
}

std::vector<AnswerPiece> LayoutAnswer(PlotSurface& box, const std::string& answerText, bool twin) {
    box.setFont(AnswerFont());
    const int carets = static_cast<int>(std::count(answerText.begin(), answerText.end(), '^'));
    const int length = static_cast<int>(answerText.size());
    // The measure of the text as written, less its carets, plus the blanks around "=" and the
    // pixel after each character of the equation: the equation ends 2 pixels before the box's edge.
    const std::string measured = twin ? answerText : practice_text::AnswerLead + answerText;
    int x = box.width() - box.textWidth(measured) + carets * box.textWidth("^") - box.textWidth("  ") - 2 -
            (length - carets);
    const int lineHeight = box.textHeight(measured);

    std::vector<AnswerPiece> pieces;
    if (twin) {
        x = std::min(x, 48);
        pieces.push_back({practice_text::AnswerLeadTwin, x, Raise});
        LayOut(box, answerText, x, Raise + lineHeight + Raise, pieces);
    } else {
        const int top = std::max(Raise, (box.height() - lineHeight) / 2 + Raise / 2);
        pieces.push_back({practice_text::AnswerLead, x, top});
        LayOut(box, answerText, x + box.textWidth(practice_text::AnswerLead), top, pieces);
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
