/*
 * Reads a normalised equation, up to its first space, summand by summand, and fits it to a fixed
 * shape stored in TermFields. Each summand is parsed into constant factors and at most one
 * variable part, or an X·Y product. Its constant, scale and shift texts are evaluated through
 * Analyser, which overwrites workingText with each text it compiles. The values fill the slots for
 * X squared (1), X linear (2), Y squared (4) and Y linear (5), or the product pair (3 and 6), plus
 * a constant. A reciprocal term is finally multiplied out into the product slots.
 */
#include "engine/TermAnalysis.h"

#include <optional>
#include <vector>

#include "engine/Expression.h"

namespace quorvane {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Only uppercase X and Y are treated as variables.
bool isVariable(char c) {
    return c == 'X' || c == 'Y';
}

// Where a summand of text that starts at from ends: at a "+" or "-" outside parentheses that
// follows a factor and does not directly follow "*" or "/", or at a stop character.
std::size_t summandEnd(std::string_view text, std::size_t from, std::string_view stops) {
    // A leading sign, a sign after "*" or "/" and any sign inside parentheses do not split. Stop
    // characters are tested before signs. Example: in "-2*X+3" the split falls at the "+" (index
    // 4).
    int depth = 0;
    bool seenFactor = false;
    char previous = '\0';
    for (std::size_t k = from; k < text.size(); ++k) {
        const char ch = text[k];
        if (ch == '(') ++depth;
        if (ch == ')') --depth;
        if (depth == 0 && stops.find(ch) != std::string_view::npos) return k;
        if (depth == 0 && (ch == '+' || ch == '-') && seenFactor && previous != '*' && previous != '/')
            return k;
        if (ch != '+' && ch != '-') seenFactor = true;
        previous = ch;
    }
    return text.size();
}

// Index of the ")" that closes the "(" at open, or npos.
std::size_t closingParenthesis(std::string_view text, std::size_t open) {
    // Counts depth from the opening "(" itself; an unbalanced text gives npos.
    int depth = 0;
    for (std::size_t k = open; k < text.size(); ++k) {
        if (text[k] == '(') ++depth;
        if (text[k] == ')' && --depth == 0) return k;
    }
    return std::string_view::npos;
}

bool containsVariable(std::string_view text) {
    return text.find('X') != std::string_view::npos || text.find('Y') != std::string_view::npos;
}

// A variable part of a term.
struct VariablePart {
    char variable = 'X';
    int power = 1;              // 1 or 2
    bool divisor = false;       // directly after "/": a reciprocal term
    bool squaredInner = false;  // a group like (G*X^2+H)
    std::size_t begin = 0;      // span in the term text, exponent included
    std::size_t end = 0;
    // The defaults "1" and "0" make a bare variable evaluate to G = 1 and H = 0.
    std::string scaleText = "1";
    std::string shiftText = "0";
};

struct ParsedTerm {
    std::vector<VariablePart> parts;
    std::string constantText;  // the term with every variable part replaced by 1
};

// Reads the exponent after a factor ending at k ("^" and one character); digit is 0 for none.
bool readExponent(std::string_view text, std::size_t& k, char& digit) {
    // Only a single digit is taken: "X^12" reads 1, and the remaining "2" then fails as a missing
    // operator. A "^" with no digit after it fails.
    digit = '\0';
    if (k < text.size() && text[k] == '^') {
        if (k + 1 >= text.size() || !isDigit(text[k + 1])) return false;
        digit = text[k + 1];
        k += 2;
    }
    return true;
}

// Skips one constant factor (number, pi, or a group without variables) starting at k.
bool skipConstantFactor(std::string_view text, std::size_t& k) {
    if (k >= text.size()) return false;
    const char ch = text[k];
    if (isDigit(ch) || ch == '.') {
        while (k < text.size() && (isDigit(text[k]) || text[k] == '.'))
            ++k;
        return true;
    }
    if (ch == '\\') {
        ++k;
        return true;
    }
    if (ch == '(') {
        const std::size_t close = closingParenthesis(text, k);
        // The view runs from "(" up to, but not including, the closing ")". Groups holding a
        // variable or any uppercase letter are not constant factors.
        if (close == std::string_view::npos || containsVariable(text.substr(k, close - k))) return false;
        for (std::size_t j = k; j < close; ++j)
            if (text[j] >= 'A' && text[j] <= 'Z') return false;  // a function name
        k = close + 1;
        return true;
    }
    return false;
}

// The inside of a group with the variable: one summand holds the variable, possibly squared; its
// constant factors make G, the other summands H.
bool analyseGroup(std::string_view inner, VariablePart& part) {
    // Exactly one variable character may appear in the group. Example: "2*X^2+3" yields scale text
    // "2*1", squaredInner set and shift text "+3"; "3+2*X" yields scale "2*1" and shift "3".
    int variables = 0;
    for (char ch : inner)
        if (isVariable(ch)) ++variables;
    if (variables != 1) return false;

    std::size_t start = 0;
    while (start < inner.size()) {
        const std::size_t end = summandEnd(inner, start, "");
        const std::string_view summand = inner.substr(start, end - start);
        if (containsVariable(summand)) {
            std::string scale;
            std::size_t k = 0;
            char previousOperator = '\0';
            bool sawVariable = false;
            while (k < summand.size() && (summand[k] == '+' || summand[k] == '-'))
                scale += summand[k++];
            while (true) {
                while (k < summand.size() && (summand[k] == '+' || summand[k] == '-'))
                    scale += summand[k++];
                if (k >= summand.size()) return false;
                if (isVariable(summand[k])) {
                    // The variable must be the caller's letter, must not follow "/" and may appear
                    // only once in the summand.
                    if (summand[k] != part.variable || previousOperator == '/' || sawVariable) return false;
                    sawVariable = true;
                    ++k;
                    char digit = '\0';
                    if (!readExponent(summand, k, digit)) return false;
                    if (digit == '2') {
                        part.squaredInner = true;
                    } else if (digit != '\0' && digit != '1') {
                        return false;
                    }
                    // The variable becomes "1" in the scale text, so evaluating that text gives G
                    // alone.
                    scale += '1';
                } else {
                    const std::size_t from = k;
                    if (!skipConstantFactor(summand, k)) return false;
                    char digit = '\0';
                    if (!readExponent(summand, k, digit)) return false;
                    scale += summand.substr(from, k - from);
                }
                if (k >= summand.size()) break;
                if (summand[k] != '*' && summand[k] != '/') return false;
                previousOperator = summand[k];
                scale += summand[k++];
            }
            part.scaleText = scale;
            // The shift is the group with the variable summand cut out; if nothing remains it
            // becomes "0".
            std::string shift(inner.substr(0, start));
            shift += inner.substr(end);
            part.shiftText = shift.empty() ? "0" : shift;
            return true;
        }
        start = end;
    }
    return false;
}

// Parses one term: constant factors joined by "*", "/" and "^" digit, and at most one variable
// part (two when they are the X and Y factors of a product).
bool parseTerm(std::string_view term, ParsedTerm& parsed) {
    // Signs before each factor are skipped here, but they stay in constantText, which is copied
    // from the term. A bare variable or a group containing one is a variable part; anything else
    // must be a constant factor.
    std::size_t k = 0;
    char previousOperator = '\0';
    while (k < term.size()) {
        while (k < term.size() && (term[k] == '+' || term[k] == '-'))
            ++k;
        if (k >= term.size()) return false;
        const std::size_t begin = k;
        const char ch = term[k];
        if (isVariable(ch) || (ch == '(' && [&] {
                const std::size_t close = closingParenthesis(term, k);
                return close != std::string_view::npos && containsVariable(term.substr(k, close - k));
            }())) {
            VariablePart part;
            part.divisor = previousOperator == '/';
            if (isVariable(ch)) {
                part.variable = ch;
                ++k;
            } else {
                const std::size_t close = closingParenthesis(term, k);
                const std::string_view inner = term.substr(k + 1, close - k - 1);
                part.variable = inner.find('X') != std::string_view::npos ? 'X' : 'Y';
                if (!analyseGroup(inner, part)) return false;
                k = close + 1;
            }
            char digit = '\0';
            if (!readExponent(term, k, digit)) return false;
            if (digit != '\0') {
                // A squared group cannot take an exponent, and any other exponent must be 1 or 2.
                if (part.squaredInner || (digit != '1' && digit != '2')) return false;
                part.power = digit - '0';
            }
            if (part.squaredInner) part.power = 2;
            // A reciprocal part must have power 1.
            if (part.divisor && part.power != 1) return false;
            part.begin = begin;
            part.end = k;
            parsed.parts.push_back(part);
        } else {
            if (!skipConstantFactor(term, k)) return false;
            char digit = '\0';
            if (!readExponent(term, k, digit)) return false;
        }
        if (k >= term.size()) break;
        if (term[k] != '*' && term[k] != '/') return false;
        previousOperator = term[k++];
    }

    // Each variable span is replaced by "1": "-3*X^2" gives "-3*1", which evaluates to A = -3.
    std::size_t copied = 0;
    parsed.constantText.clear();
    for (const VariablePart& part : parsed.parts) {
        parsed.constantText += term.substr(copied, part.begin - copied);
        parsed.constantText += '1';
        copied = part.end;
    }
    parsed.constantText += term.substr(copied);
    // Two parts must be one X and one Y, each linear and not a divisor.
    if (parsed.parts.size() > 2) return false;
    if (parsed.parts.size() == 2) {
        const VariablePart& a = parsed.parts[0];
        const VariablePart& b = parsed.parts[1];
        if (a.variable == b.variable) return false;
        for (const VariablePart& p : parsed.parts)
            if (p.power != 1 || p.divisor) return false;
    }
    return true;
}

// Multiplies out a reciprocal term A/(G*V+H) (kind reciprocal) with the linear term of the other
// letter (kind linear) and the constant C into a product: A_l*(G*V+H)(G_l*W+H_l+C/A_l) + A = 0.
void multiplyOut(TermFields& f, int reciprocal, int linear) {
    // X always goes to slot 3 and Y to slot 6, as in a directly parsed product. Example: 2/(X+1) +
    // 3*Y + 6 becomes 3*(X+1)*(Y+2) + 2. AnalyseTerms checks that the linear coefficient is
    // nonzero before this division.
    const int linearProduct = linear == 5 ? 6 : 3;
    const int reciprocalProduct = reciprocal == 2 ? 3 : 6;
    const float a = f.coef[reciprocal], g = f.scale[reciprocal], h = f.shift[reciprocal];
    const float al = f.coef[linear], gl = f.scale[linear], hl = f.shift[linear];
    f.coef[linearProduct] = al;
    f.scale[linearProduct] = gl;
    f.shift[linearProduct] = hl + f.constant / al;
    f.coef[reciprocalProduct] = 1.0f;
    f.scale[reciprocalProduct] = g;
    f.shift[reciprocalProduct] = h;
    f.constant = a;
    for (int kind : {2, 5})
        f.coef[kind] = f.scale[kind] = f.shift[kind] = 0.0f;
}

// Each evaluation copies the text into the caller's workingText before compiling. It evaluates at
// (0, 0) and returns nullopt if compiling or evaluating fails.
class Analyser {
public:
    Analyser(Expression& expression, std::string& workingText)
        : expression_(expression), workingText_(workingText) {}

