/*
 * Runs a table of key scripts through a recorded box, one parameterized test per row. After each
 * key it checks that the box is consistent. After the last key it compares the text, pointer cell,
 * message, waiting-exponent flag and a shown pointer. Each row's screen kind and cell limit decide
 * which letters are taken and when the box is full. PrintTo and the naming lambda make gtest
 * report a row by its name.
 */
#include <gtest/gtest.h>

#include <string>

#include "EntryBoxFixture.h"
#include "entry/EntryMessages.h"

namespace quorvane::testing {
namespace {

using K = ScreenKind;
namespace msg = entry_messages;

// text is the stored text, with a waiting exponent shown as "x?". pointerCell counts cells, not
// characters, so "x^2" puts the pointer at 2. An empty message means the message line is clear.
struct TypingCase {
    const char* name;
    ScreenKind kind;
    int maxCells;
    const char* keys;
    const char* text;
    int pointerCell;
    const char* message;
    bool pending;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture adds nothing; each row supplies everything through GetParam.
class EntryTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(EntryTyping, GivesTextPointerAndMessage) {
    const TypingCase& c = GetParam();
    RecordedBox box(c.kind, c.maxCells);
    for (const EntryKeyEvent& key : ParseKeys(c.keys)) {
        box.box.KeyEvent(key);
        // Checked after every key, so a broken in-between state fails even when later keys would
        // hide it.
        box.ExpectConsistent();
    }
    EXPECT_EQ(box.entry().text, c.text);
    EXPECT_EQ(box.entry().pointerCell, c.pointerCell);
    EXPECT_EQ(box.messages.text(), c.message);
    EXPECT_EQ(box.entry().exponentPending, c.pending);
    // Every row expects the pointer to be shown after typing, including rows whose keys were
    // refused.
    EXPECT_TRUE(box.entry().pointerActive);
}

// Some worked rows. With 4 cells, "sinx" fills sin plus x and leaves no room for "(". With 5
// cells, "sin(x" fits exactly. In "x^03", the 0 is refused with a message and the box keeps
// waiting, so the 3 then completes the exponent. With 3 cells, the exponent digit may take the
// last cell. With 2 full cells, the caret is refused.
const TypingCase typingCases[] = {
    // Exponents.
    {"x_caret_2_is_one_raised_cell", K::Grapher, 38, "x^2", "x^2", 2, "", false},
    {"backspace_takes_caret_and_digit", K::Grapher, 38, "x^2<BS>", "x", 1, "", false},
    {"up_arrow_is_the_caret", K::Grapher, 38, "x<UP>3", "x^3", 2, "", false},
    {"caret_shows_placeholder", K::Grapher, 38, "x^", "x?", 2, "", true},
    {"caret_twice_refused", K::Grapher, 38, "x^^", "x?", 2, msg::Exponent, true},
    {"caret_after_exponent_refused", K::Grapher, 38, "x^2^", "x^2", 2, msg::Exponent, false},
    {"zero_exponent_refused_and_waits", K::Grapher, 38, "x^0", "x?", 2, msg::Exponent, true},
    {"letter_exponent_refused", K::Grapher, 38, "x^a", "x?", 2, msg::Exponent, true},
    {"refused_exponent_then_digit", K::Grapher, 38, "x^03", "x^3", 2, "", false},
    {"caret_then_left_removes_placeholder", K::Grapher, 38, "ab<LEFT>^<LEFT>", "ab", 1, "", false},
    {"caret_then_right_moves_on", K::Grapher, 38, "ab<LEFT><LEFT>^<RIGHT>", "ab", 1, "", false},
    {"caret_then_right_at_end", K::Grapher, 38, "ab^<RIGHT>", "ab", 2, "", false},
    {"caret_then_shift_backspace_empties", K::Grapher, 38, "x^<S-BS>2", "2", 1, "", false},
    {"caret_then_backspace", K::Grapher, 38, "x^<BS>2", "x2", 2, "", false},
    {"delete_takes_exponent_pair", K::Grapher, 38, "ax^2<LEFT><DEL>", "ax", 2, "", false},
    {"exponent_digit_fits_in_last_cell", K::Grapher, 3, "ab^2", "ab^2", 3, "", false},
    {"caret_refused_when_full", K::Grapher, 2, "ab^", "ab", 2, msg::NoMoreRoom, false},
    // Pi and exp.
    {"p_is_pi", K::Grapher, 38, "p", "\\", 1, "", false},
    {"exp_stays_exp", K::Grapher, 38, "exp", "exp", 3, "", false},
    {"capital_EXP_gives_pi", K::Grapher, 38, "EXP", "EX\\", 3, "", false},
    {"mixed_case_Ex_gives_pi", K::Grapher, 38, "Exp", "Ex\\", 3, "", false},
    {"pi_after_x", K::ZogletsExpert, 38, "2px", "2\\x", 3, "", false},
    // Function arguments.
    {"sin_x_gets_parenthesis", K::Grapher, 38, "sinx", "sin(x", 5, msg::FunctionArgument, false},
    {"capital_SIN_too", K::ZogletsNovice, 25, "SIN2", "SIN(2", 5, msg::FunctionArgument, false},
    {"sin_open_parenthesis_is_quiet", K::Grapher, 38, "sin(x", "sin(x", 5, "", false},
    {"square_bracket_is_parenthesis", K::Grapher, 38, "sin[x]", "sin(x)", 6, "", false},
    {"brace_is_parenthesis", K::Grapher, 38, "{x}", "(x)", 3, "", false},
    {"exp_x_gets_parenthesis", K::Grapher, 38, "expx", "exp(x", 5, msg::FunctionArgument, false},
    {"power_on_function_then_argument", K::Grapher, 38, "sin^2x", "sin^2(x", 6, msg::FunctionArgument, false},
    {"power_on_function_then_parenthesis", K::Grapher, 38, "sin^2(x", "sin^2(x", 6, "", false},
    {"one_cell_left_no_parenthesis", K::Grapher, 4, "sinx", "sinx", 4, msg::FunctionArgument, false},
    {"two_cells_left_parenthesis", K::Grapher, 5, "sinx", "sin(x", 5, msg::FunctionArgument, false},
    {"message_cleared_by_next_key", K::Grapher, 38, "sinx+", "sin(x+", 6, "", false},
    // Letters by screen.
    {"practice_refuses_s", K::Practice, 29, "s", "", 0, "", false},
    {"practice_refuses_p", K::Practice, 29, "p", "", 0, "", false},
    {"tracker_refuses_letters_keeps_xy", K::Tracker, 29, "sXpYxqy", "XYxy", 4, "", false},
    {"how_to_write_takes_letters", K::HowToWrite, 29, "abs(x)", "abs(x)", 6, "", false},
    {"novice_takes_letters", K::ZogletsNovice, 25, "w", "w", 1, "", false},
    // Keys that change nothing.
    {"space_and_symbols_refused", K::Grapher, 38, "y = 2!x", "y=2x", 4, "", false},
    {"backslash_and_question_refused", K::Grapher, 38, "\\?", "", 0, "", false},
    {"down_arrow_ignored", K::Grapher, 38, "ab<DOWN>", "ab", 2, "", false},
    {"backspace_at_start", K::Grapher, 38, "ab<LEFT><LEFT><BS>", "ab", 0, "", false},
    {"delete_at_end", K::Grapher, 38, "ab<DEL>", "ab", 2, "", false},
    {"backspace_on_empty_box", K::Grapher, 38, "<BS><DEL>", "", 0, "", false},
    {"delete_in_front", K::Grapher, 38, "ab<LEFT><LEFT><DEL>", "b", 0, "", false},
    {"insert_in_the_middle", K::Grapher, 38, "y=x<LEFT>2", "y=2x", 3, "", false},
    {"left_stops_at_start", K::Grapher, 38, "a<LEFT><LEFT><LEFT>b", "ba", 1, "", false},
    {"right_stops_at_end", K::Grapher, 38, "a<RIGHT><RIGHT>b", "ab", 2, "", false},
    {"arrows_step_over_exponent", K::Grapher, 38, "x^2<LEFT><LEFT><RIGHT>y", "xy^2", 2, "", false},
    // A full box.
    {"no_more_room", K::Grapher, 3, "abcd", "abc", 3, msg::NoMoreRoom, false},
    {"shift_delete_clears", K::Grapher, 38, "y=x^2<S-DEL>", "", 0, "", false},
};

// The lambda names each instance after its row, so row names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EntryKey, EntryTyping, ::testing::ValuesIn(typingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane::testing
