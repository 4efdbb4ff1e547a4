/*
 * Compiles a normalised equation into a small stack program and runs it for a given X and Y in
 * single precision. compile reads the text with an operator stack and writes postfix codes into
 * codes_: negatives index constants_, 5 and 7 are X and Y, 0 to 4 and 9 are the binary operators,
 * 6 is a negation, and 8 is a function followed by its number. buildProgram then turns the codes
 * into instructions, fusing common operand-operator pairs, and stackIsSound checks the stack use
 * once. evaluate runs the program without further checks and reports any arithmetic fault through
 * its flag.
 */
#include "engine/Expression.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace quorvane {

namespace {

// Each name with its '(' takes four characters, so a match at offset 4k is function k+1 in the
// enum below; a match at any other offset would fall across two names.
constexpr std::string_view FunctionNames = "SQR(SIN(COS(TAN(COT(SEC(CSC(ATN(EXP(ABS(LOG(";

enum Function { Sqr = 1, Sin, Cos, Tan, Cot, Sec, Csc, Atn, Exp, Abs, Log };

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Binary operators: code and precedence when read.
bool binaryOperator(char c, std::int16_t& code, std::int16_t& precedence) {
    // Negation sits at precedence 3, and function calls share 4 with '^'. A call therefore pops
    // before a power written after its ')'.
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

// Leaves the expression uncompiled with no codes, so evaluate refuses it; it returns false so that
// callers can return fail() directly.
bool Expression::fail() {
    compiled_ = false;
    codeCount_ = 0;
    return false;
}

// Stopping at MaxCodes turns an over-long program into a compile failure.
bool Expression::emitCode(std::int16_t code) {
    if (codeCount_ >= MaxCodes) return false;
    codes_[codeCount_++] = code;
    return true;
}

// Moves the operator at index to the output; a function call is followed by its number.
bool Expression::popOperator(int index) {
    // functions_ is popped in the same order as function operators leave the operator stack, so
    // each call code is followed by its own number.
    std::int16_t code = operators_[index].code;
    if (!emitCode(code)) return false;
    if (code == 8) {
        if (functionTop_ <= 0) return false;
        return emitCode(functions_[--functionTop_]);
    }
    return true;
}

bool Expression::compile(std::string_view s, const Registers& registers) {
    compiled_ = false;
    codeCount_ = 0;
    // Registers become constants 1 to 8, written QA to QH in the text, and pi becomes constant 9,
    // written '\'. Literals take the slots from 10 up.
    for (int k = 0; k < 8; ++k)
        constants_[k + 1] = registers[k];
    constants_[9] = Pi;
    constantCount_ = 9;
    functionTop_ = 0;
    int top = 0;
    // Precedence -1 lies below every operator, so anything is pushed over this marker, and the
    // final loop stops at top 0.
    operators_[0] = {-1, -1};  // bottom marker

    enum State { ExpectOperand = 1, AfterOperand = 2, AfterClose = 3 };
    int state = ExpectOperand;
    // A sign starts an operand at the start, after '(' and after a binary operator.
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

        // A run of prefix signs becomes one negation only when the '-' count is odd, so "--X"
        // pushes nothing. Negation ranks below '^', so "-X^2" negates the power.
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
            // Reads the longest run of digits and points; more than one point, or no digit at all
            // as in ".", fails.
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
            // The literal takes the next constant slot and is emitted as minus its index, so the
            // first literal becomes code -10.
            constants_[++constantCount_] = value;
            if (!emitCode(static_cast<std::int16_t>(-constantCount_))) return fail();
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
                // QA to QH are emitted as codes -1 to -8; Q followed by any other letter fails.
                if (i + 1 >= n || s[i + 1] < 'A' || s[i + 1] > 'H') return fail();
                code = static_cast<std::int16_t>(-(s[i + 1] - 'A' + 1));
                ++i;
            }
            if (!emitCode(code)) return fail();
            state = AfterOperand;
            unary = false;
            ++i;
            continue;
        }

