/*
 * Turns a message code into the sentence shown to the student. Codes 0 to 8 have fixed text, and
 * every other code is read as 100 plus the count of parentheses left open.
 */
#include "engine/Messages.h"

namespace quorvane {

std::string MessageForCode(int code) {
    switch (code) {
        case 0:
            return "";
        case 1:
            return "The expression cannot be evaluated.";
        case 2:
            return "In this program, exponents must be one digit positive whole numbers.";
        case 3:
            return "Trig functions are not allowed in the Novice Game.";
        case 4:
            return "Use parentheses around a function argument.";
        case 5:
            return "Your equation must have one equals sign.";
        case 6:
            return "Use X or Y in your equation.";
        case 7:
            return "No more room";
        case 8:
            return "Please write that as Y= a function of X or as X= a function of Y.";
        default:
            break;
    }
    // For example, 103 gives k = 3 and says three right parentheses are missing, while 98 gives k
    // = -2 and says two left ones are missing.
    const int k = code - 100;
    std::string message = "You are missing";
    if (k == 1) return message + " one right parenthesis.";
    if (k == -1) return message + " one left parenthesis.";
    if (k > 1) return message + " " + std::to_string(k) + " right parentheses.";
    return message + " " + std::to_string(-k) + " left parentheses.";
}

}  // namespace quorvane
