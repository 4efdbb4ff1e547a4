#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GraphSession.h"
#include "games/tracker/TrackerChoice.h"
#include "levels/GraphComparison.h"

namespace quorvane {

class LevelTable;

// One graph hidden on the board: its type (1..6 as made, the hyperbola choice having become 5 or 6),
// its mark (1 X, 2 O), the level it was made from (0 when rebuilt from a stored game), its equation, the
// term coefficients that describe it, and its reference values: what the engine reports for it (kind,
// key points 1 and 2, the anchor pair), which Trackers are judged against.
struct HiddenGraph {
    int type = 0;
    int mark = 1;
    int level = 0;
    std::string equation;
    TermSet terms;
    GraphFeatures reference;
    bool found = false;  // found graphs are no longer hidden nor marked by Probes
};

// The level a hidden graph of type t is made from: typeNumber2[t] + Int(typeNumber3[t] x Rnd) of the
// level table (Lines 4..20, Parabolas 6..20, Circles 1..9, Ellipses 1..8, Hyperbolas of type 5 2..10,
// of type 6 1..10), an Ellipse level of 8 becoming 9.
int DrawHiddenLevel(LevelTable& table, int type);

// Whether level is one DrawHiddenLevel can give for the type.
bool IsHiddenLevel(const LevelTable& table, int type, int level);

// Makes the hidden graphs of a game in order from the hand-over: a hyperbola becomes type 5 or 6 with
// even chance; its level is drawn, and drawn again while an earlier graph has the same type and level;
// the generator makes it from the table's pools; the session classifies it without drawing (Tracker's
// mode, a Tracker shot) for its reference values. Should the draws keep repeating an earlier level (a
// generator that is not random), the lowest level not yet used is taken after a thousand draws.
std::vector<HiddenGraph> MakeHiddenGraphs(LevelTable& table, GraphSession& session,
                                          const TrackerChoice& choice);

// Classifies a graph from its terms with the session (nothing drawn) and keeps its reference values.
void ClassifyHiddenGraph(GraphSession& session, HiddenGraph& graph);

// A hidden graph rebuilt from its stored equation, as the replay does: the check, then the
// classification without drawing. Nothing when the check refuses the text or it is not a line or conic
// the engine describes by coefficients.
std::optional<HiddenGraph> RebuildHiddenGraph(GraphSession& session, const std::string& equation, int type,
                                              int mark);

// The list of hidden equations as the game record keeps it: each followed by a comma.
std::string HiddenGraphsText(const std::vector<HiddenGraph>& graphs);

}  // namespace quorvane
