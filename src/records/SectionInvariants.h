#pragma once

#include <string>
#include <vector>

#include "records/SectionIndex.h"

namespace quorvane {

// True when count is 0..10 and the rank entries name each slot 1..10 at most once (0 allowed after
// count): the index can be ranked and changed without writing outside the section.
bool hasUsableRanking(const SectionIndex& index);

// Every way in which the index breaks the rules of a section: a usable ranking, live ranks ordered
// from the highest score down, and minScore equal to the lowest score of a full section (0 otherwise).
// Empty when all hold.
std::vector<std::string> sectionProblems(const SectionIndex& index);

}  // namespace quorvane
