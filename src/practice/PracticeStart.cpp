/*
 * Maps a graph type 0..GraphTypeCount to its caption word, and returns an empty string for any
 * other type.
 */
#include "practice/PracticeStart.h"

#include "levels/LevelTable.h"

namespace quorvane {

std::string PracticeSectionName(int type) {
    static constexpr const char* Names[] = {"Mixed Graphs", "Lines",      "Parabolas", "Circles",
                                            "Ellipses",     "Hyperbolas", "Hyperbolas"};
    return type >= 0 && type <= GraphTypeCount ? Names[type] : "";
}

}  // namespace quorvane
