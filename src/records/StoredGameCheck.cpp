/*
 * Checks stored games. verifyStoredGame confirms, before a replay, that a record is the game its
 * section index names; for a Zoglets game it also checks that the tamper code still matches.
 * trackerGameProblem walks a Tracker record field by field and returns the first rule the record
 * breaks. The text helpers work on views over the fixed-width fields, so they copy nothing. The
 * equations and the shots share one list parser, in which every entry ends in a comma.
 */
#include "records/StoredGameCheck.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "records/TamperCode.h"

namespace quorvane {

namespace {

// Lines, parabolas, circles, ellipses, and hyperbolas of either kind (types 5 and 6).
int typeFamily(int type) {
    // Type 6 folds into 5, so the two kinds of hyperbola count as one family; every other type is
    // a family of its own.
    return type == 6 ? 5 : type;
}

template <std::size_t N>
std::string_view textOf(const FixedText<N>& field) {
    // The view spans all N bytes of the field, padding included, so callers trim the trailing
    // blanks themselves.
    return {reinterpret_cast<const char*>(field.bytes().data()), N};
}

bool printable(std::string_view text) {
    // Only codes 0x20 to 0x7E pass, so a zero byte anywhere in a field, padding included, fails
    // the whole text.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The comma-ended entries of a list, or nothing when the text does not end in a comma (an empty text
// is an empty list) or holds an empty entry.
std::optional<std::vector<std::string_view>> commaEndedEntries(std::string_view text) {
    std::vector<std::string_view> entries;
    // For example "a,b," gives [a, b], "a,b" fails for lack of a final comma, and "a,,b," fails at
    // the empty second entry (a comma at position 0).
    while (!text.empty()) {
        const auto comma = text.find(',');
        if (comma == std::string_view::npos || comma == 0) return std::nullopt;
        entries.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    return entries;
}

}  // namespace

StoredGameCheck verifyStoredGame(RecordsSection section, int rank, const SectionIndex& index,
                                 const StoredGame& game) {
    StoredGameCheck check;
    const std::string rankText = std::to_string(rank);
    // A rank outside 1..count gives slot 0, which the next line treats as a mismatch, so
    // slotAtRank is only asked about ranks the index holds.
    int slot = rank >= 1 && rank <= index.count ? index.slotAtRank(rank) : 0;
    bool matches = slot >= 1 && slot <= SectionIndex::kSlots && index.gameIdOfSlot(slot) == gameIdOf(game);
    if (!matches) {
        check.outcome = StoredGameCheck::Outcome::Refused;
        check.title = recordsTitleOf(section);
        check.message =
            "Record " + rankText +
            " has been moved to another position, deleted, or incompletely recorded.  Please select again.";
        return check;
    }
    // Only Zoglets games carry a tamper code; a changed one still replays after the warning, and
    // Tracker games skip this test.
    if (const auto* glob = std::get_if<GlobGameRecord>(&game); glob != nullptr && !passesTamperTest(*glob)) {
        check.outcome = StoredGameCheck::Outcome::ChangedWarning;
        check.title = "Zoglets Records";
        check.message = "Record " + rankText + " appears to have been changed since it was saved.";
    }
    return check;
}

std::optional<std::string> trackerGameProblem(RecordsSection section, const TrackerGameRecord& game) {
    if (isZogletsSection(section)) return "the section does not keep Tracker games";
    if (game.gameId < 0 || game.gameId > 10000)
        return "game id " + std::to_string(game.gameId) + " is not 0 to 10000";

    // Counts the leading nonzero types; the loop after it requires every later type to be zero, so
    // types {1,3,0,2,0,0} fail as a gap.
    int graphs = 0;
    while (graphs < 6 && game.trTypeA[static_cast<std::size_t>(graphs)] != 0)
        ++graphs;
    for (int i = graphs; i < 6; ++i) {
        if (game.trTypeA[static_cast<std::size_t>(i)] != 0) return "the hidden graph types have a gap";
    }
    const bool novice = section == RecordsSection::TrackerNovice;
    // A Novice game needs exactly three graphs, and an Expert game three to six.
    if (novice ? graphs != 3 : (graphs < 3 || graphs > 6))
        return std::to_string(graphs) + " hidden graphs in a " + (novice ? "Novice" : "Expert") + " game";
    for (int i = 0; i < graphs; ++i) {
        const int type = game.trTypeA[static_cast<std::size_t>(i)];
        const int mark = game.trTypeB[static_cast<std::size_t>(i)];
        if (type < 1 || type > 6)
            return "hidden graph " + std::to_string(i + 1) + " has type " + std::to_string(type);
        if (mark != 1 && mark != 2)
            return "hidden graph " + std::to_string(i + 1) + " has mark " + std::to_string(mark);
        // Graphs 1 and 2 are the marks themselves; later graphs may carry either mark but must
        // share that mark's type family, which the next test checks.
        if (i < 2 && mark != i + 1)
            return "hidden graph " + std::to_string(i + 1) + " does not carry mark " + std::to_string(i + 1);
        if (typeFamily(type) != typeFamily(game.trTypeA[static_cast<std::size_t>(mark - 1)]))
            return "hidden graph " + std::to_string(i + 1) + " is not of its mark's type";
    }
    // With graphs 1 and 2 fixed to marks 1 and 2, this keeps the two marks apart: types 5 and 6,
    // for example, fail together as hyperbolas.
    if (typeFamily(game.trTypeA[0]) == typeFamily(game.trTypeA[1])) return "both marks have the same type";

    const std::string_view hidden = textOf(game.hiddenGraphs);
    if (!printable(hidden)) return "the hidden graphs hold a character that is not text";
    const auto equations = commaEndedEntries(withoutTrailingBlanks(hidden));
    // There is one equation per hidden graph: the trimmed text must split into exactly as many
    // comma-ended entries as there are graphs.
    if (!equations || static_cast<int>(equations->size()) != graphs)
        return "the hidden graphs are not " + std::to_string(graphs) + " equations each ended by a comma";
    for (std::string_view equation : *equations) {
        // An equation may hold no blank and must hold exactly one '='.
        if (equation.find(' ') != std::string_view::npos ||
            std::count(equation.begin(), equation.end(), '=') != 1)
            return "a hidden graph is not an equation";
    }

    const std::string_view shots = textOf(game.shotList);
    if (!printable(shots)) return "the shot list holds a character that is not text";
    // The last of the 621 characters is 'Q' for a full list and a blank otherwise; the shots
    // themselves are the 620 characters before it.
    const bool full = shots.back() == 'Q';
    if (!full && shots.back() != ' ') return "the shot list does not end as a shot list does";
    const auto entries = commaEndedEntries(withoutTrailingBlanks(shots.substr(0, shots.size() - 1)));
    if (!entries) return "the shots are not each ended by a comma";
    const int listed = static_cast<int>(entries->size());
    // A full list may count more shots than it lists, while a list that is not full must match
    // exactly: with 7 shots listed and a 'Q', any count of 7 or more passes.
    if (full ? game.trShotCount < listed : game.trShotCount != listed)
        return "shot count " + std::to_string(game.trShotCount) + " does not match the " +
               std::to_string(listed) + " shots listed";
    // A finished game has found every hidden graph, so it cannot have fewer shots than graphs.
    if (game.trShotCount < graphs) return "fewer shots than hidden graphs to find";

    if (std::any_of(game.reserved.begin(), game.reserved.end(), [](std::uint8_t b) { return b != 0; }))
        return "the reserved bytes are not zero";
    return std::nullopt;
}

}  // namespace quorvane
