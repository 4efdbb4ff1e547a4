#pragma once

#include <string>
#include <string_view>

namespace quorvane::entry_text {

// Cells of entry-form text. A "^" and the character after it share one cell; every other
// character (and a "^" with nothing after it) is a cell of its own. Every conversion between
// cells and characters walks the text with this one rule, so pasted text of any shape can never
// leave the pointer between a caret and its exponent.

// Length in characters (1 or 2) of the cell that begins at character index `at`.
int CellLength(std::string_view text, int at);

// Number of cells in the text.
int CountCells(std::string_view text);

// Number of characters before cell boundary `cell` (limited to the text).
int CharsBeforeCell(std::string_view text, int cell);

// Length in characters of the cell that ends at character index `end`; 0 when end is 0.
int LengthOfCellEndingAt(std::string_view text, int end);

// True when the cell that ends at character index `end` is a raised exponent ("^" and a character).
bool ExponentEndsAt(std::string_view text, int end);

// True when the three characters, upper-cased, are one of the eleven function names.
bool IsFunctionName(std::string_view three);

// Keeps only the characters that one line of the box can show (printable ASCII).
std::string PrintableOnly(std::string_view text);

// The longest beginning of `piece` that fills at most `cells` cells; a caret that would be left
// without its exponent character is dropped.
std::string FirstCells(std::string_view piece, int cells);

}  // namespace quorvane::entry_text
