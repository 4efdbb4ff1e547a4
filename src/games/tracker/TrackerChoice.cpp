/*
 * Builds and checks what the choice screens hand over to the game: mode names and Records
 * sections, the practice, Novice and Expert choices with their random marks and types, the test
 * that a hand-over is well formed, and the chooser New Game reopens. Graphs 3 and up get their
 * types from their marks only after graphs 1 and 2 have theirs.
 */
#include "games/tracker/TrackerChoice.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace quorvane {

namespace {

// Int(k x Rnd) + 1: 1..k.
int drawOneTo(Random& random, int k) {
    // Clamped so that any draw outside 0..1 still gives 1..k. For example, k = 2 with next() 0.73
    // gives floor(1.46) + 1 = 2.
    const int v = static_cast<int>(std::floor(random.next() * k)) + 1;
    return v < 1 ? 1 : (v > k ? k : v);
}

// Graphs 3..6 each get a random mark.
void drawFurtherMarks(TrackerChoice& choice, int last, Random& random) {
    // Graphs 1 and 2 always carry marks 1 and 2, and only 3..last are drawn. Novice draws one
    // mark; Expert always draws four, whatever its graph count.
    choice.marks[0] = 1;
    choice.marks[1] = 2;
    for (int i = 3; i <= last; ++i)
        choice.marks[static_cast<std::size_t>(i - 1)] = drawOneTo(random, 2);
}

// Every graph from 3 to n takes the type of its mark (n never past the six a game holds: a hand-over
// asking for more is refused by ChoiceProblem, never written past the arrays).
void typesFromMarks(TrackerChoice& choice) {
    // Must run after types[0] and types[1] are set, since typeOfMark reads them.
    const int last = std::min(choice.graphs, TrackerChoice::MaxGraphs);
    for (int i = 3; i <= last; ++i)
        choice.types[static_cast<std::size_t>(i - 1)] = choice.typeOfMark(choice.markOf(i));
}

}  // namespace

std::string TrackerModeName(TrackerMode mode) {
    switch (mode) {
        case TrackerMode::Practice:
            return "practice";
        case TrackerMode::Novice:
            return "novice";
        case TrackerMode::Expert:
            return "expert";
    }
    return "";
}

std::optional<RecordsSection> TrackerSectionOf(TrackerMode mode) {
    switch (mode) {
        case TrackerMode::Novice:
            return RecordsSection::TrackerNovice;
        case TrackerMode::Expert:
            return RecordsSection::TrackerExpert;
        case TrackerMode::Practice:
            break;
    }
    return std::nullopt;
}

TrackerChoice PracticeChoice(int firstType, std::optional<int> secondType) {
    TrackerChoice choice;
    choice.mode = TrackerMode::Practice;
    choice.graphs = secondType ? 2 : 1;
    choice.types[0] = firstType;
    // With one graph, types[1] is 0, which ChoiceProblem never reads because n is 1.
    choice.types[1] = secondType.value_or(0);
    choice.marks[0] = 1;
    choice.marks[1] = 2;
    return choice;
}

TrackerChoice NoviceChoice(int firstType, int secondType, Random& random) {
    TrackerChoice choice;
    choice.mode = TrackerMode::Novice;
    choice.graphs = 3;
    drawFurtherMarks(choice, 3, random);
    choice.types[0] = firstType;
    choice.types[1] = secondType;
    typesFromMarks(choice);
    return choice;
}

TrackerChoice ExpertChoice(int graphs, Random& random) {
    TrackerChoice choice;
    choice.mode = TrackerMode::Expert;
    choice.graphs = graphs;
    drawFurtherMarks(choice, TrackerChoice::MaxGraphs, random);
    // Redrawn until the two differ: a draw of 3 and 3 is repeated, while 3 and 5 is kept as the X
    // and O marks' types.
    do {
        choice.types[0] = drawOneTo(random, ChoosableTypeCount);
        choice.types[1] = drawOneTo(random, ChoosableTypeCount);
    } while (choice.types[0] == choice.types[1]);
    typesFromMarks(choice);
    return choice;
}

std::optional<std::string> ChoiceProblem(const TrackerChoice& choice) {
    const int n = choice.graphs;
    switch (choice.mode) {
        case TrackerMode::Practice:
            if (n < 1 || n > 2) return "a practice game has one or two hidden graphs";
            break;
        case TrackerMode::Novice:
            if (n != 3) return "a Novice game has three hidden graphs";
            break;
        case TrackerMode::Expert:
            if (n < 3 || n > 6) return "an Expert game has three to six hidden graphs";
            break;
        default:
            return "the game is not practice, Novice or Expert";
    }
    // Graph i needs mark i for i = 1, 2 and mark 1 or 2 beyond that. Its type must equal the type
    // of the graph holding its mark, which graphs 1 and 2 meet by construction.
    for (int i = 1; i <= n; ++i) {
        const int type = choice.typeOf(i);
        const int mark = choice.markOf(i);
        if (type < 1 || type > ChoosableTypeCount) return "graph types are 1 to 5";
        if (i <= 2 ? mark != i : (mark != 1 && mark != 2)) return "graph marks are not those of a game";
        if (type != choice.typeOfMark(mark)) return "a graph is not of its mark's type";
    }
    if (n > 1 && choice.types[0] == choice.types[1]) return "the two types must differ";
    return std::nullopt;
}

TrackerChooser ChooserForNewGame(TrackerMode mode) {
    switch (mode) {
        case TrackerMode::Novice:
            return TrackerChooser::NoviceTypes;
        case TrackerMode::Expert:
            return TrackerChooser::Expert;
        case TrackerMode::Practice:
            break;
    }
    return TrackerChooser::Practice;
}

}  // namespace quorvane