        if (!isOperatorCharacter(c)) {
            if (state != ExpectOperand) return fail();
            if (i + 4 > n) return fail();
            // Names are looked up with their '(', so "COS(" is found at offset 8 and gives
            // function 3.
            const std::size_t at = FunctionNames.find(s.substr(i, 4));
            if (at == std::string_view::npos || at % 4 != 0) return fail();
            // The call is placed below the '(' marker that the cursor resumes at. After the ')' it
            // stays on top and is emitted by the next operator or at the end, so "SIN(X)+1" gives
            // X, SIN, 1, +.
            if (!pushOperator(8, 4)) return fail();
            if (functionTop_ >= MaxCodes) return fail();
            functions_[functionTop_++] = static_cast<std::int16_t>(at / 4 + 1);
            unary = false;
            i += 3;  // resume at the "("
            continue;
        }

        if (c == ')') {
            // Pops everything above the nearest '(' marker and then drops that marker; depth below
            // zero means no '(' is open.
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
            // An exponent must be one digit followed by an operator, ')' or the end: "X^2+1"
            // compiles, while "X^23" and "X^Y" fail.
            if (i + 1 >= n || !isDigit(s[i + 1])) return fail();
            if (i + 2 < n && std::string_view(")*+-/=").find(s[i + 2]) == std::string_view::npos)
                return fail();
        }

