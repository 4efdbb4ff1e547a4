#include "engine/Expression.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace quorvane {

namespace {

constexpr std::string_view FunctionNames = "SQR(SIN(COS(TAN(COT(SEC(CSC(ATN(EXP(ABS(LOG(";

enum Function { Sqr = 1, Sin, Cos, Tan, Cot, Sec, Csc, Atn, Exp, Abs, Log };

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Binary operators: code and precedence when read.
bool binaryOperator(char c, std::int16_t& code, std::int16_t& precedence) {
    switch (c) {
        case '*':
            code = 2;
            precedence = 2;
            return true;
        case '+':
            code = 0;
            precedence = 1;
            return true;
        case '-':
            code = 1;
            precedence = 1;
            return true;
        case '/':
            code = 3;
            precedence = 2;
            return true;
        case '^':
            code = 4;
            precedence = 4;
            return true;
        case '=':
            code = 9;
            precedence = 0;
            return true;
        default:
            return false;
    }
}

bool isOperatorCharacter(char c) {
    return std::string_view("()*+-/^=").find(c) != std::string_view::npos;
}

// A result is usable only when it is a finite single.
bool toSingle(double value, float& out) {
    out = static_cast<float>(value);
    return std::isfinite(out);
}

}  // namespace

bool Expression::fail() {
    compiled_ = false;
    codeCount_ = 0;
    return false;
}

bool Expression::emit(std::int16_t code) {
    if (codeCount_ >= MaxCodes) return false;
    codes_[codeCount_++] = code;
    return true;
}

// Moves the operator at index to the output; a function call is followed by its number.
bool Expression::popOperator(int index) {
    std::int16_t code = operators_[index].code;
    if (!emit(code)) return false;
    if (code == 8) {
        if (functionTop_ <= 0) return false;
        return emit(functions_[--functionTop_]);
    }
    return true;
}

bool Expression::compile(std::string_view s, const Registers& registers) {
    compiled_ = false;
    codeCount_ = 0;
    for (int k = 0; k < 8; ++k)
        constants_[k + 1] = registers[k];
    constants_[9] = Pi;
    constantCount_ = 9;
    functionTop_ = 0;
    int top = 0;
    operators_[0] = {-1, -1};  // bottom marker

    enum State { ExpectOperand = 1, AfterOperand = 2, AfterClose = 3 };
    int state = ExpectOperand;
    bool unary = true;
    int depth = 0;
    const std::size_t n = s.size();
    std::size_t i = 0;

    auto pushOperator = [&](std::int16_t code, std::int16_t precedence) {
        if (top + 1 >= MaxCodes) return false;
        operators_[++top] = {code, precedence};
        return true;
    };

    while (i < n) {
        const char c = s[i];
        if (state == ExpectOperand && (c == ')' || c == '*' || c == '/' || c == '^' || c == '='))
            return fail();

        if ((c == '+' || c == '-') && unary) {
            bool negative = false;
            while (i < n && (s[i] == '+' || s[i] == '-')) {
                if (s[i] == '-') negative = !negative;
                ++i;
            }
            if (negative && !pushOperator(6, 3)) return fail();
            continue;
        }

        if (isDigit(c) || c == '.') {
            if (state != ExpectOperand) return fail();
            std::size_t j = i;
            int points = 0;
            int digits = 0;
            while (j < n && (isDigit(s[j]) || s[j] == '.')) {
                if (s[j] == '.') {
                    if (++points > 1) return fail();
                } else {
                    ++digits;
                }
                ++j;
            }
            if (digits == 0) return fail();
            const std::string number(s.substr(i, j - i));
            float value = 0.0f;
            if (!toSingle(std::strtod(number.c_str(), nullptr), value)) return fail();
            if (constantCount_ >= MaxConstants) return fail();
            constants_[++constantCount_] = value;
            if (!emit(static_cast<std::int16_t>(-constantCount_))) return fail();
            state = AfterOperand;
            unary = false;
            i = j;
            continue;
        }

        if (c == 'X' || c == 'Y' || c == '\\' || c == 'Q') {
            if (state != ExpectOperand) return fail();
            std::int16_t code = 0;
            if (c == 'X') {
                code = 5;
            } else if (c == 'Y') {
                code = 7;
            } else if (c == '\\') {
                code = -9;
            } else {
                if (i + 1 >= n || s[i + 1] < 'A' || s[i + 1] > 'H') return fail();
                code = static_cast<std::int16_t>(-(s[i + 1] - 'A' + 1));
                ++i;
            }
            if (!emit(code)) return fail();
            state = AfterOperand;
            unary = false;
            ++i;
            continue;
        }

        if (!isOperatorCharacter(c)) {
            if (state != ExpectOperand) return fail();
            if (i + 4 > n) return fail();
            const std::size_t at = FunctionNames.find(s.substr(i, 4));
            if (at == std::string_view::npos || at % 4 != 0) return fail();
            if (!pushOperator(8, 4)) return fail();
            if (functionTop_ >= MaxCodes) return fail();
            functions_[functionTop_++] = static_cast<std::int16_t>(at / 4 + 1);
            unary = false;
            i += 3;  // resume at the "("
            continue;
        }

        if (c == ')') {
            if (--depth < 0) return fail();
            while (operators_[top].code != -1) {
                if (!popOperator(top)) return fail();
                --top;
            }
            --top;  // the "(" marker
            state = AfterClose;
            unary = false;
            ++i;
            continue;
        }

        if (c == '(') {
            if (state != ExpectOperand) return fail();
            ++depth;
            if (!pushOperator(-1, -1)) return fail();
            unary = true;
            ++i;
            continue;
        }

        if (c == '^') {
            if (i + 1 >= n || !isDigit(s[i + 1])) return fail();
            if (i + 2 < n && std::string_view(")*+-/=").find(s[i + 2]) == std::string_view::npos)
                return fail();
        }

        std::int16_t code = 0;
        std::int16_t precedence = 0;
        if (!binaryOperator(c, code, precedence) || state == ExpectOperand) return fail();
        if (operators_[top].precedence < precedence) {
            if (!pushOperator(code, precedence)) return fail();
        } else {
            // Left-associative: pop the top, then everything below it of at least this precedence;
            // the new operator takes the slot the last popped operator had.
            if (!popOperator(top)) return fail();
            while (top > 1 && operators_[top - 1].precedence >= precedence) {
                --top;
                if (!popOperator(top)) return fail();
            }
            operators_[top] = {code, precedence};
        }
        state = ExpectOperand;
        unary = true;
        ++i;
    }

    if (depth != 0 || state == ExpectOperand) return fail();
    while (top > 0) {
        if (!popOperator(top)) return fail();
        --top;
    }
    compiled_ = true;
    return true;
}

