#pragma once

#include "help/HelpPage.h"

namespace quorvane {

// The words of every instruction and rules screen, page by page.

// "Vivadada Derared -- Instructions": graphs, function names, zooming, copying and saving (4 pages).
HelpText GrapherInstructionsText();
// "Zivave zaz Iradorovo Roreva -- Instructions": the practice in four paragraphs (1 page).
HelpText PracticeInstructionsText();
// "Zoglets -- Instructions" of the Novice game: the board with its globs, then the rules (5 pages).
HelpText NoviceRulesText();
// "Zoglets -- Instructions" of the Expert game (1 page).
HelpText ExpertRulesText();
// "Tracker -- Instructions": the rules, scoring, Probes and Trackers (3 pages).
HelpText TrackerInstructionsText();
// "How to Write Equations": exponents, convenience keys and editing, above the practice box.
HelpPage HowToWritePage();

// Sections several screens share.
PageSection TypesOfGraphsSection(const char* opening);  // "You can graph " / "You can use "
PageSection ExponentsSection();
PageSection PiSection();

}  // namespace quorvane