    std::optional<float> evaluate(const std::string& text) {
        workingText_ = text;
        if (!expression_.compile(text)) return std::nullopt;
        bool failed = false;
        const float value = expression_.evaluate(0.0f, 0.0f, failed);
        if (failed) return std::nullopt;
        return value;
    }

private:
    Expression& expression_;
    std::string& workingText_;
};

}  // namespace

TermAnalysisResult AnalyseTerms(std::string_view normalised, Expression& expression, std::string& workingText,
                                TermFields& fields) {
    // The fields are reset first, so an early failure returns them partly filled from the current
    // call only.
    fields = TermFields{};
    Analyser analyser(expression, workingText);
    bool usedX = false;
    bool usedY = false;
    bool reciprocalX = false;
    bool reciprocalY = false;

    std::size_t pos = 0;
    while (pos < normalised.size() && normalised[pos] != ' ') {
        // Example: "Y=X" stores Y as coef[5] = 1, and the "=" flips it to -1. X then adds coef[2]
        // = 1, giving X - Y. Slot 6 holds the product's fixed factor 1 and is not flipped; coef[3]
        // carries the sign.
        if (normalised[pos] == '=') {
            // Everything moves to one side: the stored equation is right side minus left side.
            for (int kind = 1; kind <= 5; ++kind)
                fields.coef[kind] = -fields.coef[kind];
            fields.constant = -fields.constant;
            ++pos;
            continue;
        }
        const std::size_t end = summandEnd(normalised, pos, "= ");
        if (end == pos) return TermAnalysisResult::DoesNotFit;
        ParsedTerm term;
        if (!parseTerm(normalised.substr(pos, end - pos), term)) return TermAnalysisResult::DoesNotFit;
        pos = end;

        const auto a = analyser.evaluate(term.constantText);
        if (!a) return TermAnalysisResult::CannotEvaluate;
        std::array<float, 2> g{};
        std::array<float, 2> h{};
        for (std::size_t k = 0; k < term.parts.size(); ++k) {
            const auto gk = analyser.evaluate(term.parts[k].scaleText);
            const auto hk = analyser.evaluate(term.parts[k].shiftText);
            if (!gk || !hk) return TermAnalysisResult::CannotEvaluate;
            g[k] = *gk;
            h[k] = *hk;
        }

        if (term.parts.empty()) {
            fields.constant += *a;
            continue;
        }
        // A zero coefficient or zero scale, as in "0*X", does not fit.
        if (*a == 0.0f) return TermAnalysisResult::DoesNotFit;
        for (std::size_t k = 0; k < term.parts.size(); ++k)
            if (g[k] == 0.0f) return TermAnalysisResult::DoesNotFit;

        if (term.parts.size() == 2) {
            const std::size_t xi = term.parts[0].variable == 'X' ? 0 : 1;
            const std::size_t yi = 1 - xi;
            // A product must be the first variable term and sets both letters as used, so any
            // later X or Y term fails.
            if (usedX || usedY || fields.coef[3] != 0.0f || fields.coef[6] != 0.0f)
                return TermAnalysisResult::DoesNotFit;
            usedX = usedY = true;
            fields.coef[3] = *a;
            fields.scale[3] = g[xi];
            fields.shift[3] = h[xi];
            fields.coef[6] = 1.0f;
            fields.scale[6] = g[yi];
            fields.shift[6] = h[yi];
            continue;
        }

        const VariablePart& part = term.parts[0];
        const bool isX = part.variable == 'X';
        bool& used = isX ? usedX : usedY;
        // Kinds: X squared 1, X linear 2, Y squared 4, Y linear 5. Each letter may appear in only
        // one term.
        const int kind = (isX ? 1 : 4) + (part.power == 2 ? 0 : 1);
        if (used || fields.coef[kind] != 0.0f) return TermAnalysisResult::DoesNotFit;
        used = true;
        // A*(G*V^2 + H) is stored as (A*G)*V^2 plus A*H in the constant; for example 3*(2*X^2+1)
        // gives coefficient 6 and constant +3.
        if (part.squaredInner) {
            const float coefficient = *a * g[0];
            if (coefficient == 0.0f) return TermAnalysisResult::DoesNotFit;
            fields.coef[kind] = coefficient;
            fields.scale[kind] = 1.0f;
            fields.shift[kind] = 0.0f;
            fields.constant += *a * h[0];
        } else {
            // Otherwise the slot holds A*(G*V + H) raised to the part's power.
            fields.coef[kind] = *a;
            fields.scale[kind] = g[0];
            fields.shift[kind] = h[0];
        }
        if (part.divisor) (isX ? reciprocalX : reciprocalY) = true;
    }

    // A reciprocal X needs a linear Y term, no squared Y and no reciprocal Y; a reciprocal Y needs
    // a linear X term and no squared X.
    if (reciprocalX) {
        if (fields.coef[5] == 0.0f || reciprocalY || fields.coef[4] != 0.0f)
            return TermAnalysisResult::DoesNotFit;
        multiplyOut(fields, 2, 5);
    } else if (reciprocalY) {
        if (fields.coef[2] == 0.0f || fields.coef[1] != 0.0f) return TermAnalysisResult::DoesNotFit;
        multiplyOut(fields, 5, 2);
    }
    return TermAnalysisResult::Fits;
}

}  // namespace quorvane