        std::int16_t code = 0;
        std::int16_t precedence = 0;
        if (!binaryOperator(c, code, precedence) || state == ExpectOperand) return fail();
        // The new operator is pushed when it binds tighter than the top, so in "X+Y*2" the '*'
        // goes above the '+'.
        if (operators_[top].precedence < precedence) {
            if (!pushOperator(code, precedence)) return fail();
        } else {
            // Left-associative: pop the top, then everything below it of at least this precedence;
            // the new operator takes the slot the last popped operator had.
            if (!popOperator(top)) return fail();
            // In "X*Y+1" the '*' is popped and '+' takes its slot. Reading operators_[top - 1]
            // only while top > 1 never reaches the bottom marker, and a '(' marker's -1 also stops
            // the loop.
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

    // The text must end after an operand or ')' with every parenthesis closed; the operators left
    // above the bottom marker are then emitted.
    if (depth != 0 || state == ExpectOperand) return fail();
    while (top > 0) {
        if (!popOperator(top)) return fail();
        --top;
    }
    buildProgram();
    if (!stackIsSound()) return fail();
    compiled_ = true;
    return true;
}

// An operand directly followed by a binary operator in postfix is that operator's right operand,
// so the pair becomes one step that applies the operator to the value in hand.
void Expression::buildProgram() {
    programCount_ = 0;
    for (int k = 0; k < codeCount_; ++k) {
        const std::int16_t c = codes_[k];
        Instruction in{Op::PushConstant, 0, 0, 0.0f};
        if (c < 0 || c == 5 || c == 7) {
            const std::int16_t next = k + 1 < codeCount_ ? codes_[k + 1] : -1;
            // Only codes 0 to 4 fold; '=' (9) never does. Base plus code relies on Add, Subtract,
            // Multiply, Divide and Power following one another in that order for the constant, X
            // and Y forms alike.
            const bool folds = next >= 0 && next <= 4;
            const float value = c < 0 ? constants_[-c] : 0.0f;
            if (!folds) {
                in = {c < 0 ? Op::PushConstant : (c == 5 ? Op::PushX : Op::PushY), 0, 0, value};
            } else {
                const int base = c < 0 ? static_cast<int>(Op::AddConstant)
                                       : (c == 5 ? static_cast<int>(Op::AddX) : static_cast<int>(Op::AddY));
                in = {static_cast<Op>(base + next), 0, 0, value};
                // "X^2" arrives as X, 2, '^': the 2 and '^' become PowerConstant, then PowerWhole
                // with whole 2, and the check below merges it into PushXPowerWhole 2.
                if (in.op == Op::PowerConstant && value == std::floor(value) && value >= 1 && value <= 9) {
                    in.op = Op::PowerWhole;
                    in.whole = static_cast<std::int16_t>(value);
                }
                ++k;
            }
        } else if (c <= 4) {
            in.op = static_cast<Op>(static_cast<int>(Op::Add) + c);
        } else if (c == 6) {
            in.op = Op::Negate;
        } else if (c == 8) {
            in = {Op::Function, static_cast<std::int8_t>(codes_[++k]), 0, 0.0f};
        } else {
            in.op = Op::Equals;
        }
        // A pushed variable raised to a whole constant is one step; so is a negated constant.
        if (programCount_ > 0 && in.op == Op::PowerWhole) {
            Instruction& previous = program_[programCount_ - 1];
            if (previous.op == Op::PushX || previous.op == Op::PushY) {
                previous.op = previous.op == Op::PushX ? Op::PushXPowerWhole : Op::PushYPowerWhole;
                previous.whole = in.whole;
                continue;
            }
        }
        // A constant times a variable, or times a variable's whole power, is pushed in one step.
        if (programCount_ > 0 && (in.op == Op::MultiplyX || in.op == Op::MultiplyY) &&
            program_[programCount_ - 1].op == Op::PushConstant) {
            // "2*X" arrives as 2, X, '*'. X and '*' fold to MultiplyX, which then turns the
            // preceding PushConstant 2 into PushConstantTimesX.
            program_[programCount_ - 1].op =
                in.op == Op::MultiplyX ? Op::PushConstantTimesX : Op::PushConstantTimesY;
            continue;
        }
        if (programCount_ > 1 && in.op == Op::Multiply &&
            program_[programCount_ - 2].op == Op::PushConstant) {
            // "3*X^2" reaches this point as PushConstant 3, PushXPowerWhole 2 and Multiply, and it
            // leaves as one PushConstantTimesXPower step.
            const Instruction& power = program_[programCount_ - 1];
            if (power.op == Op::PushXPowerWhole || power.op == Op::PushYPowerWhole) {
                Instruction& fused = program_[programCount_ - 2];
                fused.op = power.op == Op::PushXPowerWhole ? Op::PushConstantTimesXPower
                                                           : Op::PushConstantTimesYPower;
                fused.whole = power.whole;
                --programCount_;
                continue;
            }
        }
        // "-1*X" arrives as PushConstant 1, Negate and MultiplyX, and it ends as one
        // PushConstantTimesX with value -1.
        if (programCount_ > 0 && in.op == Op::Negate && program_[programCount_ - 1].op == Op::PushConstant) {
            program_[programCount_ - 1].value = -program_[programCount_ - 1].value;
            continue;
        }
        program_[programCount_++] = in;
    }
}

bool Expression::stackIsSound() const {
    // Every step finds the values it takes, and one value is left: the evaluator need not check.
    int depth = 0;
    // Pushes add a value, and the binary operators and Equals take two and leave one. Negation,
    // functions and the fused steps that carry their own right operand take one and leave one.
    for (int k = 0; k < programCount_; ++k) {
        switch (program_[k].op) {
            case Op::PushConstant:
            case Op::PushX:
            case Op::PushY:
            case Op::PushXPowerWhole:
            case Op::PushYPowerWhole:
            case Op::PushConstantTimesX:
            case Op::PushConstantTimesY:
            case Op::PushConstantTimesXPower:
            case Op::PushConstantTimesYPower:
                ++depth;
                break;
            case Op::Add:
            case Op::Subtract:
            case Op::Multiply:
            case Op::Divide:
            case Op::Power:
            case Op::Equals:
                if (depth < 2) return false;
                --depth;
                break;
            default:
                if (depth < 1) return false;
                break;
        }
    }
    // "X=Y" runs as PushX, PushY, Equals and ends at depth 1.
    return depth == 1;
}

namespace {

// The binary operations on single operands, computed in double and rounded to single; false when
// a guard or an arithmetic fault stops the evaluation.
inline bool finish(double r, float& out) {
    out = static_cast<float>(r);
    return std::isfinite(out);
}
inline bool divide(double a, double b, float& out) {
    // A divisor within 1e-20 of zero counts as a division by zero.
    if (std::fabs(b) <= 1e-20) return false;
    return finish(a / b, out);
}
inline bool power(double a, double b, float& out) {
    double r = 0.0;
    // 1e-10 stands for zero. A zero exponent on a nonzero base gives 1. A nonzero base takes whole
    // exponents up to 16 by multiplication, so (-2)^3 gives -8, and takes other exponents through
    // std::pow only when the base is not negative. A zero base with a nonzero exponent gives 0.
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
            if (a < 0) return false;
            r = std::pow(a, b);
        }
    } else if (std::fabs(b) >= 1e-10) {
        r = 0.0;
    } else {
        return false;  // zero to the power zero
    }
    return finish(r, out);
}
// A constant whole exponent from 1 to 9.
inline bool powerWhole(double a, int n, float& out) {
    // A base within 1e-10 of zero gives exactly 0, as power does for these exponents.
    if (std::fabs(a) <= 1e-10) {
        out = 0.0f;
        return true;
    }
    if (n == 2) return finish(a * a, out);
    double r = a;
    for (int k = 1; k < n; ++k)
        r *= a;
    return finish(r, out);
}

