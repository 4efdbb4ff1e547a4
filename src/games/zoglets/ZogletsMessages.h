/*
 * Holds the fixed texts of the Zoglets game and replay screens, and turns a shot's outcome code
 * into the message shown for it.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvane {

// The words of the Zoglets game and replay screens.
inline constexpr const char* kZogletsTitle = "Zoglets";
inline constexpr const char* kGraphingCompletedMessage =
    "Graphing completed.  Edit this equation, or enter another.";
inline constexpr const char* kFalseForAllPointsMessage = "That is false for all points.";
inline constexpr const char* kNotAllowedMessage = "Good idea, but not allowed here.";
inline constexpr const char* kNotOnScreenMessage = "Your graph is not on the screen.";
inline constexpr const char* kGameOverMessage = "Game's over!";
inline constexpr const char* kRestartQuestion = "Do you want to restart this game?";
inline constexpr const char* kReplayStartMessage = "To watch the replay, click the \"Next Shot\" button.";

// The message of a shot's Outcome.
inline std::string OutcomeMessage(std::int16_t outcome) {
    // Any outcome of 1 or more means the graph was drawn. Only -1 and -2 have their own messages.
    // Every other value, such as 0 or -5, gives "Your graph is not on the screen."
    if (outcome >= 1) return kGraphingCompletedMessage;
    if (outcome == -1) return kFalseForAllPointsMessage;
    if (outcome == -2) return kNotAllowedMessage;
    return kNotOnScreenMessage;
}

}  // namespace quorvane
