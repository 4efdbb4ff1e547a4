/*
 * Works out and draws the Tracker screen's marks and texts: mark colours, the hidden-count
 * caption, the legend's layout, and the revealed equations split into plain and raised pieces.
 * LegendOf only computes positions; DrawLegend and DrawRevealedEquations draw from those results.
 */
#include "games/tracker/TrackerDisplay.h"

#include "engine/figures/TrackerMarks.h"
#include "platform/PlotSurface.h"

namespace quorvane {

Colour MarkColour(int mark) {
    return mark == 2 ? OMarkColour : XMarkColour;
}

std::string HiddenCountCaption(int hidden, int graphs) {
    if (hidden <= 0) return "";
    // For example, 3 hidden of 3 gives "3 graphs" then "hidden", while 1 of 3 gives "1 graph",
    // "still", "hidden".
    std::string caption = std::to_string(hidden) + " graph" + (hidden > 1 ? "s" : "");
    if (hidden != graphs) caption += "\r\nstill";
    caption += "\r\nhidden";
    return caption;
}

Legend LegendOf(const std::array<std::string, 2>& texts, const std::array<int, 2>& types, bool largeFonts) {
    Legend legend;
    const bool hyperbola = types[0] >= 5 || types[1] >= 5;
    const bool parabola = types[0] == 2 || types[1] == 2;
    legend.p = hyperbola ? 10 : (parabola ? 15 : 20);
    const int lower = largeFonts ? 3 : 0;
    // Each text sits 18 pixels right of its mark's centre, and the two rows are 24 pixels apart
    // (marks at y 10 and 34, texts at 1 and 25). largeFonts moves only the marks.
    if (!texts[0].empty()) legend.items.push_back({1, legend.p, 10 + lower, texts[0], legend.p + 18, 1});
    if (!texts[1].empty()) legend.items.push_back({2, legend.p, 34 + lower, texts[1], legend.p + 18, 25});
    return legend;
}

void DrawLegend(PlotSurface& surface, const Legend& legend) {
    for (const LegendItem& item : legend.items) {
        if (item.mark == 1)
            DrawXMark(surface, item.markX, item.markY);
        else
            DrawOMark(surface, item.markX, item.markY);
        surface.moveTo(item.textX, item.textY);
        surface.text(item.text);
    }
}

std::vector<RevealedPiece> RevealedPieces(const std::string& equation) {
    std::vector<RevealedPiece> pieces;
    auto addPlain = [&pieces](const std::string& text) {
        if (pieces.empty() || pieces.back().raised)
            pieces.push_back({text, false});
        else
            pieces.back().text += text;
    };
    for (std::size_t i = 0; i < equation.size(); ++i) {
        const char ch = equation[i];
        // A final "^" with nothing after it is dropped. Each raised character is a piece of its
        // own, so plain text after it starts a new piece.
        if (ch == '^') {
            if (i + 1 < equation.size()) pieces.push_back({std::string(1, equation[++i]), true});
        } else if (ch == '=') {
            addPlain(" = ");
        } else {
            addPlain(std::string(1, ch));
        }
    }
    return pieces;
}

void DrawRevealedEquations(PlotSurface& screen, const std::vector<RevealedEquation>& equations,
                           int exponentTop) {
    const Colour colour = screen.penColour();
    const FontSpec font = screen.font();
    const int x0 = screen.currentX(), y0 = screen.currentY();
    FontSpec arial;
    arial.name = "Arial";
    arial.pointSize = 12;
    screen.setFont(arial);
    int top = exponentTop;
    for (const RevealedEquation& equation : equations) {
        screen.setPenColour(equation.colour);
        int x = 4;
        for (const RevealedPiece& piece : equation.pieces) {
            screen.moveTo(x, piece.raised ? top : top + 4);
            screen.text(piece.text);
            // Pieces run left to right at their measured widths, with raised ones 4 pixels above
            // the rest.
            x += screen.textWidth(piece.text);
        }
        top -= 24;
    }
    screen.setFont(font);
    screen.setPenColour(colour);
    screen.moveTo(x0, y0);
}

}  // namespace quorvane
