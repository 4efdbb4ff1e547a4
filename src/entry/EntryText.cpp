/*
 * Converts between character positions and cells of entry-form text, and filters or cuts text for
 * the box. Every walk starts at the beginning and steps with CellLength, because whether a
 * character belongs to an exponent depends on what comes before it.
 */
#include "entry/EntryText.h"

#include <array>
#include <cctype>

namespace quorvane::entry_text {

int CellLength(std::string_view text, int at) {
    const auto i = static_cast<std::size_t>(at);
    return (text[i] == '^' && i + 1 < text.size()) ? 2 : 1;
}

int CountCells(std::string_view text) {
    int cells = 0;
    for (int i = 0; i < static_cast<int>(text.size()); i += CellLength(text, i))
        ++cells;
    return cells;
}

int CharsBeforeCell(std::string_view text, int cell) {
    int i = 0;
    for (int k = 0; k < cell && i < static_cast<int>(text.size()); ++k)
        i += CellLength(text, i);
    return i;
}

// Walks forward from the start because a backward look cannot tell the cells apart: in "^^2" the
// cells are "^^" and "2", so the cell ending at 3 has length 1. An end inside a cell gives that
// cell's length.
int LengthOfCellEndingAt(std::string_view text, int end) {
    int i = 0;
    int last = 0;
    while (i < end && i < static_cast<int>(text.size())) {
        last = CellLength(text, i);
        i += last;
    }
    return last;
}

bool ExponentEndsAt(std::string_view text, int end) {
    return LengthOfCellEndingAt(text, end) == 2;
}

bool IsFunctionName(std::string_view three) {
    static constexpr std::array<std::string_view, 11> names = {"SIN", "COS", "TAN", "CSC", "SEC", "COT",
                                                               "ATN", "ABS", "LOG", "EXP", "SQR"};
    if (three.size() != 3) return false;
    std::string upper(three);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::string_view name : names) {
        if (upper == name) return true;
    }
    return false;
}

std::string PrintableOnly(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Tabs, line breaks and every byte of a multibyte character are dropped.
        if (u >= 0x20 && u < 0x7F) kept.push_back(c);
    }
    return kept;
}

std::string FirstCells(std::string_view piece, int cells) {
    int i = 0;
    for (int k = 0; k < cells && i < static_cast<int>(piece.size()); ++k)
        i += CellLength(piece, i);
    std::string taken(piece.substr(0, static_cast<std::size_t>(i)));
    const int end = static_cast<int>(taken.size());
    // A caret that was the last character of the piece is a cell of one and is dropped: "ab^" with
    // 3 cells gives "ab".
    if (end > 0 && taken.back() == '^' && LengthOfCellEndingAt(taken, end) == 1) taken.pop_back();
    return taken;
}

}  // namespace quorvane::entry_text