inline bool applyFunction(int function, double v, float& out) {
    double r = 0.0;
    switch (function) {
        case Sqr:
            if (v < 0) return false;
            r = std::sqrt(v);
            break;
        case Sin:
            r = std::sin(v);
            break;
        case Cos:
            r = std::cos(v);
            break;
        case Tan:
            // Tan, Cot, Sec and Csc fail where their denominator is within 1e-20 of zero.
            if (std::fabs(std::cos(v)) <= 1e-20) return false;
            r = std::sin(v) / std::cos(v);
            break;
        case Cot:
            if (std::fabs(std::sin(v)) <= 1e-20) return false;
            r = std::cos(v) / std::sin(v);
            break;
        case Sec:
            if (std::fabs(std::cos(v)) <= 1e-20) return false;
            r = 1.0 / std::cos(v);
            break;
        case Csc:
            if (std::fabs(std::sin(v)) <= 1e-20) return false;
            r = 1.0 / std::sin(v);
            break;
        case Atn:
            r = std::atan(v);
            break;
        case Exp:
            // e^89 already exceeds the largest float, about 3.4e38.
            if (v > 88) return false;
            r = std::exp(v);
            break;
        case Abs:
            r = std::fabs(v);
            break;
        case Log:
            if (v <= 0) return false;
            r = std::log(v);
            break;
        default:
            return false;
    }
    out = static_cast<float>(r);
    return std::isfinite(out);
}

}  // namespace

