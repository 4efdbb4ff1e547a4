/*
 * Fixed strings and pen colours for the practice and choice screens, all compile-time constants
 * with no behaviour of their own. The verdicts and advice are whole sentences shown as they stand.
 * The captions, labels and option texts are the words of the choice screens. The button texts use
 * the ampersand to mark a mnemonic letter, which Qt underlines and binds to Alt.
 */
#pragma once

#include <string>

#include "platform/Colour.h"

namespace quorvane::practice_text {

// The practice screen's verdicts and messages.
inline constexpr const char* Right = "Right!";
inline constexpr const char* CloseEnough = "Close enough.";
inline constexpr const char* TryAgain = "Try again.";
inline constexpr const char* NotUnderstood = "This program doesn't understand that form.";
inline constexpr const char* AllowedOnlyInGrapher = "That's allowed only in Vivadada Derared.";
inline constexpr const char* NoGraph = "There is no graph for that equation.";
inline constexpr const char* OffScreen = "Your graph is not on the screen.";
// Begins with two spaces that are part of the text, as EditThis does.
inline constexpr const char* Congratulations = "  Congratulations!  You have completed the top level.";
inline constexpr const char* EditThis = "  Edit this equation, or enter another.";
// The small-display layout puts the advice on two lines of its own.
inline constexpr const char* EditThisTwin = "  \nEdit this equation,\nor enter another.";
inline constexpr const char* AnswerLead = "An answer is ";
// Unlike AnswerLead, it has no trailing space.
inline constexpr const char* AnswerLeadTwin = "An answer is";
// The x value follows MouseLead, then MouseMiddle, then the y value.
inline constexpr const char* MouseLead = "Mouse is at  x = ";
inline constexpr const char* MouseMiddle = "   y = ";

// Captions and labels.
inline constexpr const char* ProgramCaption = "Duvadi & Duvidedev Ivurud -- ";
inline constexpr const char* ChoiceCaption = "Zivave zaz Iradorovo Roreva -- Practice";
inline constexpr const char* HyperbolaCaption = "Zivave zaz Iradorovo Roreva -- Hyperbolas";
inline constexpr const char* MixedCaption = "Zivave zaz Iradorovo Roreva -- Mixed Graphs";
inline constexpr const char* EquationLabel = "Equation:";
inline constexpr const char* EnterLevel = "Enter a starting level, from 1 to 20:";
inline constexpr const char* EasyFirst = "Begin with easy problems and work up to hard ones.";
inline constexpr const char* ChooseLevel = "Choose a starting level and work up from there.";
inline constexpr const char* MixedDifficulty = "Practice problems of mixed difficulty.";
inline constexpr const char* DoesNotEnd = "(This section does not end.)";
inline constexpr const char* HyperbolaTitle = "Hyperbolas";
inline constexpr const char* SelectOption = "Select an option:";
// Spaces stand where the exponents of X^2/4 - Y^2/9 = 1 would be; the digit 2 is not in the
// string.
inline constexpr const char* HyperbolaOption1 = "Hyperbolas like  X    / 4  -  Y    / 9 = 1";
inline constexpr const char* HyperbolaOption2 = "Hyperbolas like  X Y = 4";
inline constexpr const char* MixedTitle = "Mixed Graphs";
inline constexpr const char* SelectGraphs = "Select the graphs you want to see:";

// Buttons.
inline constexpr const char* GraphEquationButton = " Graph Equation";
inline constexpr const char* RemoveGraphsButton = " &Remove Graphs";
inline constexpr const char* SeeAnswerButton = " &See Answer";
inline constexpr const char* ShowAsymptotesButton = " Show &Asymptotes";
inline constexpr const char* AnotherProblemButton = " Another Problem";
inline constexpr const char* NextLevelButton = " Next Level";

}  // namespace quorvane::practice_text

namespace quorvane::practice_colours {

// DrawTarget sets this pen before drawing a target.
inline constexpr Colour Target = 0xFFFF00;      // cyan
inline constexpr Colour Answer = 0x0000FF;      // red
inline constexpr Colour NearAnswer = 0xFF0000;  // blue: every difference below 0.21
inline constexpr Colour Asymptote = 0xC0C0C0;   // grey
inline constexpr Colour Grid = 0x000000;

}  // namespace quorvane::practice_colours
