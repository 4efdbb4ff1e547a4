#pragma once

#include <array>
#include <optional>
#include <string>

#include "records/RecordsSection.h"

namespace quorvane {

class Random;

// The three kinds of Tracker game (their mode numbers 1..3).
enum class TrackerMode { Practice = 1, Novice = 2, Expert = 3 };

// "practice", "novice" or "expert".
std::string TrackerModeName(TrackerMode mode);
// The Records section a finished game of the kind is offered to; none for practice.
std::optional<RecordsSection> TrackerSectionOf(TrackerMode mode);

// The graph types the chooser offers (its options 0..4 are types 1..5): "Line", "Parabola", "Circle",
// "Ellipse", "Hyperbola (two kinds)". Type 5 stands for both kinds of hyperbola; each hidden graph of
// that type becomes type 5 or 6 when it is made.
inline constexpr int ChoosableTypeCount = 5;

// The marks of the two graph types: mark 1 the X mark of the first type, mark 2 the O mark of the second.
enum class TrackerMark { X = 1, O = 2 };

// What the choice screens hand over to the game screen: the kind of game, the number of hidden graphs
// (1..6) and, for each hidden graph 1..6, its type (1..5 as chosen) and its mark. Graph 1 always has
// mark 1 and graph 2 mark 2; every further graph has a random mark and takes the type of its mark.
struct TrackerChoice {
    static constexpr int MaxGraphs = 6;

    TrackerMode mode = TrackerMode::Practice;
    int graphs = 1;
    std::array<int, MaxGraphs> types{};  // graph i is [i - 1]
    std::array<int, MaxGraphs> marks{};

    int typeOf(int graph) const { return types[static_cast<std::size_t>(graph - 1)]; }
    int markOf(int graph) const { return marks[static_cast<std::size_t>(graph - 1)]; }
    // The type of the graphs that carry the mark.
    int typeOfMark(int mark) const { return types[static_cast<std::size_t>(mark - 1)]; }
};

// The hand-over of a practice game of one graph (firstType) or two (firstType with the X mark, secondType
// with the O mark). Types are 1..5; the two must differ.
TrackerChoice PracticeChoice(int firstType, std::optional<int> secondType);
// The hand-over of a Novice game: three graphs, graphs 1 and 2 of the two chosen types (which must
// differ), graph 3 with a random mark, Int(2 x Rnd) + 1, drawn when the chooser opens, and its type.
TrackerChoice NoviceChoice(int firstType, int secondType, Random& random);
// The hand-over of an Expert game of 3..6 graphs: graphs 3..6 get their random marks when the chooser
// opens; on OK the types of the two marks are drawn, Int(5 x Rnd) + 1 each, again and again until they
// differ, and every graph from 3 to n takes the type of its mark.
TrackerChoice ExpertChoice(int graphs, Random& random);

// Whether the hand-over is one the choice screens can make: graphs 1..6 (1 or 2 in practice, 3 in
// Novice, 3..6 in Expert), types 1..5 with the two marks' types different, marks as above. Nothing when
// it is, else what is wrong.
std::optional<std::string> ChoiceProblem(const TrackerChoice& choice);

// The choice screen that New Game opens again: TRPractice, TRChoose set for a Novice game, TRExpert.
enum class TrackerChooser { Practice, NoviceTypes, Expert };
TrackerChooser ChooserForNewGame(TrackerMode mode);

}  // namespace quorvane