float Expression::evaluate(float x, float y, bool& failed) {
    // failed stays true on every early return, so a returned 0 is a value only when failed is
    // false.
    failed = true;
    if (!compiled_) return 0.0f;
    float top = 0.0f;  // the value in hand; values_ holds the ones below it
    // A push spills top into stack[sp] and increments sp, so stack[0..sp-1] holds the values below
    // top. In "(X+1)*(Y+1)", X+1 is spilled to stack[0] when Y is pushed, and Multiply takes it
    // back.
    int sp = -1;       // -1: nothing in hand
    float* const stack = values_.data();
    const Instruction* in = program_.data();
    const Instruction* const end = in + programCount_;
    // The program was checked when compiled: every step finds the values it takes.
#define QV_RIGHT(operand, expression)        \
    {                                        \
        const double a = top;                \
        const double b = (operand);          \
        (void)b; /* PowerWhole needs none */ \
        if (!(expression)) return 0.0f;      \
    }                                        \
    break
// QV_STACK takes the left operand from the stack and the right one from top. QV_RIGHT uses top as
// the left operand and the step's constant, X or Y as the right. Both write the result to top and
// end the case with break.
#define QV_STACK(expression)            \
    {                                   \
        const double a = stack[--sp];   \
        const double b = top;           \
        if (!(expression)) return 0.0f; \
    }                                   \
    break
    for (; in != end; ++in) {
        switch (in->op) {
            case Op::PushConstant:
                if (sp >= 0) stack[sp] = top;
                ++sp;
                top = in->value;
                break;
            case Op::PushX:
                if (sp >= 0) stack[sp] = top;
                ++sp;
                top = x;
                break;
            case Op::PushY:
                if (sp >= 0) stack[sp] = top;
                ++sp;
                top = y;
                break;
            // The product is formed in double and fails like a Multiply when it leaves the float
            // range.
            case Op::PushConstantTimesX:
            case Op::PushConstantTimesY:
                if (sp >= 0) stack[sp] = top;
                ++sp;
                if (!finish(static_cast<double>(in->value) *
                                static_cast<double>(in->op == Op::PushConstantTimesX ? x : y),
                            top))
                    return 0.0f;
                break;
            case Op::PushConstantTimesXPower:
            case Op::PushConstantTimesYPower: {
                if (sp >= 0) stack[sp] = top;
                ++sp;
                float power = 0.0f;
                if (!powerWhole(in->op == Op::PushConstantTimesXPower ? x : y, in->whole, power) ||
                    !finish(static_cast<double>(in->value) * static_cast<double>(power), top))
                    return 0.0f;
                break;
            }
            case Op::PushXPowerWhole:
            case Op::PushYPowerWhole:
                if (sp >= 0) stack[sp] = top;
                ++sp;
                if (!powerWhole(in->op == Op::PushXPowerWhole ? x : y, in->whole, top)) return 0.0f;
                break;
            case Op::Negate:
                top = -top;
                break;
            case Op::Function:
                if (!applyFunction(in->function, top, top)) return 0.0f;
                break;
            // Equals gives -1 when the two sides differ by less than 1e-6, and 0 otherwise.
            case Op::Equals:
                --sp;
                top = std::fabs(static_cast<double>(stack[sp]) - static_cast<double>(top)) < 1e-6 ? -1.0f
                                                                                                  : 0.0f;
                break;
            case Op::Add:
                QV_STACK(finish(a + b, top));
            case Op::Subtract:
                QV_STACK(finish(a - b, top));
            case Op::Multiply:
                QV_STACK(finish(a * b, top));
            case Op::Divide:
                QV_STACK(divide(a, b, top));
            case Op::Power:
                QV_STACK(power(a, b, top));
            case Op::AddConstant:
                QV_RIGHT(in->value, finish(a + b, top));
            case Op::SubtractConstant:
                QV_RIGHT(in->value, finish(a - b, top));
            case Op::MultiplyConstant:
                QV_RIGHT(in->value, finish(a * b, top));
            case Op::DivideConstant:
                QV_RIGHT(in->value, divide(a, b, top));
            case Op::PowerConstant:
                QV_RIGHT(in->value, power(a, b, top));
            case Op::PowerWhole:
                QV_RIGHT(in->value, powerWhole(a, in->whole, top));
            case Op::AddX:
                QV_RIGHT(x, finish(a + b, top));
            case Op::SubtractX:
                QV_RIGHT(x, finish(a - b, top));
            case Op::MultiplyX:
                QV_RIGHT(x, finish(a * b, top));
            case Op::DivideX:
                QV_RIGHT(x, divide(a, b, top));
            case Op::PowerX:
                QV_RIGHT(x, power(a, b, top));
            case Op::AddY:
                QV_RIGHT(y, finish(a + b, top));
            case Op::SubtractY:
                QV_RIGHT(y, finish(a - b, top));
            case Op::MultiplyY:
                QV_RIGHT(y, finish(a * b, top));
            case Op::DivideY:
                QV_RIGHT(y, divide(a, b, top));
            case Op::PowerY:
                QV_RIGHT(y, power(a, b, top));
        }
    }
#undef QV_RIGHT
#undef QV_STACK
    // Reached only when every step succeeded; the single value in hand is the result.
    failed = false;
    return top;
}

}  // namespace quorvane
