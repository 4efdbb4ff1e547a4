/*
 * Maps a graph operation's outcome to a message code, and a code to its text. The small-display
 * layout gets the line-broken form of message 1, and a hidden list gets the longer instructions of
 * message 12.
 */
#include "grapher/GrapherMessages.h"

namespace quorvane {

std::string GrapherMessage(int code, bool twin, bool listShown) {
    switch (code) {
        case 1:
            return twin ? "Graphing completed.\n\nEdit this equation,\nor enter another."
                        : "Graphing completed.  Edit this equation, or enter another.";
        case 2:
            return "That is false for all points.";
        case 3:
            return "That is true for all points.";
        case 4:
            return "Your graph is not on the screen.";
        case 12:
            return listShown ? "First click on an equation and press DELETE to erase its graph."
                             : "First select \"Show Equations Beside Grid\" in the Vivadada Derared menu,\n"
                               "then click on an equation and press DELETE to erase its graph.";
        default:
            // Any other code, 0 included, gives an empty message.
            return "";
    }
}

int MessageCodeForOutcome(int outcome) {
    // A positive outcome means drawn; -1 and -2 are the all-false and all-true cases; every other
    // value, zero included, gives code 4.
    if (outcome > 0) return 1;
    if (outcome == -1) return 2;
    if (outcome == -2) return 3;
    return 4;
}

}  // namespace quorvane
