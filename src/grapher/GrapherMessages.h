#pragma once

#include <string>

namespace quorvane {

// The grapher's result messages: 1 drawn, 2 false for all points, 3 true for all points, 4 not on
// the screen, 12 the list is full. The small-display layout breaks message 1 into lines; message 12
// tells how to show the list when it is hidden. Lines are separated by "\n".
std::string GrapherMessage(int code, bool twin, bool listShown);

// The message code for a graph operation's Outcome.
int MessageCodeForOutcome(int outcome);

}  // namespace quorvane
