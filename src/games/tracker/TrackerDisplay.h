#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Colour.h"

namespace quorvane {

class PlotSurface;

// The colours of the two marks, and of the revealed equations and graphs that carry them.
inline constexpr Colour XMarkColour = colours::DarkGreen;
inline constexpr Colour OMarkColour = colours::Blue;
Colour MarkColour(int mark);

// The hidden count (lblSayHidden) with h graphs still hidden out of n: "3 graphs" / "hidden" while
// none is found, "1 graph" / "still" / "hidden" later (lines joined by carriage return and line feed);
// empty when h is 0, when the count and its frame are hidden.
std::string HiddenCountCaption(int hidden, int graphs);

// The legend (picLegend): the X mark and the first type's name, the O mark and the second's. P, the
// marks' horizontal position, is 10 when either of the first two graphs is of type 5 or above, else 15
// when either is a Parabola, else 20. An empty text is not drawn, nor is its mark.
struct LegendItem {
    int mark = 1;              // 1 X, 2 O
    int markX = 0, markY = 0;  // the mark's centre
    std::string text;
    int textX = 0, textY = 0;  // the text's top-left corner
};
struct Legend {
    int p = 20;
    std::vector<LegendItem> items;
};
// texts: the names shown beside the X and the O mark ("" for none, as in an Expert game); types: the
// types of graphs 1 and 2 (0 when there is no graph 2); largeFonts lowers the marks by 3 pixels.
Legend LegendOf(const std::array<std::string, 2>& texts, const std::array<int, 2>& types, bool largeFonts);
// Draws the legend over what the surface holds, in its font; the marks in their colours, the texts in
// the surface's pen colour.
void DrawLegend(PlotSurface& surface, const Legend& legend);

// A revealed equation as it is printed after a forfeit: pieces of text on the line, each "^" left out
// and the character after it raised as an exponent, "=" printed as " = ".
struct RevealedPiece {
    std::string text;
    bool raised = false;
    bool operator==(const RevealedPiece&) const = default;
};
struct RevealedEquation {
    int graph = 0;  // 1..n
    int mark = 1;
    std::string equation;
    Colour colour = XMarkColour;
    std::vector<RevealedPiece> pieces;
};
std::vector<RevealedPiece> RevealedPieces(const std::string& equation);

// Prints the revealed equations on the screen's own surface (not the grid) in Arial 12, each in its
// mark's colour, from 4 pixels from the left edge: the first with its exponents' top at exponentTop and
// its other characters 4 pixels lower, each further one 24 pixels higher. The game screen passes its
// inner height less 40, the small-display layout the top edge of its equation box. The pen colour,
// font and pen position are left as they were.
void DrawRevealedEquations(PlotSurface& screen, const std::vector<RevealedEquation>& equations,
                           int exponentTop);

}  // namespace quorvane