float Expression::evaluate(float x, float y, bool& failed) {
    failed = true;
    if (!compiled_) return 0.0f;
    int sp = 0;
    for (int k = 0; k < codeCount_; ++k) {
        const std::int16_t c = codes_[k];
        if (c < 0) {
            values_[sp++] = constants_[-c];
            continue;
        }
        switch (c) {
            case 5:
                values_[sp++] = x;
                continue;
            case 7:
                values_[sp++] = y;
                continue;
            case 6:
                if (sp < 1) return 0.0f;
                values_[sp - 1] = -values_[sp - 1];
                continue;
            case 8: {
                if (sp < 1 || k + 1 >= codeCount_) return 0.0f;
                const int function = codes_[++k];
                const double v = values_[sp - 1];
                double r = 0.0;
                switch (function) {
                    case Sqr:
                        if (v < 0) return 0.0f;
                        r = std::sqrt(v);
                        break;
                    case Sin:
                        r = std::sin(v);
                        break;
                    case Cos:
                        r = std::cos(v);
                        break;
                    case Tan:
                        if (std::fabs(std::cos(v)) <= 1e-20) return 0.0f;
                        r = std::sin(v) / std::cos(v);
                        break;
                    case Cot:
                        if (std::fabs(std::sin(v)) <= 1e-20) return 0.0f;
                        r = std::cos(v) / std::sin(v);
                        break;
                    case Sec:
                        if (std::fabs(std::cos(v)) <= 1e-20) return 0.0f;
                        r = 1.0 / std::cos(v);
                        break;
                    case Csc:
                        if (std::fabs(std::sin(v)) <= 1e-20) return 0.0f;
                        r = 1.0 / std::sin(v);
                        break;
                    case Atn:
                        r = std::atan(v);
                        break;
                    case Exp:
                        if (v > 88) return 0.0f;
                        r = std::exp(v);
                        break;
                    case Abs:
                        r = std::fabs(v);
                        break;
                    case Log:
                        if (v <= 0) return 0.0f;
                        r = std::log(v);
                        break;
                    default:
                        return 0.0f;
                }
                if (!toSingle(r, values_[sp - 1])) return 0.0f;
                continue;
            }
            default:
                break;
        }
        if (sp < 2) return 0.0f;
        const double a = values_[sp - 2];
        const double b = values_[sp - 1];
        double r = 0.0;
        switch (c) {
            case 0:
                r = a + b;
                break;
            case 1:
                r = a - b;
                break;
            case 2:
                r = a * b;
                break;
            case 3:
                if (std::fabs(b) <= 1e-20) return 0.0f;
                r = a / b;
                break;
            case 4:
                if (std::fabs(b) <= 1e-10 && std::fabs(a) > 1e-10) {
                    r = 1.0;
                } else if (std::fabs(a) > 1e-10) {
                    if (b == std::floor(b) && std::fabs(b) <= 16) {
                        // Whole exponents (the only ones equations can write) by multiplication.
                        r = 1.0;
                        for (int n = static_cast<int>(std::fabs(b)); n > 0; --n)
                            r *= a;
                        if (b < 0) r = 1.0 / r;
                    } else {
                        if (a < 0) return 0.0f;
                        r = std::pow(a, b);
                    }
                } else if (std::fabs(b) >= 1e-10) {
                    r = 0.0;
                } else {
                    return 0.0f;  // zero to the power zero
                }
                break;
            case 9:
                r = std::fabs(a - b) < 1e-6 ? -1.0 : 0.0;
                break;
            default:
                return 0.0f;
        }
        --sp;
        if (!toSingle(r, values_[sp - 1])) return 0.0f;
    }
    if (sp < 1) return 0.0f;
    failed = false;
    return values_[sp - 1];
}

}  // namespace quorvane
