/*
 * Rewrites a typed equation into the text the expression compiler reads, in one left-to-right pass
 * over an upper-cased copy, and reports the first problem as a message code. Each character is
 * judged beside the previous one as already rewritten (p), so a substitution such as "-1*" changes
 * what the next character sees. A function power is handled by editing the working copy ahead of
 * the cursor. Parenthesis depth, decimal points, the equals sign and the presence of X or Y are
 * checked during the pass and again at the end.
 */
#include "engine/EquationNormaliser.h"

#include <array>

namespace quorvane {

namespace {

// The seven trigonometric names, ATN included, come first because isTrigName tests only that
// leading range.
constexpr std::array<std::string_view, 11> FunctionNames = {"SIN", "COS", "TAN", "CSC", "SEC", "COT",
                                                            "ATN", "ABS", "LOG", "EXP", "SQR"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isFunctionName(std::string_view w) {
    for (auto name : FunctionNames)
        if (w == name) return true;
    return false;
}

bool isTrigName(std::string_view w) {
    for (int k = 0; k < 7; ++k)
        if (w == FunctionNames[k]) return true;
    return false;
}

}  // namespace

NormalisedEquation NormaliseEquation(std::string_view equation, std::int16_t mode) {
    NormalisedEquation result;
    if (equation.size() > MaxEquationLength) {
        result.errorCode = 1;
        return result;
    }
    std::string s(equation);
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');

    const int len = static_cast<int>(s.size());
    // One-based access as in the loop; any position outside 1..len reads as '\0' instead of
    // indexing past the string.
    auto at = [&](int k) -> char { return (k >= 1 && k <= len) ? s[k - 1] : '\0'; };

    std::string& n = result.text;
    char c = '\0';  // current character; '\0' is "empty"
    char p = '\0';  // previous character
    int depth = 0;
    int number = 0;  // 0 no number, 1 a point waiting for a digit, 2 in a number
    int error = 0;

    for (int i = 1; i <= len && error == 0; ++i) {
        p = c;
        c = at(i);

        if (c == '(') ++depth;
        if (c == ')') --depth;

        // Any character other than a digit or point ends a number; a bare point still waiting for
        // its digit, as in "X+.=Y", is refused with code 1.
        if (!isDigit(c) && c != '.') {
            if (number == 1) {
                error = 1;
                break;
            }
            number = 0;
        }
        // A second point in one number fails: "1.2.3" stops at its second point. After a digit a
        // point leaves a complete number (2); a bare point waits for a digit (1).
        if (c == '.') {
            if (number > 0) {
                error = 1;
                break;
            }
            number = isDigit(p) ? 2 : 1;
            if (i > 2 && at(i - 2) == '^') number = 1;
        }
        if (isDigit(c) && number == 1) number = 2;

        // Sign runs collapse pairwise, equal signs to '+' and different ones to '-', so "X--3"
        // reads "X+3". A run reaching the last character is refused.
        while ((c == '+' || c == '-') && i < len) {
            const char next = at(i + 1);
            if (next != '+' && next != '-') break;
            c = (c == next) ? '+' : '-';
            ++i;
            if (i == len) {
                error = 1;
                break;
            }
        }
        if (error) break;

        // Function-name letters are skipped below, so the X of EXP is not counted.
        if (c == '=') ++result.equalsCount;
        if (c == 'X') ++result.xCount;
        if (c == 'Y') ++result.yCount;

        // A divisor's minus becomes a multiplication before the division: "1/-X" is written
        // "1*-1/X".
        if (p == '/' && c == '-') {
            if (!n.empty()) n.pop_back();
            n += "*-1/";
            c = '/';
            continue;
        }
        if (p == '/' && c == '+') {
            c = '/';
            continue;
        }

        const bool functionAhead = isLetter(c) && i + 2 < len && isFunctionName(s.substr(i - 1, 3));
        if (!functionAhead) {
            // A leading minus, or one after '=' or '*', becomes "-1*": "-X=Y" gives "-1*X=Y". c
            // becomes '*' so the next character follows a multiplication.
            if (c == '-' && (p == '\0' || p == '=' || p == '*')) {
                n += "-1*";
                c = '*';
                continue;
            }
            if ((p == '-' || p == '+') && (c == 'X' || c == 'Y' || c == '(')) {
                n += "1*";
                n += c;
                continue;
            }
            // Above '-' in ASCII lie the digits, the point, the letters and '\', so "2(X)" and
            // "(X)(Y)" get a '*'; '/' and '=' are left out.
            if (c == '(' && (p == ')' || (p > '-' && p != '/' && p != '='))) {
                n += "*(";
                continue;
            }
            if (isDigit(c) || c == '.') {
                if ((i > 1 && (p == 'X' || p == 'Y')) || p == ')' || p == '\\') {
                    n += '*';
                    n += c;
                    continue;
                }
                if (p == '-') {
                    n += c;
                    continue;
                }
            }
        }

        if (isLetter(c) || c == '\\') {
            if (i > 1 && p != '\0' && std::string_view("XY,\\.0123456789)").find(p) != std::string_view::npos)
                n += '*';
            if (c == 'X' || c == 'Y' || c == '\\') {
                n += c;
                continue;
            }
            if (i + 2 < len) {
                const std::string w = s.substr(i - 1, 3);
                // Mode 0 refuses the trigonometric names with code 3.
                if (isTrigName(w) && mode == 0) {
                    error = 3;
                    break;
                }
                if (isFunctionName(w)) {
                    n += w;
                    n += '(';
                    if (at(i + 3) == '^') {
                        // SIN^2(X+1) is read as SIN(X+1)^2.
                        if (i + 4 > len) {
                            error = 1;
                            break;
                        }
                        if (at(i + 5) != '(') {
                            error = 4;
                            break;
                        }
                        const char exponent = at(i + 4);
                        // Deletes "^2" so the argument's '(' moves to i+3, finds its matching ')'
                        // by counting depth and inserts "^2" after it. The copy regains length
                        // len, so at() stays right. An unclosed argument is code 1.
                        s.erase(static_cast<std::size_t>(i + 2), 2);
                        int open = 0;
                        int match = 0;
                        for (int k = i + 3; k <= len - 2; ++k) {
                            if (s[k - 1] == '(') ++open;
                            if (s[k - 1] == ')' && --open == 0) {
                                match = k;
                                break;
                            }
                        }
                        if (match == 0) {
                            error = 1;
                            break;
                        }
                        s.insert(static_cast<std::size_t>(match), std::string{'^', exponent});
                    }
                    // The '(' was written with the name, so the cursor jumps onto it; a name not
                    // followed by '(' is code 4.
                    if (at(i + 3) == '(') {
                        ++depth;
                        i += 3;
                        c = '(';
                        continue;
                    }
                    error = 4;
                    break;
                }
            }
            error = 1;
            break;
        }

        // The exponent is the one character after '^'; a digit or point right after it starts a
        // new factor, so "X^23" gives "X^2*3".
        if (c == '^' && i + 2 <= len) {
            const char after = at(i + 2);
            n += '^';
            n += at(i + 1);
            ++i;
            // A parenthesis as exponent still counts, so the compiler is the one that refuses it.
            if (at(i) == '(') ++depth;
            if (at(i) == ')') --depth;
            c = at(i);  // the exponent character is the previous one for what follows
            if (isDigit(after) || after == '.') n += '*';
            continue;
        }
        n += c;
    }

    if (error == 0) {
        // Later checks overwrite earlier codes. Depth gives 100 plus the surplus: 101 for one
        // unclosed '(' and 99 for one extra ')'. Then exactly one '=' is required (5), and outside
        // mode 2 an X or Y must appear (6).
        if (depth != 0) error = 100 + depth;
        if (number == 1) error = 1;
        if (result.equalsCount != 1) error = 5;
        if (result.xCount == 0 && result.yCount == 0 && mode != 2) error = 6;
    }
    result.errorCode = static_cast<std::int16_t>(error);
    return result;
}

}  // namespace quorvane
