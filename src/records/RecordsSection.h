#pragma once

#include <optional>
#include <string>

namespace quorvane {

enum class RecordsSection { ZogletsNovice, ZogletsExpert, TrackerNovice, TrackerExpert };

inline constexpr RecordsSection kAllSections[] = {
    RecordsSection::ZogletsNovice, RecordsSection::ZogletsExpert, RecordsSection::TrackerNovice,
    RecordsSection::TrackerExpert};

// Record numbers of a section: its index record (1, 12, 23, 34) and its first game record (2, 13, 24, 35).
inline int indexRecordOf(RecordsSection s) {
    return 1 + 11 * static_cast<int>(s);
}
inline int firstGameRecordOf(RecordsSection s) {
    return indexRecordOf(s) + 1;
}
inline bool isZogletsSection(RecordsSection s) {
    return s == RecordsSection::ZogletsNovice || s == RecordsSection::ZogletsExpert;
}
// "Zoglets Records" or "Tracker Records": the title of the section's message boxes.
inline std::string recordsTitleOf(RecordsSection s) {
    return isZogletsSection(s) ? "Zoglets Records" : "Tracker Records";
}
// The short names of the command-line tool: zn, ze, tn, te.
inline std::string shortNameOf(RecordsSection s) {
    static const char* names[] = {"zn", "ze", "tn", "te"};
    return names[static_cast<int>(s)];
}
inline std::optional<RecordsSection> sectionFromShortName(const std::string& name) {
    for (RecordsSection s : kAllSections) {
        if (shortNameOf(s) == name) return s;
    }
    return std::nullopt;
}
inline std::string displayNameOf(RecordsSection s) {
    static const char* names[] = {"Zoglets Novice", "Zoglets Expert", "Tracker Novice", "Tracker Expert"};
    return names[static_cast<int>(s)];
}

}  // namespace quorvane
